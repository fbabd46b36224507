#pragma once
// The availability grid of the advanced calendar: one column a tour, one row a day.

#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QDate>
#include <QLabel>
#include <QWidget>

namespace calendar {

class CalendarControl : public QWidget {
    Q_OBJECT
public:
    explicit CalendarControl(widgets::Ui& ui, QWidget* parent = nullptr);
    ~CalendarControl() override;

    // The initial state: the range starts today, the end date is not included.
    void Setup();
    // One column a tour, with the stored column widths.
    void InitHeaders();
    // Redraws the grid over the range it shows.
    void Refresh();
    void SaveCalendarGridLayout();

    bool bIncludeEndDate = false;
    QString CommodityName;

    widgets::Grid* g;
    QLabel* lblInstructions;

private:
    QString instructions() const;
    widgets::Ui& ui_;
    QDate dtDate;
    qint16 trapInstanceID = 0;
};

}  // namespace calendar
