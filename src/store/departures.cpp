#include "store/departures.h"

namespace store {

core::Id addDeparture(platform::Database& db, const NewDeparture& d) {
    db.run("INSERT INTO TourInstance (FromDate, ToDate, TourID, Notes, Discount, BookingUDFID, CommissionAmount, "
           "CommissionID, MaxPeople, MinPeople, IsMany, ChargeForEach, UnitPrice) "
           "VALUES (?, ?, ?, ?, 0, 1, 0, ?, ?, ?, ?, ?, ?)",
           {d.from, d.to, d.tourId, d.notes, d.commissionId, d.maxPeople, d.minPeople, d.isMany, d.chargeForEach,
            d.unitPrice});
    return db.lastInsertId();
}

std::vector<DepartureListed> departuresOf(platform::Database& db, core::Id tour) {
    std::vector<DepartureListed> rows;
    db.each("SELECT ID, IsMany, FromDate, ToDate, MaxPeople, MinPeople, Notes FROM TourInstance "
            "WHERE TourID = ? ORDER BY FromDate DESC, ToDate DESC, ID DESC",
            {tour}, [&rows](const platform::Row& r) {
                rows.push_back({r.integer(0), r.integer(1) != 0, r.dateTime(2), r.dateTime(3), r.integer(4),
                                r.integer(5), r.text(6)});
            });
    return rows;
}

std::optional<DepartureDates> departureDates(platform::Database& db, core::Id id) {
    std::optional<DepartureDates> found;
    db.each("SELECT FromDate, ToDate FROM TourInstance WHERE ID = ?", {id},
            [&found](const platform::Row& r) { found = DepartureDates{r.dateTime(0), r.dateTime(1)}; });
    return found;
}

void moveDeparture(platform::Database& db, core::Id id, const QDate& from, const QDate& to) {
    db.run("UPDATE TourInstance SET FromDate = ?, ToDate = ? WHERE ID = ?", {from, to, id});
}

std::vector<core::Id> removeDeparture(platform::Database& db, core::Id id) {
    platform::Transaction change(db);
    std::vector<core::Id> bookings;
    db.each("SELECT DISTINCT BookingID FROM BookingTourInstance WHERE TourInstanceID = ? "
            "AND BookingID IN (SELECT ID FROM Booking)",
            {id}, [&bookings](const platform::Row& r) { bookings.push_back(r.integer(0)); });
    db.run("DELETE FROM InvoiceLine WHERE BookingID IN "
           "(SELECT BookingID FROM BookingTourInstance WHERE TourInstanceID = ?)",
           {id});
    db.run("DELETE FROM Booking WHERE ID IN (SELECT BookingID FROM BookingTourInstance WHERE TourInstanceID = ?)",
           {id});
    // Every link of those bookings goes with them, also a link to another departure; then any link
    // of the departure that names no booking.
    db.run("DELETE FROM BookingTourInstance WHERE BookingID IN "
           "(SELECT BookingID FROM BookingTourInstance WHERE TourInstanceID = ?)",
           {id});
    db.run("DELETE FROM BookingTourInstance WHERE TourInstanceID = ?", {id});
    db.run("DELETE FROM TourInstance WHERE ID = ?", {id});
    change.commit();
    return bookings;
}

QString idArray(const std::vector<core::Id>& ids) {
    QString text = QStringLiteral("[");
    for (size_t i = 0; i < ids.size(); ++i) text += (i ? QStringLiteral(",") : QString()) + QString::number(ids[i]);
    return text + QLatin1Char(']');
}

bool runsOn(platform::Database& db, core::Id tour, const QDate& day) {
    return db.value("SELECT 1 FROM TourInstance WHERE TourID = ? AND FromDate < ? AND ToDate >= ? LIMIT 1",
                    {tour, platform::nextDayStart(day), platform::dayStart(day)})
        .has_value();
}

std::vector<CalendarDeparture> calendarDepartures(platform::Database& db, const std::vector<core::Id>& tours,
                                                  const QDate& first, const QDate& last) {
    std::vector<CalendarDeparture> rows;
    if (tours.empty() || last < first) return rows;
    const QString ids = idArray(tours);
    db.each(
        "SELECT ti.ID, ti.FromDate, ti.ToDate, ti.TourID, t.Name, ti.MaxPeople, COUNT(bti.ID), "
        "COALESCE(SUM(b.NoAdults), 0) "
        // As in the arrivals list, the return date bounds the search: few departures are still to
        // come back from the first day shown, while nearly every one has left before the last.
        "FROM TourInstance ti INDEXED BY TourInstance_ToDate_FromDate JOIN Tour t ON t.ID = ti.TourID "
        "LEFT JOIN BookingTourInstance bti ON bti.TourInstanceID = ti.ID LEFT JOIN Booking b ON b.ID = bti.BookingID "
        "WHERE ti.ToDate >= ? AND ti.FromDate < ? AND ti.TourID IN (SELECT value FROM json_each(?)) "
        "GROUP BY ti.ID ORDER BY ti.FromDate, ti.ToDate, ti.ID",
        {platform::dayStart(first), platform::nextDayStart(last), ids}, [&rows](const platform::Row& r) {
            rows.push_back({r.integer(0), r.dateTime(1).date(), r.dateTime(2).date(), r.integer(3), r.text(4),
                            r.integer(5), r.integer(6), r.integer(7)});
        });
    return rows;
}

}  // namespace store
