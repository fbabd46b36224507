#pragma once
// The labels that the confirmation step and the reservation summary share: the customer's contact
// block with its e-mail link, the guests, and the booking's money and payment, named as both
// screens name them. Each screen lays them out and words the guests itself.

#include "charges/booking_money.h"
#include "core/context.h"
#include "store/bookings.h"
#include "store/customers.h"
#include "widgets/ui.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include <initializer_list>
#include <map>
#include <optional>

namespace booking {

class ConfirmationLabels {
    Q_DECLARE_TR_FUNCTIONS(ConfirmationLabels)
public:
    // Makes members `members` of lblConfirm: 0 the balance due, 2 to 5 and 10 to 11 the money, 6
    // to 9 the payment. The e-mail link's events go to `emailFilter`.
    ConfirmationLabels(std::initializer_list<int> members, QObject* emailFilter);

    // Each member of `order` under its caption, one row each.
    QGridLayout* figures(std::initializer_list<int> order);
    // The money of the booking by the one rule, and its payment with the card number masked.
    // Shows the booking's amounts and gives them back.
    charges::BookingMoney showMoney(core::Context& ctx, core::Id booking, const store::BookingSummaryRow& row);
    // The contact block of the customer, empty for none; gives the customer as stored. A field
    // longer than its column is shown cut, with its length, so that the block shows at once.
    std::optional<store::Customer> showContact(core::Context& ctx, core::Id customer);

    // Opens a new mail message to `email` when it is one plain address, and to nobody when it is
    // empty.
    static void openMail(widgets::Ui& ui, const QString& email);

    QLabel* lblConfirmContact;
    QLabel* lblEmail;
    QLabel* lblConfirmAdultsChildren;
    std::map<int, QLabel*> lblConfirm;
    QLabel* lblSalesTaxName_1;
    QLabel* lblSalesTaxName2_1;
};

}  // namespace booking
