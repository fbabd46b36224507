#include "store/reports.h"

namespace store {

using platform::Row;

namespace {

// The day of a stored date and time, read from its leading "YYYY-MM-DD".
QDate storedDay(const Row& r, int column) {
    const QString text = r.text(column);
    if (text.size() < 10) return {};
    const auto digits = [&text](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            const QChar c = text[i];
            if (!c.isDigit()) return -1;
            v = v * 10 + c.digitValue();
        }
        return v;
    };
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 0 || m < 0 || d < 0) return {};
    return QDate(y, m, d);
}

}  // namespace

std::vector<BookedDay> bookedDays(platform::Database& db, std::optional<QDate> first, std::optional<QDate> end) {
    std::vector<BookedDay> days;
    const QString from = first ? platform::dayStart(*first) : QString();
    const QString to = end ? platform::dayStart(*end) : QStringLiteral("9999");
    // Grouped by start in the order of the start's index, so that no sort is needed; starts of
    // one day follow one another and are added together here.
    db.each("SELECT ti.FromDate, COUNT(*), SUM(b.NoAdults) FROM TourInstance ti INDEXED BY TourInstance_FromDate "
            "JOIN BookingTourInstance bti ON bti.TourInstanceID = ti.ID JOIN Booking b ON b.ID = bti.BookingID "
            "WHERE ti.FromDate >= ? AND ti.FromDate < ? GROUP BY ti.FromDate",
            {from, to}, [&days](const Row& r) {
                const QDate day = storedDay(r, 0);
                if (!day.isValid()) return;
                if (days.empty() || days.back().day != day) days.push_back({day, 0, 0});
                days.back().departures += r.integer(1);
                days.back().guests += r.integer(2);
            });
    return days;
}

std::optional<qint64> capacityOn(platform::Database& db, const QDate& day) {
    const auto sum = db.value("SELECT SUM(MaxPeople) FROM TourInstance WHERE FromDate >= ? AND FromDate < ?",
                              {platform::dayStart(day), platform::nextDayStart(day)});
    if (!sum || sum->isNull()) return std::nullopt;
    return sum->toInteger();
}

std::optional<RecurringCustomer> mostRecurringCustomer(platform::Database& db) {
    std::optional<RecurringCustomer> found;
    db.each("SELECT c.ID, c.FirstName, c.LastName FROM Customer c JOIN "
            "(SELECT CustomerID, COUNT(*) AS n FROM Booking GROUP BY CustomerID) b ON b.CustomerID = c.ID "
            "ORDER BY b.n DESC, c.ID LIMIT 1",
            {}, [&found](const Row& r) { found = RecurringCustomer{r.integer(0), r.text(1), r.text(2)}; });
    return found;
}

qint64 bookingCount(platform::Database& db) {
    const auto n = db.value("SELECT COUNT(*) FROM Booking");
    return n ? n->toInteger() : 0;
}

std::vector<TourEntry> toursByName(platform::Database& db) {
    std::vector<TourEntry> tours;
    db.each("SELECT ID, Name FROM Tour ORDER BY Name, ID", {},
            [&tours](const Row& r) { tours.push_back({r.integer(0), r.text(1)}); });
    return tours;
}

void eachRevenueLine(platform::Database& db, const QDate& first, const QDate& end, std::optional<Id> tour,
                     const std::function<void(const RevenueLine&)>& perLine) {
    RevenueLine line;
    db.each("WITH booked AS (SELECT bti.BookingID AS id, MIN(ti.FromDate) AS start "
            "FROM TourInstance ti JOIN BookingTourInstance bti ON bti.TourInstanceID = ti.ID "
            "JOIN Booking b ON b.ID = bti.BookingID "
            "WHERE ti.FromDate >= ? AND ti.FromDate < ? AND (? IS NULL OR ti.TourID = ?) GROUP BY bti.BookingID) "
            "SELECT booked.id, booked.start, il.ID, il.Quantity, il.Amount FROM booked "
            "LEFT JOIN InvoiceLine il ON il.BookingID = booked.id ORDER BY booked.id, il.ID",
            {platform::dayStart(first), platform::dayStart(end), tour, tour}, [&](const Row& r) {
                line.booking = r.integer(0);
                line.firstDay = storedDay(r, 1);
                line.hasLine = !r.isNull(2);
                line.quantity = r.integer(3);
                line.amount = core::Money::fromUnits(r.integer(4));
                perLine(line);
            });
}

}  // namespace store
