// The commands of the customer screens and of the lists of charges.

#include "charges/commission_accounts.h"
#include "charges/commission_payments.h"
#include "charges/items.h"
#include "charges/payment_methods.h"
#include "charges/tax_rates.h"
#include "customers/find_customer.h"
#include "errors/guard.h"
#include "booking/summary_dialog.h"
#include "shell/main_window.h"
#include "widgets/list_dialog.h"

namespace shell {

using errors::on;

void MainWindow::connectCustomerCommands() {
    on(menus.mnuCustomersView, &QAction::triggered, this, &MainWindow::mnuCustomersView_Click);
    on(toolbar.viewCustomers, &QAction::triggered, this, &MainWindow::mnuCustomersView_Click);
    on(menus.mnuCustomerFind, &QAction::triggered, this, &MainWindow::mnuCustomerFind_Click);
    on(toolbar.find, &QAction::triggered, this, &MainWindow::mnuCustomerFind_Click);
    on(toolbar.findCustomer, &QAction::triggered, this, &MainWindow::mnuCustomerFind_Click);
    on(menus.mnuConfigTax, &QAction::triggered, this,
       [this] { showList(charges::taxRatesList(), "mnuConfigTax_Click"); });
    on(menus.mnuConfigChargeableItems, &QAction::triggered, this,
       [this] { showList(charges::itemsList(), "mnuConfigChargeableItems_Click"); });
    on(menus.mnuConfigPaymentMethods, &QAction::triggered, this,
       [this] { showList(charges::paymentMethodsList(), "mnuConfigPaymentMethods_Click"); });
    on(menus.mnuViewAccounts, &QAction::triggered, this,
       [this] { showList(charges::accountsList(), "mnuViewAccounts_Click"); });
    on(menus.mnuCommissionPayments, &QAction::triggered, this,
       [this] { showList(charges::commissionPaymentsList(), "mnuCommissionPayments_Click"); });
}

void MainWindow::connectCustomersView(customers::CustomersView& view) {
    // The booking history opens a reservation summary and edits or cancels the booking chosen
    // there, through the booking screens.
    auto& bookings = view.bookingCommands;
    bookings.showSummary = [this](core::Id booking) { return booking::showSummary(ui(), booking, this); };
    bookings.editBooking = [this](core::Id booking) { DoEditBooking(booking); };
    bookings.cancelBooking = [this](core::Id booking) { DoCancel(booking); };
    bookings.inProgress = &inProgress_;
}

void MainWindow::showList(widgets::ListDescription description, errors::Procedure procedure) {
    const errors::Trap trap{"frmMain", {}, procedure};
    widgets::ListDialog dialog(ui(), std::move(description), this);
    ui().modal.exec(dialog);
}

void MainWindow::mnuCustomersView_Click() {
    const errors::Trap trap{"frmMain"};
    bringToFront(widgets::View::Customers);
    customersView->gcust->setFocus();
    customersView->RefreshCustomerScreen(0, 0);
}

void MainWindow::mnuCustomerFind_Click() {
    const errors::Trap trap{"frmMain"};
    customers::FindCustomer dialog(ui(), customersView->bookingCommands, this);
    ui().modal.exec(dialog);
    // The dialog may have changed the customer file under the list in front.
    if (customersView->inFront())
        customersView->RefreshCustomerScreen(std::max(customersView->gcust->selectedRow(), 0), 0);
    const customers::HistoryOutcome outcome = dialog.outcome();
    if (outcome.answer == booking::SummaryAnswer::Edit && customersView->bookingCommands.editBooking)
        customersView->bookingCommands.editBooking(outcome.booking);
}

}  // namespace shell
