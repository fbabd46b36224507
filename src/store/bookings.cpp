#include "store/bookings.h"

#include "store/departures.h"

namespace store {

using core::Money;
using platform::Row;

Id newBooking(platform::Database& db) {
    db.run("INSERT INTO Booking (PaymentMethod, BookedBy, CreditCardNo, CreditCardExpiry, CreditCardType) "
           "VALUES ('', '', '', '', '')");
    return db.lastInsertId();
}

void linkDeparture(platform::Database& db, Id booking, Id departure) {
    db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {booking, departure});
}

bool bookingExists(platform::Database& db, Id booking) {
    return db.value("SELECT 1 FROM Booking WHERE ID = ?", {booking}).has_value();
}

Missing missingPart(platform::Database& db, Id booking) {
    Missing missing = Missing::Booking;
    db.each("SELECT (SELECT COUNT(*) FROM BookingTourInstance x WHERE x.BookingID = b.ID), "
            "(SELECT COUNT(*) FROM BookingTourInstance x WHERE x.BookingID = b.ID "
            "AND NOT EXISTS (SELECT 1 FROM TourInstance t WHERE t.ID = x.TourInstanceID)), "
            "COALESCE(b.CustomerID, 0) = 0 OR EXISTS (SELECT 1 FROM Customer c WHERE c.ID = b.CustomerID) "
            "FROM Booking b WHERE b.ID = ?",
            {booking}, [&missing](const Row& r) {
                if (r.integer(0) == 0 || r.integer(1) > 0) missing = Missing::Departure;
                else if (r.integer(2) == 0) missing = Missing::Customer;
                else missing = Missing::Nothing;
            });
    return missing;
}

void dropMissingParts(platform::Database& db, Id booking) {
    platform::Transaction change{db};
    db.run("DELETE FROM BookingTourInstance WHERE BookingID = ? "
           "AND TourInstanceID NOT IN (SELECT ID FROM TourInstance)",
           {booking});
    db.run("UPDATE Booking SET CustomerID = 0 WHERE ID = ? AND CustomerID <> 0 "
           "AND CustomerID NOT IN (SELECT ID FROM Customer)",
           {booking});
    change.commit();
}

std::optional<DateRange> departureRange(platform::Database& db, Id booking) {
    std::optional<DateRange> range;
    db.each("SELECT MIN(ti.FromDate), MAX(ti.ToDate) FROM BookingTourInstance bti "
            "JOIN TourInstance ti ON ti.ID = bti.TourInstanceID WHERE bti.BookingID = ?",
            {booking}, [&range](const Row& r) {
                if (!r.isNull(0)) range = DateRange{r.dateTime(0), r.dateTime(1)};
            });
    return range;
}

std::optional<QString> bookingNotes(platform::Database& db, Id booking) {
    const auto v = db.value("SELECT COALESCE(Notes, '') FROM Booking WHERE ID = ?", {booking});
    if (!v) return std::nullopt;
    return v->toText();
}

void setBookingNotes(platform::Database& db, Id booking, const QString& notes) {
    db.run("UPDATE Booking SET Notes = ? WHERE ID = ?", {notes, booking});
}

namespace {
// The seats of the other bookings and of the booking itself are summed in the same pass as the
// departures.
#define DEPARTURE_CHOICE_COLUMNS                                                                          \
    "SELECT ti.ID, t.Name, ti.FromDate, ti.ToDate, ti.MaxPeople, "                                         \
    "COALESCE(SUM(CASE WHEN b.ID <> ?1 THEN b.NoAdults END), 0), "                                         \
    "COALESCE(SUM(CASE WHEN b.ID = ?1 THEN b.NoAdults END), 0) "                                           \
    "FROM TourInstance ti "
#define DEPARTURE_CHOICE_JOINS                                                                            \
    "JOIN Tour t ON t.ID = ti.TourID "                                                                     \
    "LEFT JOIN BookingTourInstance bti ON bti.TourInstanceID = ti.ID LEFT JOIN Booking b ON b.ID = bti.BookingID "

DepartureChoice choice(const Row& r) {
    return {r.integer(0), r.text(1), r.dateTime(2), r.dateTime(3), r.integer(4), r.integer(5), r.integer(6)};
}
}  // namespace

std::vector<DepartureChoice> departuresStartingIn(platform::Database& db, const QDate& first, const QDate& last,
                                                  Id booking) {
    std::vector<DepartureChoice> rows;
    if (last < first) return rows;
    // Grouped in the order of the start's index, so that the range is read from that index in one
    // pass; the links are read from their covering index, without the rows.
    db.each(DEPARTURE_CHOICE_COLUMNS DEPARTURE_CHOICE_JOINS
            "WHERE ti.FromDate >= ? AND ti.FromDate < ? GROUP BY ti.FromDate, ti.ID "
            "ORDER BY ti.FromDate DESC, ti.ToDate DESC",
            {booking, platform::dayStart(first), platform::nextDayStart(last)},
            [&rows](const Row& r) { rows.push_back(choice(r)); });
    return rows;
}

std::vector<DepartureChoice> linkedDepartures(platform::Database& db, Id booking) {
    std::vector<DepartureChoice> rows;
    db.each(DEPARTURE_CHOICE_COLUMNS DEPARTURE_CHOICE_JOINS
            "WHERE ti.ID IN (SELECT TourInstanceID FROM BookingTourInstance WHERE BookingID = ?) "
            "GROUP BY ti.ID ORDER BY MIN(bti.ID)",
            {booking, booking}, [&rows](const Row& r) { rows.push_back(choice(r)); });
    return rows;
}

std::vector<Id> linkedDepartureIds(platform::Database& db, Id booking) {
    std::vector<Id> ids;
    db.each("SELECT TourInstanceID FROM BookingTourInstance WHERE BookingID = ? ORDER BY ID", {booking},
            [&ids](const Row& r) { ids.push_back(r.integer(0)); });
    return ids;
}

std::vector<DepartureChoice> departureChoices(platform::Database& db, const std::vector<Id>& departures, Id booking) {
    std::vector<DepartureChoice> rows;
    if (departures.empty()) return rows;
    db.each(DEPARTURE_CHOICE_COLUMNS DEPARTURE_CHOICE_JOINS
            "WHERE ti.ID IN (SELECT value FROM json_each(?)) GROUP BY ti.ID",
            {booking, idArray(departures)}, [&rows](const Row& r) { rows.push_back(choice(r)); });
    return rows;
}

void replaceDepartures(platform::Database& db, Id booking, const std::vector<Id>& departures) {
    db.run("DELETE FROM BookingTourInstance WHERE BookingID = ?", {booking});
    for (const Id departure : departures) linkDeparture(db, booking, departure);
}

std::optional<BookingGuests> bookingGuests(platform::Database& db, Id booking) {
    std::optional<BookingGuests> g;
    db.each("SELECT COALESCE(PickupPoint, ''), NoAdults, NoKids, CustomerID, BookingUDFID FROM Booking WHERE ID = ?",
            {booking}, [&g](const Row& r) {
                g = BookingGuests{r.text(0), r.integer(1), r.integer(2), r.integer(3),
                                  r.isNull(4) || r.integer(4) == 0 ? std::nullopt : std::optional<Id>(r.integer(4))};
            });
    return g;
}

void setBookingGuests(platform::Database& db, Id booking, const QString& pickupPoint, qint64 adults, qint64 kids) {
    db.run("UPDATE Booking SET PickupPoint = ?, NoAdults = ?, NoKids = ? WHERE ID = ?",
           {pickupPoint, adults, kids, booking});
}

void setBookingCustomer(platform::Database& db, Id booking, Id customer) {
    db.run("UPDATE Booking SET CustomerID = ? WHERE ID = ?", {customer, booking});
}

void giveCustomerIfNone(platform::Database& db, Id booking, Id customer) {
    db.run("UPDATE Booking SET CustomerID = ? WHERE ID = ? AND CustomerID = 0", {customer, booking});
}

void setBookingUdf(platform::Database& db, Id booking, Id choice) {
    db.run("UPDATE Booking SET BookingUDFID = ? WHERE ID = ?", {choice, booking});
}

std::optional<BookingPayment> bookingPayment(platform::Database& db, Id booking) {
    std::optional<BookingPayment> p;
    db.each("SELECT CommissionID, CommissionAmount, COALESCE(PaymentMethod, ''), Tip, AmountPayed, "
            "COALESCE(CreditCardNo, ''), COALESCE(CreditCardExpiry, ''), COALESCE(CreditCardType, ''), NoAdults "
            "FROM Booking WHERE ID = ?",
            {booking}, [&p](const Row& r) {
                p = BookingPayment{r.integer(0), Money::fromUnits(r.integer(1)), r.text(2),
                                   Money::fromUnits(r.integer(3)), Money::fromUnits(r.integer(4)), r.text(5),
                                   r.text(6), r.text(7), r.integer(8)};
            });
    return p;
}

SealedCardNumbers sealedCardNumbers(platform::Database& db, const QString& keyId) {
    SealedCardNumbers sealed;
    // "sealed:<key>:<base64>", or "sealed:<base64>" in the older form; base64 holds no colon. The
    // ranges compare plain text, so that the numbers under the key asked about, which are most of
    // them, are passed over without being taken apart.
    const QString under = QStringLiteral("sealed:") + keyId;
    db.each("SELECT max(CASE WHEN instr(substr(CreditCardNo, 8), ':') > 0 THEN CreditCardNo END), "
            "max(CASE WHEN instr(substr(CreditCardNo, 8), ':') = 0 THEN CreditCardNo END) FROM Booking "
            "WHERE CreditCardNo >= 'sealed:' AND CreditCardNo < 'sealed;' AND NOT (CreditCardNo >= ? AND CreditCardNo < ?)",
            {under + QLatin1Char(':'), under + QLatin1Char(';')}, [&sealed](const Row& r) {
                if (!r.isNull(0)) sealed.otherKey = r.text(0);
                if (!r.isNull(1)) sealed.unnamed = r.text(1);
            });
    return sealed;
}

void setBookingPayment(platform::Database& db, Id booking, const BookingPayment& p) {
    db.run("UPDATE Booking SET PaymentMethod = ?, Tip = ?, AmountPayed = ?, CommissionAmount = ?, CommissionID = ?, "
           "CreditCardNo = ?, CreditCardExpiry = ?, CreditCardType = ? WHERE ID = ?",
           {p.paymentMethod, p.tip, p.amountPayed, p.commissionAmount, p.commissionId, p.creditCardNo,
            p.creditCardExpiry, p.creditCardType, booking});
}

std::optional<BookingSummaryRow> bookingSummary(platform::Database& db, Id booking) {
    std::optional<BookingSummaryRow> s;
    db.each("SELECT COALESCE(Notes, ''), CustomerID, NoAdults, COALESCE(PaymentMethod, ''), Tip, AmountPayed, "
            "COALESCE(CreditCardNo, ''), COALESCE(CreditCardExpiry, ''), COALESCE(CreditCardType, '') "
            "FROM Booking WHERE ID = ?",
            {booking}, [&s](const Row& r) {
                s = BookingSummaryRow{r.text(0), r.integer(1), r.integer(2), r.text(3), Money::fromUnits(r.integer(4)),
                                      Money::fromUnits(r.integer(5)), r.text(6), r.text(7), r.text(8)};
            });
    return s;
}

QStringList bookedTourNames(platform::Database& db, Id booking) {
    QStringList names;
    db.each("SELECT t.Name FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            "JOIN Tour t ON t.ID = ti.TourID WHERE bti.BookingID = ? ORDER BY bti.ID",
            {booking}, [&names](const Row& r) { names.push_back(r.text(0)); });
    return names;
}

void deleteBooking(platform::Database& db, Id booking) {
    db.run("DELETE FROM InvoiceLine WHERE BookingID = ?", {booking});
    db.run("DELETE FROM BookingTourInstance WHERE BookingID = ?", {booking});
    db.run("DELETE FROM Booking WHERE ID = ?", {booking});
}

void removeIfEmpty(platform::Database& db, Id booking) {
    db.run("DELETE FROM Booking WHERE ID = ? AND CustomerID = 0 AND AmountPayed = 0 AND Tip = 0 "
           "AND COALESCE(Notes, '') = '' "
           "AND NOT EXISTS (SELECT 1 FROM BookingTourInstance WHERE BookingID = Booking.ID) "
           "AND NOT EXISTS (SELECT 1 FROM InvoiceLine WHERE BookingID = Booking.ID)",
           {booking});
}

std::vector<FoundBooking> findBookings(platform::Database& db, std::optional<QDate> arriving,
                                       std::optional<QDate> departing) {
    std::vector<FoundBooking> rows;
    // An unticked criterion takes a bound that every stored date passes.
    const QString from = arriving ? platform::dayStart(*arriving) : QString();
    const QString to = departing ? platform::nextDayStart(*departing) : QStringLiteral("9999-12-31 23:59:59~");
    db.each("SELECT b.ID, COALESCE(c.FirstName, ''), COALESCE(c.LastName, ''), MIN(ti.FromDate), MAX(ti.ToDate) "
            "FROM Booking b JOIN Customer c ON c.ID = b.CustomerID "
            "JOIN BookingTourInstance bti ON bti.BookingID = b.ID JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            // Only bookings with a departure inside the bounds can have all of them inside.
            "WHERE b.ID IN (SELECT x.BookingID FROM TourInstance y JOIN BookingTourInstance x ON x.TourInstanceID = y.ID "
            "WHERE y.FromDate >= ? AND y.ToDate < ?) "
            "GROUP BY b.ID HAVING MIN(ti.FromDate) >= ? AND MAX(ti.ToDate) < ? ORDER BY MIN(ti.FromDate), b.ID",
            {from, to, from, to}, [&rows](const Row& r) {
                rows.push_back({r.integer(0), r.text(1), r.text(2), r.dateTime(3), r.dateTime(4)});
            });
    return rows;
}

}  // namespace store
