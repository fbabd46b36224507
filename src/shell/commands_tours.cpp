// The commands of the tour screens and the advanced calendar.

#include "shell/main_window.h"

namespace shell {

void MainWindow::connectTourCommands() {
    // Their screens come with the tours and the calendar.
    for (QAction* later : {menus.mnuCalendar, menus.mnuBookingsRoomNotes, menus.mnuConfigureTours,
                           toolbar.advancedCalendar})
        later->setEnabled(false);
}

}  // namespace shell
