#include "store/reports.h"

#include "store/by_id.h"

#include <algorithm>
#include <unordered_map>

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

namespace {

// The yyyymmdd of a start whose first ten characters are "YYYY?MM?DD" (ASCII digits, each
// separator one ASCII character); none for any other text.
std::optional<qint32> plainDayKey(QByteArrayView text) {
    if (text.size() < 10) return std::nullopt;
    const auto digit = [&text](int i) {
        const char c = text[i];
        return c >= '0' && c <= '9' ? c - '0' : -1;
    };
    const auto separator = [&text](int i) {
        const auto c = static_cast<unsigned char>(text[i]);
        return c > 0 && c < 0x80;  // one character of one byte
    };
    qint32 key = 0;
    for (const int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        const int d = digit(i);
        if (d < 0) return std::nullopt;
        key = key * 10 + d;
    }
    if (!separator(4) || !separator(7)) return std::nullopt;
    return key;
}

// The yyyymmdd of the start of departure `id` as SQLite reads its parts.
qint32 otherDayKey(platform::Database& db, core::Id id) {
    const auto key = db.value("SELECT CAST(substr(FromDate, 1, 4) AS INTEGER) * 10000 + CAST(substr(FromDate, 6, 2) "
                              "AS INTEGER) * 100 + CAST(substr(FromDate, 9, 2) AS INTEGER) FROM TourInstance WHERE ID = ?",
                              {id});
    return key ? static_cast<qint32>(key->toInteger()) : -1;
}

// Every day of the ledger: the departures, the links and the bookings each read once in the
// order they are stored and joined here, which is several times cheaper than a join of the three
// tables over every link.
std::vector<BookedDay> everyBookedDay(platform::Database& db) {
    // The bookings' guests and the departures' days are read aside, each on a connection of its
    // own, while this one reads the links.
    platform::ReadAside<ById<qint64>> guestsAside(db, [](platform::Database& reader) {
        ById<qint64> guests;
        reader.each("SELECT ID, NoAdults FROM Booking", {},
                    [&guests](const Row& r) { guests.put(r.integer(0), r.integer(1)); });
        return guests;
    });
    // The day of each departure as yyyymmdd, from its leading "YYYY-MM-DD" read as SQLite reads
    // CAST(substr(...) AS INTEGER) of each part. Stored starts are in that form and are read here
    // from their bytes; any other start is read by SQLite itself.
    platform::ReadAside<ById<qint32>> daysAside(db, [](platform::Database& reader) {
        ById<qint32> dayOf;
        reader.each("SELECT ID, FromDate FROM TourInstance WHERE FromDate IS NOT NULL", {},
                    [&reader, &dayOf](const Row& r) {
                        const core::Id id = r.integer(0);
                        const auto key = plainDayKey(r.utf8(1));
                        dayOf.put(id, key ? *key : otherDayKey(reader, id));
                    });
        return dayOf;
    });
    std::vector<std::pair<core::Id, core::Id>> links;
    db.each("SELECT BookingID, TourInstanceID FROM BookingTourInstance", {},
            [&links](const Row& r) { links.emplace_back(r.integer(0), r.integer(1)); });
    const ById<qint64> guests = guestsAside.wait();
    const ById<qint32> dayOf = daysAside.wait();
    std::unordered_map<qint32, BookedDay> byDay;
    for (const auto& [booking, departure] : links) {
        const qint64 g = guests.at(booking);
        const qint32 day = dayOf.at(departure);
        if (g < 0 || day < 0) continue;  // a link whose booking or departure is gone
        auto& d = byDay[day];
        ++d.departures;
        d.guests += g;
    }
    std::vector<BookedDay> days;
    days.reserve(byDay.size());
    for (auto& [key, d] : byDay) {
        d.day = QDate(key / 10000, key / 100 % 100, key % 100);
        if (d.day.isValid()) days.push_back(d);
    }
    std::sort(days.begin(), days.end(), [](const BookedDay& a, const BookedDay& b) { return a.day < b.day; });
    return days;
}

}  // namespace

std::vector<BookedDay> bookedDays(platform::Database& db, std::optional<QDate> first, std::optional<QDate> end) {
    if (!first && !end) return everyBookedDay(db);
    std::vector<BookedDay> days;
    const QString from = first ? platform::dayStart(*first) : QString();
    const QString to = end ? platform::dayStart(*end) : QStringLiteral("9999");
    // Grouped by start in the order of the start's index, so that no sort is needed; starts of
    // one day follow one another and are added together here. Only the links are counted: the
    // booking of each is looked up for its being there, and no column of it is read.
    db.each("SELECT ti.FromDate, COUNT(*) FROM TourInstance ti INDEXED BY TourInstance_FromDate "
            "JOIN BookingTourInstance bti ON bti.TourInstanceID = ti.ID "
            "WHERE ti.FromDate >= ? AND ti.FromDate < ? AND EXISTS (SELECT 1 FROM Booking b WHERE b.ID = bti.BookingID) "
            "GROUP BY ti.FromDate",
            {from, to}, [&days](const Row& r) {
                const QDate day = storedDay(r, 0);
                if (!day.isValid()) return;
                if (days.empty() || days.back().day != day) days.push_back({day, 0, 0});
                days.back().departures += r.integer(1);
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
    // The bookings' customers in the order of their index, counted run by run: a pass over the
    // index alone, with no grouping and no join for every customer.
    std::vector<std::pair<qint64, Id>> counts;  // minus the count, the customer
    db.each("SELECT CustomerID FROM Booking INDEXED BY Booking_CustomerID WHERE CustomerID > 0 ORDER BY CustomerID", {},
            [&counts](const Row& r) {
                const Id customer = r.integer(0);
                if (counts.empty() || counts.back().second != customer) counts.emplace_back(0, customer);
                --counts.back().first;
            });
    std::sort(counts.begin(), counts.end());
    std::optional<RecurringCustomer> found;
    // The first that is still stored, most bookings first, then the lowest id.
    for (const auto& [negativeCount, customer] : counts) {
        db.each("SELECT ID, COALESCE(FirstName, ''), COALESCE(LastName, '') FROM Customer WHERE ID = ?", {customer},
                [&found](const Row& r) { found = RecurringCustomer{r.integer(0), r.text(1), r.text(2)}; });
        if (found) break;
    }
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
