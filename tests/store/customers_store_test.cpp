#include "customers/bookings_fixture.h"
#include "store/commissions.h"
#include "store/customers.h"
#include "store/exports.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

namespace {

using test::kNow;

struct Store : test::Fixture {
    test::Bookings b{newDatabase()};
    QStringList found(const store::Customer& search) {
        QStringList names;
        for (const auto& c : store::findCustomers(ctx.db(), search)) names << c.lastName;
        names.sort();
        return names;
    }
};

TEST(CustomerStore, TheSearchFindsWhatWasTyped) {
    Store f;
    for (const char* last : {"O'Brien", "Obrien", "100%", "1000", "a_b", "axb", "back\\slash", "Smith"})
        f.b.customer(QStringLiteral("Ann"), QString::fromUtf8(last));
    f.ctx.db().run("UPDATE Customer SET City = 'Parkville' WHERE LastName = 'Smith'");
    const struct {
        const char* lastName;
        const char* city;
        QStringList expected;
    } cases[] = {
        {"'", "", {"O'Brien"}},
        {"O'B", "", {"O'Brien"}},
        {"%", "", {"100%"}},
        {"_", "", {"a_b"}},
        {"\\", "", {"back\\slash"}},
        {"obr", "", {"Obrien"}},  // case folds, and "'" is a character like any other
        {"smi", "Park", {"Smith"}},
        {"nobody", "Park", {"Smith"}},  // the boxes are joined by OR
        {"", "", {}},
    };
    for (const auto& c : cases) {
        store::Customer s;
        s.lastName = QString::fromUtf8(c.lastName);
        s.city = QString::fromUtf8(c.city);
        EXPECT_EQ(f.found(s), c.expected) << c.lastName;
    }
    store::Customer business;
    business.businessName = QStringLiteral("A");
    EXPECT_TRUE(f.found(business).isEmpty());
}

TEST(CustomerStore, TheNamesComeOnceEachInTheOrderOfTheNameIndex) {
    Store f;
    EXPECT_TRUE(store::customerNames(f.ctx.db(), 0).empty());
    // Last name, then first name, then id, byte by byte; no last name comes first.
    const struct {
        const char* first;
        const char* last;
    } stored[] = {{"Ann", "smith"}, {"Bob", "Brown"}, {"Ann", "Smith"}, {nullptr, nullptr}, {"Al", "Young"},
                  {"Ann", "Smith"}, {"Cy", "Adams"},  {"Di", ""},       {"Ed", "Moss"},     {"Ann", "smith"}};
    for (const auto& c : stored)
        f.ctx.db().run("INSERT INTO Customer (FirstName, LastName) VALUES (?, ?)",
                       {c.first ? platform::SqlValue(c.first) : platform::SqlValue(),
                        c.last ? platform::SqlValue(c.last) : platform::SqlValue()});
    for (const core::Id stretchesFrom : {0, 1000}) {  // read in stretches, and at once
        std::vector<core::Id> ids;
        for (const auto& c : store::customerNames(f.ctx.db(), stretchesFrom)) ids.push_back(c.id);
        EXPECT_EQ(ids, (std::vector<core::Id>{4, 8, 7, 2, 9, 3, 6, 5, 1, 10})) << stretchesFrom;
    }
}

TEST(CustomerStore, EveryContactColumnIsStoredAndReadBack) {
    Store f;
    store::Customer c{0,           "first",   "last",    "business", "address 1", "address 2", "city", "state",
                      "post code", "country", "work ph", "home ph",  "mobile",    "fax",       "e@x.org"};
    c.id = store::addCustomer(f.ctx.db(), c);
    EXPECT_EQ(store::customer(f.ctx.db(), c.id), c);
    c.city = QStringLiteral("elsewhere");
    c.fax.clear();
    store::updateCustomer(f.ctx.db(), c);
    EXPECT_EQ(store::customer(f.ctx.db(), c.id), c);
}

TEST(CustomerStore, DeletingACustomerTakesEverythingThatHangsOnIt) {
    Store f;
    const auto day = QDateTime(kNow.date(), QTime(9, 0));
    const core::Id gone = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Gone"));
    const core::Id kept = f.b.customer(QStringLiteral("Bob"), QStringLiteral("Kept"));
    const core::Id d = f.b.departure(day, day.addSecs(3600));
    const core::Id b1 = f.b.booking(gone, {d});
    const core::Id b2 = f.b.booking(gone, {d, d});
    const core::Id other = f.b.booking(kept, {d});
    for (const core::Id b : {b1, b2, other}) f.b.line(b, 1, 10000, 0);
    f.ctx.db().run("INSERT INTO CustomerUDFData (CustomerID, CustomerUDFID, Data) VALUES (?, 1, 'x'), (?, 1, 'y')",
                   {gone, kept});

    const auto deleted = store::deleteCustomer(f.ctx.db(), gone);
    EXPECT_EQ(deleted, (std::vector<core::Id>{b1, b2}));
    EXPECT_EQ(f.b.counts(), (std::vector<qint64>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(store::customer(f.ctx.db(), kept));
    EXPECT_EQ(store::customerBookingCount(f.ctx.db(), kept), 1);
    EXPECT_TRUE(store::deleteCustomer(f.ctx.db(), 999).empty());
}

TEST(CustomerStore, FutureAndPastBookingsByTheirDepartures) {
    Store f;
    const QDate today = kNow.date();
    const auto at = [&](int days, int hour) { return QDateTime(today.addDays(days), QTime(hour, 0)); };
    struct Case {
        const char* what;
        std::vector<std::pair<QDateTime, QDateTime>> departures;
        qint64 future, past;
    };
    // A booking of today is both: it lies before the end of today, and the dialog asks for future
    // bookings first.
    const Case cases[] = {
        {"starts today", {{at(0, 0), at(0, 17)}}, 1, 1},
        {"ends today, started before", {{at(-3, 9), at(0, 0)}}, 1, 1},
        {"starts tomorrow", {{at(1, 0), at(1, 17)}}, 1, 0},
        {"ended yesterday at 23:00", {{at(-2, 9), at(-1, 23)}}, 0, 1},
        {"one past and one future departure", {{at(-9, 9), at(-9, 17)}, {at(5, 9), at(5, 17)}}, 1, 0},
        {"no departures", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const core::Id customer = f.b.customer(QStringLiteral("A"), QString::fromUtf8(c.what));
        std::vector<core::Id> departures;
        const core::Id booking = f.b.booking(customer, {});
        for (const auto& [from, to] : c.departures)
            f.ctx.db().run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)",
                           {booking, f.b.departure(from, to)});
        EXPECT_EQ(store::futureBookingCount(f.ctx.db(), customer, today), c.future) << c.what;
        EXPECT_EQ(store::pastBookingCount(f.ctx.db(), customer, today), c.past) << c.what;
    }
}

TEST(CustomerStore, TheHistoryTakesItsDatesFromTheDepartures) {
    Store f;
    const core::Id c = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto day = QDateTime(kNow.date(), QTime(9, 0));
    const core::Id late = f.b.booking(c, {f.b.departure(day.addDays(3), day.addDays(4))});
    const core::Id early =
        f.b.booking(c, {f.b.departure(day.addDays(1), day.addDays(1)), f.b.departure(day, day.addDays(2))});
    const core::Id bare = f.b.booking(c, {});
    auto& db = f.ctx.db();
    db.run("INSERT INTO room (Name) VALUES ('Suite'), ('Attic')");
    db.run("INSERT INTO bookingroom (BookingID, roomid) VALUES (?, 1), (?, 2), (?, 1)", {late, late, early});
    db.run("INSERT INTO bookingroom (BookingID, roomid) VALUES (?, 99)", {bare});  // a unit that is gone

    const auto byTime = store::customerHistory(db, c, false);
    ASSERT_EQ(byTime.size(), 3u);
    EXPECT_EQ(byTime[0].booking, early);
    EXPECT_EQ(byTime[0].from, day);
    EXPECT_EQ(byTime[0].to, day.addDays(2));
    EXPECT_EQ(byTime[1].booking, late);
    EXPECT_EQ(byTime[2].booking, late);
    const auto byUnit = store::customerHistory(db, c, true);
    ASSERT_EQ(byUnit.size(), 3u);
    EXPECT_EQ(*byUnit[0].unit, QStringLiteral("Attic"));
    EXPECT_EQ(*byUnit[1].unit, QStringLiteral("Suite"));

    const core::Id plain = f.b.booking(c, {});
    const auto all = store::customerHistory(db, c, false);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3].booking, plain);
    EXPECT_FALSE(all[3].unit);
    EXPECT_FALSE(all[3].from.isValid());
}

TEST(CommissionStore, WhatIsStillDue) {
    Store f;
    auto& db = f.ctx.db();
    const core::Id account = store::addAccount(db, QStringLiteral("Agent"), {});
    const core::Id other = store::addAccount(db, QStringLiteral("Other"), {});
    EXPECT_EQ(store::commissionDue(db, account), core::Money{});
    db.run("INSERT INTO Booking (CommissionID, CommissionAmount) VALUES (?, 150000), (?, 50000), (?, 70000)",
           {account, account, other});
    EXPECT_EQ(store::commissionDue(db, account), core::Money::fromWhole(20));
    const core::Id paid = store::addCommissionPayment(db, {0, account, {}, core::Money::fromWhole(15), kNow, {}});
    EXPECT_EQ(store::commissionDue(db, account), core::Money::fromWhole(5));
    EXPECT_EQ(store::commissionDue(db, account, paid), core::Money::fromWhole(20));  // the payment being edited
    store::addCommissionPayment(db, {0, account, {}, core::Money::fromWhole(30), kNow, {}});
    EXPECT_EQ(store::commissionDue(db, account), core::Money{});  // never below zero
    EXPECT_EQ(store::commissionDue(db, other), core::Money::fromWhole(7));
}

// Commissions whose running sum passes 64 bits, however the rows are taken, and negative ones with
// a fraction: what is due, and the finance figures, are their exact sums.
TEST(CommissionStore, SumsPastSixtyFourBitsAreExact) {
    Store f;
    auto& db = f.ctx.db();
    const core::Id account = store::addAccount(db, QStringLiteral("Agent"), {});
    const qint64 top = std::numeric_limits<qint64>::max();
    db.run("INSERT INTO Booking (CommissionID, CommissionAmount) VALUES (?, ?), (?, ?), (?, ?), (?, -12345)",
           {account, top, account, top, account, -top, account});
    const core::Money expected = core::Money::fromUnits(top - 12345);
    EXPECT_EQ(store::commissionDue(db, account), expected);
    const auto figures = store::financeFigures(db);
    const auto agent = std::find_if(figures.accounts.begin(), figures.accounts.end(),
                                    [](const auto& a) { return a.name == QLatin1String("Agent"); });
    ASSERT_NE(agent, figures.accounts.end());
    EXPECT_EQ(agent->due, expected);
}

}  // namespace
