// The commands of the customer screens and of the lists of charges.

#include "errors/guard.h"
#include "charges/tax_rates.h"
#include "shell/main_window.h"
#include "widgets/list_dialog.h"

namespace shell {

void MainWindow::connectCustomerCommands() {
    errors::on(customersView->cboCustView, &widgets::ComboBox::clicked, this,
               [this] { customersView->InitCustomerHeader(); });
    errors::on(menus.mnuConfigTax, &QAction::triggered, this, [this] {
        const errors::Trap trap{"frmMain", {}, "mnuConfigTax_Click"};
        widgets::ListDialog dialog(ui(), charges::taxRatesList(), this);
        ui().modal.exec(dialog);
    });
    // Their screens come with the customers and the lists of charges.
    for (QAction* later : {menus.mnuCustomersView, menus.mnuCustomerFind, menus.mnuConfigChargeableItems,
                           menus.mnuConfigPaymentMethods, menus.mnuViewAccounts,
                           menus.mnuCommissionPayments, toolbar.viewCustomers, toolbar.find, toolbar.findCustomer})
        later->setEnabled(false);
}

}  // namespace shell
