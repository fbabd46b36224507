#pragma once
// Step 0 of the booking view: the departures of a date range that still have seats, of which the
// operator selects those the booking is for.

#include "store/bookings.h"
#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "booking/booking_in_progress.h"
#include "widgets/ui.h"

#include <QLabel>
#include <QWidget>

#include <vector>

namespace booking {

class ToursStep : public QWidget {
    Q_OBJECT
public:
    ToursStep(widgets::Ui& ui, Progress& progress, QWidget* parent = nullptr);

    // Lists the departures that start in the range and have seats, then selects the booking's
    // own, adding those the range or the seats left out.
    void fill();
    // Refuses an empty selection, with the step's message.
    bool check();
    // Replaces the booking's departure links with the selection, in list order, in one
    // transaction that first finds the booking and every chosen departure still stored and
    // refuses a full one with the step's message, so that no seat is taken twice.
    Saved perform();
    // Sets the range without announcing it.
    void setRange(const QDate& from, const QDate& to);
    // The text of a list entry.
    static QString entryText(const store::DepartureChoice& d, const core::Regional& regional);

    QLabel* Label1_3;
    QLabel* Label1_5;
    widgets::DatePicker* dtTourFrom;
    widgets::DatePicker* dtTourTo;
    widgets::ListBox* lstTours;

signals:
    // The user changed a date: the step is shown again.
    void rangeChanged();

private:
    void add(const store::DepartureChoice& d);
    widgets::Ui& ui_;
    Progress& progress_;
};

}  // namespace booking
