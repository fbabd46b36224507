#pragma once
// The rows that the customer and reservation exports write, read in one pass each and handed on
// row by row, so that an export of every booking never holds the whole ledger.

#include "platform/database.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace store {

struct ExportedCustomer {
    QString firstName, lastName, address1, address2, city, state, postCode, country, phone, email, businessName;
    QDateTime submittedDate;  // invalid when none
};
// Every customer in the order of the table.
void eachExportedCustomer(platform::Database& db, const std::function<void(const ExportedCustomer&)>& perRow);
qint64 customerCount(platform::Database& db);

// One booked departure of a booking, with the booking's customer and custom-field choice.
struct ExportedReservation {
    QDateTime fromDate, toDate;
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
