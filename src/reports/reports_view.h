#pragma once
// The reports view: the statistics frame and the chart with its selectors.

#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <map>

namespace reports {

class ReportsView : public QWidget {
    Q_OBJECT
public:
    explicit ReportsView(widgets::Ui& ui, QWidget* parent = nullptr);

    QLabel* Label1_15;
    QGroupBox* Frame2;
    std::map<int, QLabel*> lblLabels;    // the weekday captions are members 52 to 58
    std::array<QLabel*, 7> lblGuestDOW{};  // Monday first
    widgets::ComboBox* cboGraphType;
    widgets::ComboBox* cboGraphStyle;
    widgets::DatePicker* dtReport;
    QWidget* picReportRoom;
    QLabel* lblReportCommodity;
    widgets::ComboBox* cboReportRoom;
    QPushButton* cmdReportExport;
    QPushButton* cmdExpand;
    QWidget* c;
};

}  // namespace reports
