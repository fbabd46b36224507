#pragma once
// The availability grid of the advanced calendar: one column a tour, one row a day. Every
// departure of a tour on the page shows as a run of yellow cells with the tour's name from its
// first to its last day; the pointer over a painted cell tells the seats booked.

#include "store/tours.h"
#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include <unordered_map>
#include <vector>

namespace calendar {

class CalendarControl : public QWidget {
    Q_OBJECT
public:
    explicit CalendarControl(widgets::Ui& ui, QWidget* parent = nullptr);
    ~CalendarControl() override;

    // The initial state: the range starts today, ten tours a page, the first page.
    void Setup();
    // One column a tour on the page that fits the grid's width at the stored column widths,
    // then a refill.
    void InitHeaders();
    // Refills the day rows and the departure cells; while the control is not shown it is refilled
    // when it is shown.
    void Refresh();
    void SaveCalendarGridLayout();
    // A refill at the next turn of the event loop: many requests in one turn make one refill.
    void scheduleRefresh();

    bool bIncludeEndDate = false;
    QString CommodityName;

    // What the control shows, for its host and its tests.
    QDate firstDay() const { return dtDate; }
    int maxCols() const { return iMaxCols; }
    int rows() const { return iRows; }
    // The departure of a day cell (row from 1, column from 1); 0 for a blank cell.
    core::Id departureAt(int row, int column) const;
    // The hover text of a day cell or, with row 0, of a heading; empty where no box shows.
    QString hoverText(int row, int column) const;
    QString DumpModuleVariables() const;

    QLabel* Label2;
    QLabel* Label1_0;
    widgets::DatePicker* DTPicker1;
    widgets::Grid* g;
    QScrollBar* ScrollDate;
    QToolButton* cmdDayUp;
    QToolButton* cmdDayDown;
    QScrollBar* HScroll;
    QWidget* picKey;
    QFrame* picTooltip;
    QLabel* lblTooltip;

signals:
    // A double-click on a day cell: its departure, 0 for a blank cell.
    void CalendarClick(core::Id id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString instructionsText() const;
    void captions();
    void layoutRows();
    void headers(const std::vector<store::TourName>& tours);
    void refill();
    void ScrollDate_Change(int value);
    void g_AfterUserResize();
    // The departure of a day cell is opened; the day column and the headings open nothing.
    void g_DblClick(const QModelIndex& index);
    void pointerAt(QWidget* source, const QPoint& pos);
    void showBox(const QString& text, QPoint at);
    std::vector<int> widths() const;

    widgets::Ui& ui_;
    QDate dtDate;
    int iRows = 0;
    static constexpr int RowHeight = 250;
    int iLastScrollPos = 0;
    int iMaxCols = 10;
    qint64 iRoomCount = 0;
    // (row, column) from 0, row 0 the header row: the departure each cell shows.
    std::vector<std::vector<core::Id>> aTourInstanceID;
    struct Hover {
        QString name;
        qint64 bookings = 0;
        qint64 adults = 0;
        qint64 maxPeople = 0;
    };
    std::unordered_map<core::Id, Hover> hover_;
    std::vector<core::Id> columnTour_;  // the tour of each column; 0 for the day column
    bool stale_ = true;
    bool pending_ = false;
    bool pendingInit_ = false;
    bool userResized_ = false;
    qint16 trapInstanceID = 0;
};

}  // namespace calendar
