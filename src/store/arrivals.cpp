#include "store/arrivals.h"

namespace store {

std::vector<Arrival> departuresOn(platform::Database& db, const QDate& day) {
    std::vector<Arrival> rows;
    db.each(
        "SELECT ti.ID, ti.IsMany, ti.MinPeople, ti.MaxPeople, ti.FromDate, ti.ToDate, t.ID, t.Name, "
        "(SELECT COALESCE(SUM(b.NoAdults), 0) FROM BookingTourInstance bti JOIN Booking b ON b.ID = bti.BookingID "
        " WHERE bti.TourInstanceID = ti.ID) "
        // The return date bounds the search: the departures still to come back from a day are few,
        // while nearly every departure has left before it.
        "FROM TourInstance ti INDEXED BY TourInstance_ToDate_FromDate JOIN Tour t ON t.ID = ti.TourID "
        "WHERE ti.ToDate >= ? AND ti.FromDate < ? "
        "ORDER BY ti.FromDate DESC, ti.ToDate DESC",
        {platform::dayStart(day), platform::nextDayStart(day)}, [&rows](const platform::Row& r) {
            rows.push_back({r.integer(0), r.integer(1) != 0, r.integer(2), r.integer(3), r.dateTime(4), r.dateTime(5),
                            r.integer(6), r.text(7), r.integer(8)});
        });
    return rows;
}

}  // namespace store
