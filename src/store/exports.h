#pragma once
// The rows that the customer and reservation exports write, read in one pass each and handed on
// row by row, so that an export of every booking never holds the whole ledger; and the totals of
// the finance summary.

#include "core/money.h"
#include "platform/database.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace store {

struct ExportedCustomer {
    QString firstName, lastName, address1, address2, city, state, postCode, country, phone, email, businessName;
    QString submittedDate;  // as stored; empty when none
};
// Every customer in the order of the table.
void eachExportedCustomer(platform::Database& db, const std::function<void(const ExportedCustomer&)>& perRow);
qint64 customerCount(platform::Database& db);

// One booked departure of a booking, with the booking's customer and custom-field choice.
struct ExportedReservation {
    QString fromDate, toDate;  // as stored
    QString notes;
    qint64 noGuests = 0;
    QString paymentMethod;
    QString creditCardNo;  // as stored: sealed
    QString creditCardExpiry, creditCardType;
    ExportedCustomer customer;
    QString bookingCustomField;
};
// Every departure of every booking whose departure, customer and custom-field choice exist.
void eachExportedReservation(platform::Database& db,
                             const std::function<void(const ExportedReservation&)>& perRow);
qint64 bookedDepartureCount(platform::Database& db);

}  // namespace store

namespace store {

// The money totals of the finance summary, in the order it lists them. Only invoice lines of
// bookings that still exist count.
struct FinanceFigures {
    core::Money reservations;  // lines of the reserved tour-charge item
    core::Money otherSales;    // lines of the reserved free item
    bool hasReservationItem = false, hasOtherSalesItem = false;
    struct Named {
        QString name;
        core::Money amount;
    };
    std::vector<Named> taxes;  // by tax name in ascending order; lines of no tax name are left out
    std::vector<Named> items;  // every other item, by name, sold or not
    struct Account {
        QString name;
        core::Money due;   // the commission of the account's bookings
        core::Money paid;  // the payments made to it
    };
    std::vector<Account> accounts;  // by name
};
// One pass over the invoice lines, one over the bookings and one over the payments.
FinanceFigures financeFigures(platform::Database& db);

}  // namespace store
