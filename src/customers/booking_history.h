#pragma once
// "Booking History": the bookings of one customer, each of which opens its reservation summary.
// The dialog writes nothing; the choice made in a summary is handed back to its opener, and a
// choice closes the dialog.

#include "customers/booking_commands.h"
#include "widgets/elided_label.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace customers {

class BookingHistory : public QDialog {
    Q_OBJECT
public:
    // Lists the bookings of `customer`.
    BookingHistory(widgets::Ui& ui, core::Id customer, const BookingCommands& commands, QWidget* parent = nullptr);
    ~BookingHistory() override;

    HistoryOutcome outcome() const { return outcome_; }

    void ShowArrivals();
    void cmdSimpleCalShowSummary_Click();

    widgets::ElidedLabel* Label1_0;
    QLabel* Label1_18;
    widgets::ComboBox* cboSimpleCalSort;
    widgets::Grid* gArrivals;
    QPushButton* cmdSimpleCalShowSummary;
    QPushButton* cmdClose;

private:
    widgets::Ui& ui_;
    const core::Id customer_;
    const BookingCommands& commands_;
    HistoryOutcome outcome_;
    qint16 trapInstanceID = 0;
};

}  // namespace customers
