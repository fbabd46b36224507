// The reports view's command, the exports, the finance summary, the quick view, the web-booking
// wizard and the mailing-list wizard; and
// the set-up screens: the set-up wizard, the settings dialog and the booking custom field.

#include "config/custom_field.h"
#include "config/seasons_dialog.h"
#include "config/settings_dialog.h"
#include "config/setup_wizard.h"
#include "errors/guard.h"
#include "reports/exports.h"
#include "reports/finance_summary.h"
#include "reports/quick_view.h"
#include "reports/web_booking.h"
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
    // These items stay hidden, so only code reaches the quick view and the web-booking wizard.
    on(menus.mnuFileExportThisMonthView, &QAction::triggered, this,
       [this] { reports::mnuFileExportThisMonthView_Click(ui_, this); });
    on(menus.mnuWebConfig, &QAction::triggered, this, [this] { reports::mnuWebConfig_Click(ui_, webBooking_, this); });
    on(menus.mnuWebCreatePage, &QAction::triggered, this, [] { reports::mnuWebCreatePage_Click(); });
    on(menus.mnuCustMailingList, &QAction::triggered, this,
       [this] { reports::mnuCustMailingList_Click(ui_, mailingList_, this); });
    on(menus.mnuConfigureWizard, &QAction::triggered, this, &MainWindow::mnuConfigureWizard_Click);
    on(menus.mnuConfigureTerminology, &QAction::triggered, this, &MainWindow::mnuConfigureTerminology_Click);
    on(menus.mnuConfigCustomField, &QAction::triggered, this, [this] {
        const errors::Trap trap{"frmMain", {}, "mnuConfigCustomField_Click"};
        config::showCustomFieldDialog(ui_, this);
    });
    // The item stays hidden, so only code reaches the seasons dialog.
    on(menus.mnuConfigHighLowSeason, &QAction::triggered, this, [this] {
        const errors::Trap trap{"frmMain", {}, "mnuConfigHighLowSeason_Click"};
        config::showSeasonsDialog(ui_, this);
    });
}

void MainWindow::mnuReports_Click() {
    const errors::Trap trap{"frmMain"};
    bringToFront(widgets::View::Reports);
    reportsView->c->setFocus();
    reportsView->ShowReports();
}

void MainWindow::mnuConfigureWizard_Click() {
    const errors::Trap trap{"frmMain"};
    if (!config::mnuConfigureWizard_Click(
            ui_, setUp, [this](const std::vector<store::TaxRate>& taxes) { AddTourWizard(taxes); }, this))
        return;
    // The tax names, post-code word and second tax followed the settings as they were written.
    UpdateCommodityNameInGUI();
    if (bookingView.built()) bookingView->followSettings();
    showChangedDepartures();
}

void MainWindow::mnuConfigureTerminology_Click() {
    const errors::Trap trap{"frmMain"};
    if (!config::mnuConfigureTerminology_Click(ui_, this)) return;
    commissionShown_ = ui_.ctx.settings.get(core::setting::EnableCommission);
    menus.mnuCommissions->menuAction()->setVisible(commissionShown_);
    if (!bookingView.built()) return;
    bookingView->picBookingCommission->setVisible(commissionShown_);
    bookingView->followSettings();
}

}  // namespace shell
