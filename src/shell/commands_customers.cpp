// The commands of the customer screens and of the lists of charges.

#include "errors/guard.h"
#include "shell/main_window.h"

namespace shell {

void MainWindow::connectCustomerCommands() {
    errors::on(customersView->cboCustView, &widgets::ComboBox::clicked, this,
               [this] { customersView->InitCustomerHeader(); });
    // Their screens come with the customers and the lists of charges.
    for (QAction* later : {menus.mnuCustomersView, menus.mnuCustomerFind, menus.mnuConfigChargeableItems,
                           menus.mnuConfigTax, menus.mnuConfigPaymentMethods, menus.mnuViewAccounts,
                           menus.mnuCommissionPayments, toolbar.viewCustomers, toolbar.find, toolbar.findCustomer})
        later->setEnabled(false);
}

}  // namespace shell
