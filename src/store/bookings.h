#pragma once
// The booking row, its links to departures, the seats they hold, and the search by the dates of
// a booking's departures. Every id is 64-bit; the money columns are ten-thousandths.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace store {

using core::Id;

// A new booking row: its five text columns empty, every other column the table's default.
Id newBooking(platform::Database& db);
void linkDeparture(platform::Database& db, Id booking, Id departure);
bool bookingExists(platform::Database& db, Id booking);

// The part of a booking that is no longer stored, the first found in this order: the row, a
// departure it is linked to (or every one, when it is linked to none), the customer it names.
enum class Missing { Nothing, Booking, Departure, Customer };
// One query; a booking with no customer yet (0) misses none.
Missing missingPart(platform::Database& db, Id booking);
// Lets go of what names a removed departure or customer, so that they can be chosen again: the
// links to departures that are gone, and a customer that is gone.
void dropMissingParts(platform::Database& db, Id booking);

// The earliest start and the latest end of a booking's departures; none without a departure.
struct DateRange {
    QDateTime from;
    QDateTime to;
};
std::optional<DateRange> departureRange(platform::Database& db, Id booking);

// None when the row is missing; the empty text for empty notes.
std::optional<QString> bookingNotes(platform::Database& db, Id booking);
void setBookingNotes(platform::Database& db, Id booking, const QString& notes);

// A departure as step 0 lists it, with the seats that the bookings hold on it.
struct DepartureChoice {
    Id id = 0;
    QString tourName;
    QDateTime from;
    QDateTime to;
    qint64 maxPeople = 0;
    qint64 bookedByOthers = 0;  // guests of every other booking linked to it; children take no seat
    qint64 bookedHere = 0;      // guests of the booking itself, when it is linked to it
    // The seats left when every booking's guests are counted, the booking's own among them.
    qint64 freeSeats() const { return maxPeople - bookedByOthers - bookedHere; }
};
// Every departure that starts on a day from `first` to `last`, latest start first and, at equal
// starts, latest end first. One query, with the seats joined and grouped; the seats of `booking`
// are counted apart.
std::vector<DepartureChoice> departuresStartingIn(platform::Database& db, const QDate& first, const QDate& last,
                                                  Id booking);
// The departures a booking is linked to, in the order of the links, with the same seats.
std::vector<DepartureChoice> linkedDepartures(platform::Database& db, Id booking);
std::vector<Id> linkedDepartureIds(platform::Database& db, Id booking);
// The stored departures among `departures`, by id, with the same seats; a removed one is left out.
std::vector<DepartureChoice> departureChoices(platform::Database& db, const std::vector<Id>& departures, Id booking);
// Replaces the booking's links with `departures`, in this order. The caller holds the transaction.
void replaceDepartures(platform::Database& db, Id booking, const std::vector<Id>& departures);

// What step 1 keeps on the booking.
struct BookingGuests {
    QString pickupPoint;
    qint64 noAdults = 0;
    qint64 noKids = 0;
    Id customerId = 0;
    std::optional<Id> bookingUdfId;  // none when empty
};
std::optional<BookingGuests> bookingGuests(platform::Database& db, Id booking);
void setBookingGuests(platform::Database& db, Id booking, const QString& pickupPoint, qint64 adults, qint64 kids);
void setBookingCustomer(platform::Database& db, Id booking, Id customer);
// Gives the booking `customer` when it has none yet; a customer it has is never replaced.
void giveCustomerIfNone(platform::Database& db, Id booking, Id customer);
void setBookingUdf(platform::Database& db, Id booking, Id choice);

// What the payment step reads and writes. The card number is stored sealed.
struct BookingPayment {
    Id commissionId = 0;
    core::Money commissionAmount;
    QString paymentMethod;
    core::Money tip;
    core::Money amountPayed;
    QString creditCardNo;  // as stored: sealed
    QString creditCardExpiry;
    QString creditCardType;
    qint64 noAdults = 0;
};
std::optional<BookingPayment> bookingPayment(platform::Database& db, Id booking);
// What a look over the bookings' sealed card numbers finds, asked about one key.
struct SealedCardNumbers {
    std::optional<QString> otherKey;  // one number that names another key (any key, asked about none)
    std::optional<QString> unnamed;   // one number of the older form, which names no key
    bool any() const { return otherKey || unnamed; }
};
// One scan of the bookings.
SealedCardNumbers sealedCardNumbers(platform::Database& db, const QString& keyId = {});
void setBookingPayment(platform::Database& db, Id booking, const BookingPayment& payment);

// What the confirmation and the summary show of a booking.
struct BookingSummaryRow {
    QString notes;
    Id customerId = 0;
    qint64 noAdults = 0;
    QString paymentMethod;
    core::Money tip;
    core::Money amountPayed;
    QString creditCardNo;  // sealed
    QString creditCardExpiry;
    QString creditCardType;
};
std::optional<BookingSummaryRow> bookingSummary(platform::Database& db, Id booking);
// The names of the tours a booking is linked to, in the order of the links.
QStringList bookedTourNames(platform::Database& db, Id booking);

// Removes a booking with its invoice lines and its departure links. The caller holds the
// transaction. An unknown id is not an error.
void deleteBooking(platform::Database& db, Id booking);
// Removes the booking when nothing has been put in it: no departure, customer, invoice line,
// payment, tip or notes.
void removeIfEmpty(platform::Database& db, Id booking);

// A booking found by the dates of its departures.
struct FoundBooking {
    Id id = 0;
    QString firstName;
    QString lastName;
    QDateTime from;  // earliest start of its departures
    QDateTime to;    // latest end
};
// Bookings with a customer whose earliest departure starts on or after `arriving` and whose
// latest departure ends before the day after `departing`, earliest first. One query.
std::vector<FoundBooking> findBookings(platform::Database& db, std::optional<QDate> arriving,
                                       std::optional<QDate> departing);

}  // namespace store
