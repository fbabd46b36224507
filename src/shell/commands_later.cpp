// The commands whose screens are still to come: the reports, the exports and the set-up screens. They stay disabled until their screens exist.

#include "shell/main_window.h"

namespace shell {

void MainWindow::connectLaterCommands() {
    for (QAction* later : {menus.mnuFileExportCustomers, menus.mnuFileExportResCSV, menus.mnuReports,
                           menus.mnuBookingsFinanceSummary, menus.mnuCustMailingList, menus.mnuConfigureWizard,
                           menus.mnuConfigureTerminology, menus.mnuConfigCustomField, toolbar.reports})
        later->setEnabled(false);
}

}  // namespace shell
