#pragma once
// The rows that the customer and reservation exports write, read in one pass each and handed on
// row by row, so that an export of every booking never holds the whole ledger; and the totals of
// the finance summary.

#include "core/money.h"
#include "errors/trap.h"
#include "platform/database.h"

#include <QStringList>

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace store {

struct ExportedCustomer {
    QString firstName, lastName, address1, address2, city, state, postCode, country, phone, email, businessName;
    QString submittedDate;  // as stored; empty when none
};
// Every customer in the order of the table.
void eachExportedCustomer(platform::Database& db, const std::function<void(const ExportedCustomer&)>& perRow);
qint64 customerCount(platform::Database& db);

// A customer of the reservations: the UTF-8 bytes of each text as stored, valid only while it is
// handed on.
struct ExportedReservationCustomer {
    QByteArrayView firstName, lastName, address1, address2, city, state, postCode, country, phone, email;
    QByteArrayView submittedDate, businessName;
};
// One booked departure of a booking, with the booking's customer and custom-field choice: the
// UTF-8 bytes of each text as stored, valid only while the row is handed on.
struct ExportedReservation {
    QByteArrayView departure;  // what `departureText` made of the booked departure
    QByteArrayView notes;
    qint64 noGuests = 0;
    QByteArrayView paymentMethod;
    QByteArrayView creditCardNo;  // sealed
    QByteArrayView creditCardExpiry, creditCardType;
    QByteArrayView customer;  // what `customerText` made of the booking's customer
    QByteArrayView bookingCustomField;
};
// Every departure of every booking whose departure, customer and custom-field choice exist. Each
// customer is handed to `customerText` once, before any row, with an empty text to fill, and each
// departure to `departureText` with its start and end as stored; what they fill is kept and
// handed on with each row of that customer or departure.
void eachExportedReservation(
    platform::Database& db,
    const std::function<void(const ExportedReservationCustomer&, std::string& text)>& customerText,
    const std::function<void(QByteArrayView fromDate, QByteArrayView toDate, std::string& text)>& departureText,
    const std::function<void(const ExportedReservation&)>& perRow);
qint64 bookedDepartureCount(platform::Database& db);

// A unit of the unit-based tables, and a stay booked in one: the days from the day of its start
// to the day of its end, both included.
struct QuickViewUnit {
    qint64 id = 0;
    QString name;
};
struct QuickViewStay {
    qint64 unitId = 0;
    QDate first, last;
};
// Every unit in the order of the table.
std::vector<QuickViewUnit> quickViewUnits(platform::Database& db);
// The stays of bookings whose customer exists that cover any day from `first` to `last`; a
// booking with no start or no end has none.
std::vector<QuickViewStay> quickViewStays(platform::Database& db, const QDate& first, const QDate& last);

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
    // The error that stopped the reading, if any: the sections before the one it stopped are
    // filled, the others are empty.
    std::optional<errors::Report> failure;
};
// The invoice lines are read in two halves of their ids, each on a connection and thread of its
// own, while this connection reads the items, the bookings and the payments. A database error is
// not thrown but kept in `failure`.
FinanceFigures financeFigures(platform::Database& db);

// Every customer's e-mail address that is not empty, in the order of its text.
QStringList customerEmails(platform::Database& db);

}  // namespace store
