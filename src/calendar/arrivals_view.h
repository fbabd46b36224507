#pragma once
// The arrivals view: the departures that run on the day chosen in its month view.

#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace calendar {

class ArrivalsView : public QWidget {
    Q_OBJECT
public:
    explicit ArrivalsView(widgets::Ui& ui, QWidget* parent = nullptr);

    // Lists the departures of the chosen day, with the first row selected.
    void refill();
    // Sets the arrivals grid's headings and widths, as the main window's load does.
    void setHeadings();
    void cmdAddReservation_Click();

    widgets::MonthCalendar* dtCalendar;
    widgets::Grid* gArrivals;
    QLabel* lblSortBy;
    widgets::ComboBox* cboSimpleCalSort;
    QWidget* picSimpleCalButBar;
    QPushButton* cmdAddReservation;
    QPushButton* cmdManifest;
    QPushButton* cmdViewDetails;
    QPushButton* cmdPrintReceipt;
    QPushButton* cmdSimpleCalShowSummary;
    QPushButton* cmdSimpleCalCancel;
    QLabel* Label1_8;

signals:
    // Another day was chosen in the month view, by the mouse, the keyboard or code: the main
    // window lists it and brings the view to the front.
    void dayChosen();
    // The sort combo's entry was chosen (from code: the list itself never changes order).
    void sortChosen();
    // "Add Reservation": a booking is to start on the selected departure; 0 when no departure
    // row is selected.
    void addReservation(core::Id departure);

private:
    widgets::Ui& ui_;
};

}  // namespace calendar
