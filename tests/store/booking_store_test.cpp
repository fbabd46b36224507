#include "store/booking_customer.h"
#include "store/like.h"
#include "store/bookings.h"
#include "store/invoice_lines.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(BookingStore, TheSeatsOfOtherBookingsAndTheRangeOfDays) {
    test::Fixture f;
    auto& db = f.newDatabase();
    db.run("INSERT INTO Tour (Name, TaxRateID) VALUES ('Harbour', 1)");
    const auto at = [](int day, int hour) { return QDateTime(QDate(2027, 1, day), QTime(hour, 0)); };
    db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (1, ?, ?, 10), (1, ?, ?, 10), "
           "(1, ?, ?, 10), (1, ?, ?, 10)",
           {at(5, 23), at(6, 9), at(6, 0), at(6, 9), at(4, 9), at(5, 9), at(5, 9), at(5, 12)});
    const auto mine = store::newBooking(db);
    db.run("UPDATE Booking SET NoAdults = 4 WHERE ID = ?", {mine});
    store::linkDeparture(db, mine, 1);
    db.run("INSERT INTO Booking (NoAdults, NoKids) VALUES (3, 5)");
    store::linkDeparture(db, db.lastInsertId(), 1);
    const auto listed = store::departuresStartingIn(db, QDate(2027, 1, 5), QDate(2027, 1, 5), mine);
    ASSERT_EQ(listed.size(), 2u);  // 23:30 on the last day yes, midnight of the next day and the day before no
    EXPECT_EQ(listed[0].id, 1);
    EXPECT_EQ(listed[0].bookedByOthers, 3);
    EXPECT_EQ(listed[1].id, 4);
    EXPECT_TRUE(store::departuresStartingIn(db, QDate(2027, 1, 6), QDate(2027, 1, 5), mine).empty());
    EXPECT_EQ(store::linkedDepartures(db, mine).at(0).bookedByOthers, 3);
}

TEST(BookingStore, TheSearchBindsAndEscapesWhatWasTyped) {
    test::Fixture f;
    auto& db = f.newDatabase();
    db.run("INSERT INTO Customer (FirstName, LastName) VALUES ('Ann', 'O''Neil'), ('Annette', 'Smith'), "
           "('Bob', '100% Tours'), ('Cy', '1000 Tours'), ('Di', 'a_b'), ('Ed', 'axb')");
    const auto names = [&](const char* first, const char* last) {
        QStringList found;
        for (const auto& c : store::searchCustomers(db, QString::fromUtf8(first), QString::fromUtf8(last)))
            found << c.lastName;
        found.sort();
        return found.join(QLatin1Char('|'));
    };
    EXPECT_EQ(names("", ""), QStringLiteral("100% Tours|1000 Tours|O'Neil|Smith|a_b|axb"));
    EXPECT_EQ(names("ann", ""), QStringLiteral("O'Neil|Smith"));
    EXPECT_EQ(names("", "O'N"), QStringLiteral("O'Neil"));
    EXPECT_EQ(names("", "0%"), QStringLiteral("100% Tours"));
    EXPECT_EQ(names("", "a_"), QStringLiteral("a_b"));
    EXPECT_EQ(names("Bob", "Smith"), QStringLiteral("100% Tours|Smith"));
    EXPECT_EQ(store::containsPattern(QStringLiteral("5%_\\")), QStringLiteral("%5\\%\\_\\\\%"));
}

TEST(BookingStore, ALineTakesTheCataloguesValuesExceptForItemsOneAndTwo) {
    test::Fixture f;
    auto& db = f.newDatabase();
    db.run("INSERT INTO Item (Name, SaleAmount, TaxRateID) VALUES ('Lunch', 125000, 2)");
    const auto lunch = db.lastInsertId();
    const auto a = store::AddNewInvoiceLineToDB(db, 7, lunch, 2, QStringLiteral("typed"), core::Money::fromWhole(1),
                                                QStringLiteral("x"), core::Percentage{});
    const auto b = store::AddNewInvoiceLineToDB(db, 7, 2, 1, QStringLiteral("Transfer"),
                                                *core::Money::fromDecimalText(u"12.5"), QStringLiteral("GST"),
                                                *core::Percentage::fromDecimalText(u"10"));
    ASSERT_TRUE(a && b);
    const auto lines = store::invoiceLines(db, 7);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, QStringLiteral("Lunch"));
    EXPECT_EQ(lines[0].amount, core::Money::fromUnits(125000));
    EXPECT_EQ(lines[0].taxRateName, QStringLiteral("Sales Tax"));
    EXPECT_EQ(lines[1].name, QStringLiteral("Transfer"));
    EXPECT_EQ(lines[1].taxRatePercentage.decimalText(), QStringLiteral("10"));
    EXPECT_EQ(store::AddNewInvoiceLineToDB(db, 7, 999, 1, {}, {}, {}, {}), std::nullopt);
    // Ids beyond 16 bits pass.
    db.run("INSERT INTO InvoiceLine (ID, BookingID) VALUES (40000, 7)");
    EXPECT_GT(*store::AddNewInvoiceLineToDB(db, 7, 2, 1, {}, {}, {}, {}), 40000);
}

}  // namespace
