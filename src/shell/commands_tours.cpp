// The commands of the tour screens and the advanced calendar.

#include "errors/guard.h"
#include "shell/main_window.h"
#include "tours/add_tour_wizard.h"
#include "tours/tour_config_dialog.h"
#include "tours/tour_notes_dialog.h"

namespace shell {

void MainWindow::connectTourCommands() {
    errors::on(menus.mnuCalendar, &QAction::triggered, this, &MainWindow::mnuCalendar_Click);
    errors::on(toolbar.advancedCalendar, &QAction::triggered, this, &MainWindow::mnuCalendar_Click);
    errors::on(menus.mnuConfigureTours, &QAction::triggered, this, &MainWindow::mnuConfigureTours_Click);
    errors::on(menus.mnuBookingsRoomNotes, &QAction::triggered, this, &MainWindow::mnuBookingsRoomNotes_Click);
    // A double-click on a departure opens its manifest once the documents exist; until then the
    // calendar's event has no handler.
}

void MainWindow::mnuCalendar_Click() {
    const errors::Trap trap{"frmMain"};
    showView(calendarView);
    calendarView->MainCalendar->Refresh();
}

void MainWindow::mnuConfigureTours_Click() {
    const errors::Trap trap{"frmMain"};
    tours::TourConfigDialog dialog(ui(), addTourRecord, this);
    dialog.Setup(-1);
    ui().modal.exec(dialog);
    // A booking in progress that went with a removed departure is not resumed.
    inProgress_.bookingsDeleted(dialog.removedBookings());
    showChangedDepartures();
}

void MainWindow::mnuBookingsRoomNotes_Click() {
    const errors::Trap trap{"frmMain"};
    tours::TourNotesDialog dialog(ui(), this);
    ui().modal.exec(dialog);
}

std::optional<core::Id> MainWindow::AddTourWizard(const std::vector<store::TaxRate>& offered) {
    return tours::AddTourWizard(ui(), addTourRecord, this, offered).run();
}

}  // namespace shell
