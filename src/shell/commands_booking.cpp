// The commands of the booking screens.

#include "shell/main_window.h"

namespace shell {

void MainWindow::connectBookingCommands() {
    // Their screens come with the booking workflow.
    for (QAction* later : {menus.mnuReservationAdd, toolbar.addReservation, toolbar.findReservation})
        later->setEnabled(false);
    arrivals->cmdAddReservation->setEnabled(false);
}

}  // namespace shell
