// The commands of the booking screens.

#include "booking/cancel.h"
#include "documents/commands.h"
#include "errors/guard.h"
#include "shell/main_window.h"

namespace shell {

void MainWindow::connectBookingCommands() {
    using errors::on;
    on(menus.mnuReservationAdd, &QAction::triggered, this, &MainWindow::mnuReservationAdd_Click);
    on(toolbar.addReservation, &QAction::triggered, this, &MainWindow::mnuReservationAdd_Click);
    on(menus.mnuReservationFind, &QAction::triggered, this, &MainWindow::mnuReservationFind_Click);
    on(toolbar.findReservation, &QAction::triggered, this, &MainWindow::mnuReservationFind_Click);
    on(arrivals, &calendar::ArrivalsView::addReservation, this,
       [this](core::Id departure) { bookingView->mnuReservationAdd_Click(departure); });
}

void MainWindow::connectBookingView(booking::BookingView& view) {
    view.arrivalsDay = [this] { return arrivals->dtCalendar->selectedDate(); };
    errors::on(view.confirmStep, &booking::ConfirmStep::printConfirmation, this,
               [this](core::Id booking) { documents::printConfirmation(ui_.ctx, booking); });
}

void MainWindow::mnuReservationAdd_Click() { bookingView->mnuReservationAdd_Click(); }
void MainWindow::mnuReservationFind_Click() { bookingView->mnuReservationFind_Click(); }
void MainWindow::DoEditBooking(core::Id booking) { bookingView->DoEditBooking(booking); }
void MainWindow::DoCancel(core::Id booking) {
    booking::DoCancel(ui_.ctx, booking);
    inProgress_.bookingsDeleted({booking});
}

}  // namespace shell
