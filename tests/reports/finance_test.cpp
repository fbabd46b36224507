#include "reports/finance_summary.h"
#include "support/fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Finance : test::Fixture {
    platform::Database& db = newDatabase();

    core::Id booking(core::Id account = 1, qint64 commission = 0) {
        db.run("INSERT INTO Booking (CustomerID, CommissionID, CommissionAmount) VALUES (1, ?, ?)",
               {account, commission});
        return db.lastInsertId();
    }
    void line(core::Id booking, core::Id item, qint64 quantity, qint64 amount, const platform::SqlValue& tax,
              double percentage) {
        db.run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Amount, TaxRateName, TaxRatePercentage) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               {booking, item, quantity, amount, tax, percentage});
    }
    QStringList shown() {
        QStringList lines;
        modal.expect(QStringLiteral("frmFinanceSummary"), [&](QDialog& d) {
            auto& summary = dynamic_cast<reports::FinanceSummary&>(d);
            for (int i = 0; i < summary.List1->count(); ++i) lines << summary.List1->item(i)->text();
            EXPECT_EQ(summary.windowTitle(), QStringLiteral("Finance Summary"));
            QTest::keyClick(summary.List1, Qt::Key_Return);  // Enter closes it
            EXPECT_FALSE(summary.isVisible());
            return summary.result();
        });
        reports::showFinanceSummary(ui, nullptr);
        EXPECT_TRUE(modal.done());
        return lines;
    }
};

TEST(Finance, AnEmptyLedgerListsZeroesForEveryItemAndAccount) {
    Finance f;
    EXPECT_EQ(f.shown(), (QStringList{QStringLiteral("Reservations - $0.00"), QStringLiteral("Other sales - $0.00"),
                                      QStringLiteral("No Commission (Commission Due) - $0.00"),
                                      QStringLiteral("No Commission (Commission Payment) - $0.00")}));
}

TEST(Finance, SumsAreExactByTaxNameItemAndAccountOverLinesOfExistingBookings) {
    Finance f;
    f.db.run("INSERT INTO Item (ID, Name) VALUES (10, 'T-shirt'), (11, 'Hat'), (12, 'Gone')");
    f.db.run("INSERT INTO Commission (ID, Name) VALUES (5, 'Agent')");
    const core::Id a = f.booking(5, 150000);
    const core::Id b = f.booking(5, 25000);
    f.line(a, 1, 3, 99900, QStringLiteral("GST"), 10);           // 29.97, tax 2.997
    f.line(a, 1, 1, 1000000, QStringLiteral("VAT"), 20);         // 100, tax 20
    f.line(b, 10, 2, 125000, QStringLiteral("GST"), 10);         // 25, tax 2.5
    f.line(b, 2, 1, 33333, QStringLiteral("Zero"), 0);           // 3.3333, a name of no tax
    f.line(b, 2, 1, 50000, platform::SqlValue(), 50);            // no tax name: never listed
    f.line(b, 2, 1, 50000, QString(), 50);                       // a blank one neither
    f.line(b, 12, 1, 70000, QStringLiteral("VAT"), 20);          // an item removed below: 7, tax 1.4
    f.db.run("DELETE FROM Item WHERE ID = 12");
    const core::Id cancelled = f.booking(5, 990000);
    f.line(cancelled, 1, 1, 5000000, QStringLiteral("GST"), 10);
    f.line(cancelled, 11, 4, 5000000, QStringLiteral("VAT"), 10);
    f.db.run("DELETE FROM Booking WHERE ID = ?", {cancelled});
    f.db.run("INSERT INTO CommissionPayment (CommissionID, Amount) VALUES (5, 100000), (5, 5000), (9, 70000)");

    const store::FinanceFigures figures = store::financeFigures(f.db);
    EXPECT_EQ(figures.reservations, core::Money::fromUnits(299700 + 1000000));
    EXPECT_EQ(figures.otherSales, core::Money::fromUnits(33333 + 100000));
    ASSERT_EQ(figures.taxes.size(), 3u);
    EXPECT_EQ(figures.taxes[0].amount, core::Money::fromUnits(29970 + 25000));  // GST, 2.997 + 2.5
    EXPECT_EQ(figures.taxes[1].amount, core::Money::fromUnits(200000 + 14000));  // VAT
    EXPECT_EQ(figures.taxes[2].amount, core::Money{});                            // Zero

    EXPECT_EQ(f.shown(), (QStringList{
                             QStringLiteral("Reservations - $129.97"),
                             QStringLiteral("Other sales - $13.33"),
                             QStringLiteral("GST (Sales Tax) - $5.50"),
                             QStringLiteral("VAT (Sales Tax) - $21.40"),
                             QStringLiteral("Zero (Sales Tax) - $0.00"),
                             QStringLiteral("Hat - $0.00"),
                             QStringLiteral("T-shirt - $25.00"),
                             QStringLiteral("Agent (Commission Due) - $17.50"),
                             QStringLiteral("Agent (Commission Payment) - $10.50"),
                             QStringLiteral("No Commission (Commission Due) - $0.00"),
                             QStringLiteral("No Commission (Commission Payment) - $0.00"),
                         }));
}

TEST(Finance, EveryLineCountsOnceWhereverTheLinesAreSplitAndUncommittedOnesToo) {
    // Amounts of 1, 2, 4, ... units: a line missed or counted twice shows in the sum.
    for (int count = 1; count <= 5; ++count) {
        Finance f;
        const core::Id b = f.booking();
        for (int i = 0; i < count; ++i) f.line(b, 1, 1, qint64{1} << i, QStringLiteral("GST"), 100);
        const qint64 all = (qint64{1} << count) - 1;
        const store::FinanceFigures figures = store::financeFigures(f.db);
        EXPECT_EQ(figures.reservations, core::Money::fromUnits(all)) << count;
        ASSERT_EQ(figures.taxes.size(), 1u) << count;
        EXPECT_EQ(figures.taxes[0].amount, core::Money::fromUnits(all)) << count;

        platform::Transaction change(f.db);
        f.line(b, 1, 1, qint64{1} << count, QStringLiteral("GST"), 0);
        EXPECT_EQ(store::financeFigures(f.db).reservations, core::Money::fromUnits(2 * all + 1)) << count;
    }
}

// The window opens with the lines built before the reading that failed.
TEST(Finance, AFailedReadingIsToldAndTheLinesBeforeItAreListed) {
    const struct {
        const char* dropped;  // a statement that drops a table
        QStringList lines;
    } cases[] = {
        {"DROP TABLE CommissionPayment", {QStringLiteral("Reservations - $0.00"), QStringLiteral("Other sales - $0.00"),
                               QStringLiteral("GST (Sales Tax) - $1.00"), QStringLiteral("Hat - $0.00")}},
        {"DROP TABLE Commission", {QStringLiteral("Reservations - $0.00"), QStringLiteral("Other sales - $0.00"),
                        QStringLiteral("GST (Sales Tax) - $1.00"), QStringLiteral("Hat - $0.00")}},
        {"DROP TABLE Item", {}},
        {"DROP TABLE InvoiceLine", {}},
    };
    for (const auto& c : cases) {
        Finance f;
        f.db.run("INSERT INTO Item (ID, Name) VALUES (10, 'Hat')");
        f.line(f.booking(), 5, 1, 100000, QStringLiteral("GST"), 10);
        f.db.run(platform::Sql(c.dropped));
        f.prompts.expect(QStringLiteral("Form_Load_Error: "));
        EXPECT_EQ(f.shown(), c.lines) << c.dropped;
        EXPECT_TRUE(f.prompts.done());
    }
}

TEST(Finance, NamesAreInOrderWhateverTheirCapitals) {
    Finance f;
    f.db.run("INSERT INTO Item (ID, Name) VALUES (10, 'hat'), (11, 'Guide'), (12, 'Álbum'), (13, 'Zebra')");
    f.db.run("INSERT INTO Commission (ID, Name) VALUES (5, 'bay agent'), (6, 'Agent')");
    const core::Id b = f.booking();
    f.line(b, 2, 1, 10000, QStringLiteral("VAT"), 0);
    f.line(b, 2, 1, 10000, QStringLiteral("gst"), 0);
    f.line(b, 2, 1, 10000, QStringLiteral("GST"), 0);
    QStringList names;
    for (const QString& line : f.shown()) names << line.section(QStringLiteral(" - "), 0, 0);
    EXPECT_EQ(names, (QStringList{"Reservations", "Other sales", "GST (Sales Tax)", "gst (Sales Tax)",
                                  "VAT (Sales Tax)", "Álbum", "Guide", "hat", "Zebra", "Agent (Commission Due)",
                                  "Agent (Commission Payment)", "bay agent (Commission Due)",
                                  "bay agent (Commission Payment)", "No Commission (Commission Due)",
                                  "No Commission (Commission Payment)"}));
}

}  // namespace
