#include "invariants.h"

#include "store/tours.h"
#include "tours/recurrence.h"

#include <utility>
#include <vector>

namespace drivers {

QStringList brokenInvariants(platform::Database& db, bool wholeFile) {
    QStringList broken;
    QStringList integrity{QStringLiteral("ok")};
    if (wholeFile) {
        integrity.clear();
        db.each("PRAGMA integrity_check", {}, [&](const platform::Row& r) { integrity << r.text(0); });
    }
    if (integrity != QStringList{QStringLiteral("ok")})
        broken << QStringLiteral("integrity check: ") + integrity.join(QStringLiteral("; "));
    const std::pair<const char*, platform::Sql> rules[] = {
        {"invoice lines without their booking (booking, line)",
         "SELECT BookingID, ID FROM InvoiceLine WHERE BookingID NOT IN (SELECT ID FROM Booking)"},
        {"links without their booking (booking, departure)",
         "SELECT BookingID, TourInstanceID FROM BookingTourInstance WHERE BookingID NOT IN (SELECT ID FROM Booking)"},
        {"links without their departure (booking, departure)",
         "SELECT BookingID, TourInstanceID FROM BookingTourInstance "
         "WHERE TourInstanceID NOT IN (SELECT ID FROM TourInstance)"},
    };
    for (const auto& [name, sql] : rules) {
        QStringList rows;
        db.each(sql, {}, [&](const platform::Row& r) { rows << QStringLiteral("(%1, %2)").arg(r.integer(0)).arg(r.integer(1)); });
        if (!rows.isEmpty())
            broken << QStringLiteral("%1 %2: %3")
                          .arg(rows.size())
                          .arg(QString::fromLatin1(name), rows.mid(0, 5).join(QStringLiteral(" ")));
    }
    return broken;
}

QStringList partialGenerations(platform::Database& db) {
    std::vector<std::pair<core::Id, qint64>> tours;
    db.each("SELECT t.ID, (SELECT COUNT(*) FROM TourInstance ti WHERE ti.TourID = t.ID) FROM Tour t", {},
            [&](const platform::Row& r) { tours.emplace_back(r.integer(0), r.integer(1)); });
    QStringList partial;
    for (const auto& [tour, count] : tours) {
        const auto recurrence = store::tourRecurrence(db, tour);
        const qint64 expected =
            recurrence ? static_cast<qint64>(tours::weeklyDepartures(*recurrence).size()) : qint64{0};
        if (count != expected)
            partial << QStringLiteral("tour %1 has %2 departures of its %3").arg(tour).arg(count).arg(expected);
    }
    return partial;
}

}  // namespace drivers
