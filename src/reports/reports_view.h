#pragma once
// The reports view: the statistics frame and the chart with its selectors.

#include "reports/chart.h"
#include "reports/chart_data.h"
#include "reports/statistics.h"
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

    // Redraws the chart for the chosen graph and works out every figure of the statistics frame.
    void ShowReports();
    // Sets up the tour filter for the chosen graph type, then draws it.
    void cboGraphType_Click();
    // Draws graph `iGraphNo` (0 to 3) for the report date, the style and the tour filter; any
    // other number leaves the chart as it is.
    void RefreshGraph(int iGraphNo);
    // Toggles between the chart beside the statistics and the chart across the whole view.
    void cmdExpand_Click();
    // Writes the chosen graph's figures, read afresh, to a CSV file that the user names.
    void cmdReportExport_Click();
    // Writes the figures of the chosen graph to `file`; false, with the user told, when the file
    // could not be written whole, in which case an old file of that name stays as it was.
    bool exportFigures(const QString& file);

    // The chosen graph, the report date and the filter's tour, as the chart and the export read them.
    std::optional<Graph> chosenGraph() const;
    std::optional<core::Id> chosenTour() const;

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
    Chart* c;
    std::map<QString, QLabel*> figureLabels;  // the value labels, by name

private:
    void fillStatistics(const StatisticsTexts& texts);
    widgets::Ui& ui_;
};

}  // namespace reports
