#include "store/departures.h"
#include "store/tours.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(const char* text) { return platform::parseStoredDateTime(QString::fromLatin1(text)); }

struct Ledger : test::Fixture {
    platform::Database& db = newDatabase();
    core::Id tour = store::addTour(db, {QStringLiteral("Harbour"), 2, 10, QStringLiteral("old"), QStringLiteral("Per Tour"),
                                        core::Money::fromWhole(40), 1},
                                   std::nullopt);
    core::Id departure(const char* from, const char* to, core::Id ofTour = 0) {
        return store::addDeparture(db, {at(from), at(to), ofTour ? ofTour : tour, QString(), 10, 2, false,
                                        QStringLiteral("Per Tour"), core::Money::fromWhole(40)});
    }
    core::Id booking(core::Id onDeparture, int adults) {
        db.run("INSERT INTO Booking (NoAdults, NoKids) VALUES (?, 5)", {adults});
        const core::Id b = db.lastInsertId();
        link(b, onDeparture);
        db.run("INSERT INTO InvoiceLine (BookingID, Quantity) VALUES (?, 1)", {b});
        return b;
    }
    void link(core::Id b, core::Id d) {
        db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {b, d});
    }
    qint64 count(const char* sql) { return db.value(platform::Sql(sql))->toInteger(); }
};

TEST(Departures, RemovingOneTakesItsBookingsWithEveryLinkAndLine) {
    Ledger f;
    const core::Id gone = f.departure("2026-12-01 09:00:00", "2026-12-02 09:00:00");
    const core::Id other = f.departure("2026-12-05 09:00:00", "2026-12-05 09:00:00");
    const core::Id both = f.booking(gone, 2);
    f.booking(gone, 3);
    f.link(both, other);
    const core::Id stays = f.booking(other, 4);
    f.db.run("INSERT INTO Customer (LastName) VALUES ('kept')");

    store::removeDeparture(f.db, gone);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 1);
    EXPECT_EQ(f.count("SELECT MIN(BookingID) FROM BookingTourInstance"), stays);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Customer"), 1);
}

TEST(Departures, AFailedRemovalLeavesEverything) {
    Ledger f;
    const core::Id gone = f.departure("2026-12-01 09:00:00", "2026-12-02 09:00:00");
    f.booking(gone, 2);
    // The last statement fails: the change rolls back as a whole.
    f.db.run("CREATE TRIGGER refuse BEFORE DELETE ON TourInstance BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_TRUE(test::endsTheRun(f, [&] { store::removeDeparture(f.db, gone); }));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 1);
}

TEST(Departures, ListedLatestFirstAndEditingTheTourReachesThemAll) {
    Ledger f;
    f.departure("2020-01-01 09:00:00", "2020-01-01 09:00:00");
    const core::Id longer = f.departure("2026-12-01 09:00:00", "2026-12-04 09:00:00");
    const core::Id shorter = f.departure("2026-12-01 09:00:00", "2026-12-02 09:00:00");
    f.booking(shorter, 2);
    const auto listed = store::departuresOf(f.db, f.tour);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].id, longer);
    EXPECT_EQ(listed[1].id, shorter);

    // One departure differs only in its notes, which are NULL.
    f.db.run("UPDATE TourInstance SET MinPeople = 4, MaxPeople = 30, Notes = NULL, UnitPrice = 125000, "
             "ChargeForEach = 'Per Person per Tour' WHERE ID = ?", {shorter});
    const store::TourValues edited{QStringLiteral("Harbour"), 4, 30, QStringLiteral("new"),
                                   QStringLiteral("Per Person per Tour"), core::Money::fromUnits(125'000), 2};
    store::updateTour(f.db, f.tour, edited);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance WHERE MinPeople = 4 AND MaxPeople = 30 AND Notes = 'new' AND "
                      "UnitPrice = 125000 AND ChargeForEach = 'Per Person per Tour'"),
              3);
    // The same values again rewrite no departure.
    store::updateTour(f.db, f.tour, edited);
    EXPECT_EQ(f.count("SELECT changes()"), 0);
}

TEST(Departures, TheCalendarsDeparturesOfADayRange) {
    Ledger f;
    const core::Id second = store::addTour(f.db, {QStringLiteral("Bay"), 1, 8, QString(), QString(), {}, 1}, std::nullopt);
    const core::Id before = f.departure("2026-12-20 09:00:00", "2026-12-29 08:00:00");  // ends on the first day
    const core::Id inside = f.departure("2026-12-30 23:00:00", "2027-01-02 09:00:00");
    f.departure("2026-12-19 09:00:00", "2026-12-28 23:59:59");  // ends before
    f.departure("2027-01-05 00:00:00", "2027-01-06 00:00:00");  // starts after the last day
    const core::Id ofSecond = f.departure("2027-01-04 23:59:59", "2027-01-09 00:00:00", second);
    f.booking(inside, 2);
    f.booking(inside, 3);
    const QDate first(2026, 12, 29), last(2027, 1, 4);

    const auto one = store::calendarDepartures(f.db, {f.tour}, first, last);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].id, before);
    EXPECT_EQ(one[0].bookings, 0);
    EXPECT_EQ(one[1].id, inside);
    EXPECT_EQ(one[1].bookings, 2);
    EXPECT_EQ(one[1].adults, 5);  // children take no seat
    EXPECT_EQ(one[1].from, QDate(2026, 12, 30));
    const auto both = store::calendarDepartures(f.db, {f.tour, second}, first, last);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[2].id, ofSecond);
    EXPECT_EQ(both[2].name, QStringLiteral("Bay"));
    EXPECT_TRUE(store::calendarDepartures(f.db, {}, first, last).empty());
}

TEST(Tours, AWizardTourKeepsItsRecurrenceAndADeletedRateIsNoneFound) {
    Ledger f;
    const store::Recurrence r{at("2026-12-29 09:30:00"), at("2027-03-29 09:30:00"), 2, 2,
                              {true, false, false, false, true, false, false}};
    const core::Id id = store::addTour(f.db, {QStringLiteral("Bay"), 1, 8, QString(), QStringLiteral("Per Tour"), {}, 99}, r);
    const auto kept = store::tourRecurrence(f.db, id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->start, r.start);
    EXPECT_EQ(kept->recurEvery, 2);
    EXPECT_EQ(kept->weekdays, r.weekdays);
    EXPECT_EQ(f.db.value("SELECT R_Pattern FROM Tour WHERE ID = ?", {id})->toText(), QStringLiteral("Week"));
    EXPECT_FALSE(store::tourRecurrence(f.db, f.tour));
    const auto t = store::tour(f.db, id);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->taxRateFound);
    EXPECT_EQ(t->values.taxRateId, 99);
    EXPECT_EQ(store::tour(f.db, f.tour)->taxRateFound, 1);
}

}  // namespace
