// The commands of the printed documents: the manifest of a departure from the arrivals view and
// the calendar.

#include "documents/manifest_dialog.h"
#include "errors/guard.h"
#include "shell/main_window.h"

namespace shell {

void MainWindow::connectDocumentCommands() {
    using errors::on;
    on(arrivals->cmdManifest, &QPushButton::clicked, this, &MainWindow::cmdManifest_Click);
    on(arrivals->gArrivals, &QAbstractItemView::doubleClicked, this, &MainWindow::cmdManifest_Click);
}

void MainWindow::connectCalendarDocuments(calendar::CalendarView& view) {
    errors::on(view.MainCalendar, &calendar::CalendarControl::CalendarClick, this, [this](core::Id departure) {
        const errors::Trap trap{"frmMain", NAMED(departure), "MainCalendar_CalendarClick"};
        if (departure != 0) showManifest(departure);
    });
}

void MainWindow::cmdManifest_Click() {
    const errors::Trap trap{"frmMain"};
    const core::Id departure = arrivals->gArrivals->selectedRowData(-1);
    if (departure == -1) {
        ui_.ctx.prompts.tell(tr("No tour has been selected. Select a tour from the Reservation List and try again."),
                             core::Icon::Information);
        return;
    }
    showManifest(departure);
}

void MainWindow::showManifest(core::Id departure) {
    const errors::Trap trap{"frmMain", NAMED(departure)};
    const auto outcome = documents::showManifest(ui_, departure, &inProgress_, this);
    switch (outcome.answer) {
        case documents::ManifestAnswer::EditBooking: DoEditBooking(outcome.booking); break;
        case documents::ManifestAnswer::AddReservation: bookingView->startNewBooking(departure); break;
        case documents::ManifestAnswer::Closed: break;
    }
}

}  // namespace shell
