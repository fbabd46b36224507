#pragma once
// What the printed documents read: a booking without its card columns, and a departure's
// manifest with its bookings, their customers and their invoice lines.

#include "core/money.h"
#include "core/module_state.h"
#include "platform/database.h"
#include "store/customers.h"

#include <QDateTime>
#include <QStringList>

#include <optional>
#include <vector>

namespace store {

using core::Id;

// A booking as a document shows it; the card columns are never read.
struct BookingDocument {
    Id customerId = 0;
    QString pickupPoint;
    qint64 noAdults = 0;
    QString paymentMethod;
    core::Money tip;
    core::Money amountPayed;
    QString notes;
};
std::optional<BookingDocument> bookingDocument(platform::Database& db, Id booking);

// The departure of a manifest.
struct ManifestDeparture {
    QString tourName;
    QDateTime from;
    QDateTime to;
    qint64 totalGuests = 0;  // the guests of every booking linked to it, each link counted
};
std::optional<ManifestDeparture> manifestDeparture(platform::Database& db, Id departure);

// One booking of a manifest: a link of the booking to the departure, with its customer (empty
// fields when it has none) and the value of the customer's first custom field.
struct ManifestBooking {
    Id booking = 0;
    Customer customer;
    BookingDocument document;
    QString customField1;
};
// In the order of the customers' last names, then first names.
std::vector<ManifestBooking> manifestBookings(platform::Database& db, Id departure);

// An invoice line of one of the departure's bookings.
struct ManifestLine {
    Id booking = 0;
    qint64 quantity = 0;
    core::Money amount;
    core::Percentage percentage;
};
std::vector<ManifestLine> manifestLines(platform::Database& db, Id departure);

// What the plain-text checkout receipt prints of a booking; the card columns are not read.
struct CheckoutRow {
    Id customerId = 0;
    qint64 noAdults = 0;
    qint64 noKids = 0;
    QDateTime from;  // invalid when empty
    QDateTime to;
    core::Money costPerNight;
    QString paymentMethod;
    core::Money otherCharges;
    core::Money salesTax;
    core::Money salesTax2;
    core::Money tip;
    core::Money totalPayable;
    core::Money amountPayed;
};
std::optional<CheckoutRow> checkoutRow(platform::Database& db, Id booking);
// The names of the rooms of a booking that exist, in the order of their links.
QStringList bookingRoomNames(platform::Database& db, Id booking);

}  // namespace store
