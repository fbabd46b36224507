#pragma once
// The customer file: the rows the customer grids list, one customer's details, the search over
// ten of its fields, and the deletion of a customer with everything that hangs on it.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace store {

struct CustomerListRow {
    core::Id id = 0;
    QString firstName;
    QString lastName;
    QString address1;
    QString address2;
    QString postCode;
    QString phone;  // the work phone
    QString city;
    QString state;
    QString country;
    QString homePhone;
    QString mobile;
};

// Every customer's names, in the order of the name index: last name, first name, id. A grid reads
// the other columns of the rows it shows with `customerListRow`.
struct CustomerName {
    core::Id id = 0;
    QString firstName;
    QString lastName;
};
std::vector<CustomerName> customerNames(platform::Database& db);
// The same, read in stretches on connections of their own at once when the highest customer id
// is `stretchesFrom` or more.
std::vector<CustomerName> customerNames(platform::Database& db, core::Id stretchesFrom);
std::optional<CustomerListRow> customerListRow(platform::Database& db, core::Id id);

// One customer's fourteen contact columns, as the customer dialog, the booking's customer step and
// the find-customer dialog show them.
struct Customer {
    core::Id id = 0;
    QString firstName;
    QString lastName;
    QString businessName;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString postCode;
    QString country;
    QString phone;  // the work phone
    QString homePhone;
    QString mobile;
    QString fax;
    QString email;
    bool operator==(const Customer&) const = default;
};

std::optional<Customer> customer(platform::Database& db, core::Id id);
// Appends the customer and gives its new id.
core::Id addCustomer(platform::Database& db, const Customer& c);
// Writes every column of the customer `c.id`; an id that no longer exists changes nothing.
void updateCustomer(platform::Database& db, const Customer& c);

// The customers of whom any of the filled texts is part of the matching column: first and last
// name, both address lines, city, state, country, post code, work phone and e-mail. An empty text
// takes no part; the texts are matched as typed, wildcards and quotes included. Case is folded
// for ASCII letters only. No text at all finds nobody. The names alone, in one query.
std::vector<CustomerName> findCustomers(platform::Database& db, const Customer& search);

qint64 customerBookingCount(platform::Database& db, core::Id customer);
// The customer's bookings that run today or later, and those that ended before today, by the
// dates of their departures (a booking runs from its earliest departure to its latest return).
// A booking without departures is neither.
qint64 futureBookingCount(platform::Database& db, core::Id customer, const QDate& today);
qint64 pastBookingCount(platform::Database& db, core::Id customer, const QDate& today);

// Deletes the customer, the customer's bookings with their departure links and invoice lines,
// and the customer's custom-field values, in one transaction. Gives the ids of the bookings
// deleted. An unknown id is not an error.
std::vector<core::Id> deleteCustomer(platform::Database& db, core::Id customer);

// One booking of a customer's history: the units it is linked to through the older unit link (none
// for a booking taken on departures) and the dates of its departures.
struct HistoryRow {
    core::Id booking = 0;
    std::optional<QString> unit;  // one row per unit; none for a booking without units
    QDateTime from;               // the earliest departure; invalid without departures
    QDateTime to;                 // the latest return
};
// The bookings linked to units, by date or by unit name, then every other booking of the
// customer in the order of its id.
std::vector<HistoryRow> customerHistory(platform::Database& db, core::Id customer, bool byUnit);

// What the amount a customer owes is worked out from, read in two passes over the tables.
struct OwingBooking {
    core::Id id = 0;
    core::Id customer = 0;
    core::Money tip;
    core::Money paid;
};
struct OwingLine {
    core::Id booking = 0;
    qint64 quantity = 0;
    core::Money amount;
    core::Percentage percentage;
};
// Every booking that names a customer, in the order of its id.
std::vector<OwingBooking> owingBookings(platform::Database& db);
// Calls `perLine` with every invoice line whose id is above `after` and at most `upTo`, in the
// order of the table.
void eachOwingLine(platform::Database& db, core::Id after, core::Id upTo,
                   const std::function<void(const OwingLine&)>& perLine);
// The highest invoice line id handed out so far, 0 for none.
core::Id lastInvoiceLineId(platform::Database& db);
// The highest customer id handed out so far, 0 for none.
core::Id lastCustomerId(platform::Database& db);

}  // namespace store
