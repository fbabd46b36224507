// The commands whose screens are still to come: the reports and the set-up screens. They stay
// disabled until their screens exist. The exports, the finance summary
// and the mailing-list wizard are connected here too.

#include "errors/guard.h"
#include "reports/exports.h"
#include "reports/finance_summary.h"
#include "shell/main_window.h"

namespace shell {

void MainWindow::connectLaterCommands() {
    using errors::on;
    on(menus.mnuFileExportCustomers, &QAction::triggered, this,
       [this] { reports::mnuFileExportCustomers_Click(ui_, this); });
    on(menus.mnuFileExportResCSV, &QAction::triggered, this, [this] { reports::mnuFileExportResCSV_Click(ui_, this); });
    on(menus.mnuBookingsFinanceSummary, &QAction::triggered, this, [this] { reports::showFinanceSummary(ui_, this); });
    on(menus.mnuCustMailingList, &QAction::triggered, this,
       [this] { reports::mnuCustMailingList_Click(ui_, mailingList_, this); });
    for (QAction* later : {menus.mnuReports, menus.mnuConfigureWizard,
                           menus.mnuConfigureTerminology, menus.mnuConfigCustomField, toolbar.reports})
        later->setEnabled(false);
}

}  // namespace shell
