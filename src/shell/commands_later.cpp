// The reports view's command, the exports, the finance summary and the mailing-list wizard; and
// the commands whose screens are still to come, the set-up screens, which stay disabled until
// their screens exist.

#include "errors/guard.h"
#include "reports/exports.h"
#include "reports/finance_summary.h"
#include "shell/main_window.h"

namespace shell {

using errors::on;

void MainWindow::connectLaterCommands() {
    on(menus.mnuReports, &QAction::triggered, this, &MainWindow::mnuReports_Click);
    on(toolbar.reports, &QAction::triggered, this, &MainWindow::mnuReports_Click);
    on(menus.mnuFileExportCustomers, &QAction::triggered, this,
       [this] { reports::mnuFileExportCustomers_Click(ui_, this); });
    on(menus.mnuFileExportResCSV, &QAction::triggered, this, [this] { reports::mnuFileExportResCSV_Click(ui_, this); });
    on(menus.mnuBookingsFinanceSummary, &QAction::triggered, this, [this] { reports::showFinanceSummary(ui_, this); });
    on(menus.mnuCustMailingList, &QAction::triggered, this,
       [this] { reports::mnuCustMailingList_Click(ui_, mailingList_, this); });
    for (QAction* later : {menus.mnuConfigureWizard, menus.mnuConfigureTerminology, menus.mnuConfigCustomField})
        later->setEnabled(false);
}

void MainWindow::mnuReports_Click() {
    const errors::Trap trap{"frmMain"};
    bringToFront(widgets::View::Reports);
    reportsView->c->setFocus();
    reportsView->ShowReports();
}

}  // namespace shell
