// The reports view's command, and the commands whose screens are still to come: the exports and the set-up
// screens. These stay disabled until their screens exist.

#include "shell/main_window.h"

#include "errors/guard.h"

namespace shell {

using errors::on;

void MainWindow::connectLaterCommands() {
    on(menus.mnuReports, &QAction::triggered, this, &MainWindow::mnuReports_Click);
    on(toolbar.reports, &QAction::triggered, this, &MainWindow::mnuReports_Click);
    for (QAction* later : {menus.mnuFileExportCustomers, menus.mnuFileExportResCSV, menus.mnuBookingsFinanceSummary,
                           menus.mnuCustMailingList, menus.mnuConfigureWizard, menus.mnuConfigureTerminology,
                           menus.mnuConfigCustomField})
        later->setEnabled(false);
}

void MainWindow::mnuReports_Click() {
    const errors::Trap trap{"frmMain"};
    bringToFront(widgets::View::Reports);
    reportsView->c->setFocus();
    reportsView->ShowReports();
}

}  // namespace shell
