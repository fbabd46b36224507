#include "charges/booking_money.h"
#include "customers/bookings_fixture.h"
#include "charges/booking_totals.h"
#include "customers/owing.h"
#include "documents/booking_tags.h"
#include "documents/manifest_tags.h"
#include "errors/guard.h"
#include "reports/chart_data.h"
#include "store/exports.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using core::Money;

struct Owing : test::Fixture {
    test::Bookings b{newDatabase()};
    Money owed(core::Id customer) { return customers::amountsOwed(ctx).of(customer); }
};

// What the booking money rule says one booking owes.
Money rule(const std::vector<charges::LineMoney>& lines, qint64 tip, qint64 paid,
           std::optional<core::Percentage> tax2 = {}) {
    return charges::bookingMoney(lines, Money::fromUnits(tip), Money::fromUnits(paid), tax2, 2).balanceDue;
}

TEST(Owing, EachBookingFollowsTheMoneyRuleAndTheBookingsNet) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const core::Id bob = f.b.customer(QStringLiteral("Bob"), QStringLiteral("Ito"));
    const core::Id none = f.b.customer(QStringLiteral("Cy"), QStringLiteral("Bare"));
    // The worked example: 3 × 0.3333 at 7.5 % owes 1.08, not 1.07.
    const core::Id example = f.b.booking(ann, {});
    f.b.line(example, 3, 3333, 7.5);
    // Two lines, a tip and part payment.
    const core::Id second = f.b.booking(ann, {}, 20000, 100000);
    f.b.line(second, 2, 450000, 10);
    f.b.line(second, 1, 125000, 0);
    // Bob overpaid one booking by 10 and underpaid the other by 30: he owes 20.
    const core::Id over = f.b.booking(bob, {}, 0, 1100000);
    f.b.line(over, 1, 1000000, 0);
    const core::Id under = f.b.booking(bob, {}, 0, 700000);
    f.b.line(under, 1, 1000000, 0);
    f.b.booking(0, {}, 0, 0);  // a booking without a customer
    f.b.line(f.ctx.db().lastInsertId(), 1, 990000, 0);

    const Money annOwes = rule({{3, Money::fromUnits(3333), *core::Percentage::fromDecimalText(u"7.5")}}, 0, 0) +
                          rule({{2, Money::fromUnits(450000), *core::Percentage::fromDecimalText(u"10")},
                                {1, Money::fromUnits(125000), {}}},
                               20000, 100000);
    EXPECT_EQ(annOwes, Money::fromUnits(10800 + 1135000 - 100000));
    EXPECT_EQ(f.owed(ann), annOwes);
    EXPECT_EQ(f.owed(bob), Money::fromWhole(20));
    EXPECT_EQ(f.owed(none), Money{});
}

TEST(Owing, LinesOnBothSidesOfTheSplitAndUncommittedChangesCount) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Three lines of one booking: the line scan is split in two halves at line 1, so the
    // booking's lines are summed in both.
    const core::Id booking = f.b.booking(ann, {});
    for (int i = 0; i < 3; ++i) f.b.line(booking, 1, 100000, 10);
    EXPECT_EQ(f.owed(ann), Money::fromWhole(33));
    platform::Transaction change(f.ctx.db());
    f.b.line(booking, 1, 100000, 0);
    EXPECT_EQ(f.owed(ann), Money::fromWhole(43));
}

TEST(Owing, TheSecondTaxComesFromRowThreeWhileItIsOn) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    f.b.line(f.b.booking(ann, {}, 50000, 0), 1, 1000000, 10);
    f.ctx.db().run("UPDATE TaxRate SET Percentage = 5 WHERE ID = 3");
    EXPECT_EQ(f.owed(ann), Money::fromWhole(115));  // 100 + 10 + 5 tip; the second tax is off
    f.settings.set(core::setting::EnabledSalesTax2, true);
    EXPECT_EQ(f.owed(ann), Money::fromWhole(120));
    f.ctx.db().run("DELETE FROM TaxRate WHERE ID = 3");
    EXPECT_EQ(f.owed(ann), Money::fromWhole(115));
}

// A ledger whose sum no amount can hold is refused with a plain message, never wrapped into a
// figure, and the run goes on.
TEST(Owing, ASumBeyondMoneyIsRefusedInPlainWords) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const qint64 half = std::numeric_limits<qint64>::max() / 2 + 100;  // whole cents
    f.b.booking(ann, {}, half, 0);
    f.b.booking(ann, {}, half, 0);
    errors::guarded([&f, ann] { f.owed(ann); });
    EXPECT_FALSE(f.ended);
    ASSERT_EQ(f.errorTexts.size(), 1u);
    EXPECT_TRUE(f.errorTexts[0].startsWith(QStringLiteral("A sum of amounts is too large to be shown: it passes "
                                                          "922,337,203,685,477")))
        << f.errorTexts[0].toStdString();
}

// The largest bookings that the bounds allow: lines of the largest quantity at the largest price
// that cancel out, whose running sum passes what `Money` holds, and figures at the bound. Every
// read of a booking and of the whole ledger sums them without overflow.
TEST(Owing, TheLargestBookingsSumOnEveryReadWithoutOverflow) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const core::Id day = f.b.departure(QDateTime(QDate(2027, 1, 1), QTime(9, 0)), QDateTime(QDate(2027, 1, 1), QTime(17, 0)));
    const qint64 price = charges::kLargestBookingFigure.units();
    std::vector<core::Id> bookings;
    for (const int lines : {301, 60}) {
        // 90,000,000.00 of lines and a tip of 9,999,999.99: a total at the bound.
        const core::Id b = f.b.booking(ann, {day}, 99'999'999'900, 0);
        platform::Transaction change(f.ctx.db());
        for (int i = 0; i < lines; ++i) f.b.line(b, 32767, price, 0);
        for (int i = 0; i < lines; ++i) f.b.line(b, -32767, price, 0);
        f.b.line(b, 1, 900'000'000'000, 0);
        change.commit();
        bookings.push_back(b);
    }
    const Money most = charges::kLargestBookingFigure;
    const QString mostText = QStringLiteral("$99,999,999.99");
    for (const core::Id b : bookings) {
        const auto money = charges::CalcTotal(f.ctx, b);
        EXPECT_EQ(money.subTotal, Money::fromWhole(90'000'000));
        EXPECT_EQ(money.totalPayable, most);
        EXPECT_EQ(money.balanceDue, most);
        const auto fill = documents::bookingFill(f.ctx, b);
        EXPECT_EQ(fill.values.at("<totalpayable>"), mostText);
        EXPECT_EQ(fill.values.at("<balancedue>"), mostText);
    }
    EXPECT_EQ(f.owed(ann), most + most);
    const auto manifest = documents::manifestFill(f.ctx, day);
    ASSERT_EQ(manifest.blocks.at(0).rows.size(), 2u);
    for (const auto& row : manifest.blocks[0].rows) EXPECT_EQ(row.at("<amounttopay>"), mostText);
    EXPECT_EQ(store::financeFigures(f.ctx.db()).reservations, Money::fromWhole(180'000'000));
    const auto revenue = reports::chartRows(f.ctx, reports::Graph::RevenueByWeek, QDate(2027, 1, 1), std::nullopt);
    EXPECT_EQ(reports::valueText(f.regional, reports::Graph::RevenueByWeek, revenue.at(0)), QStringLiteral("$180,000,000.00"));
    EXPECT_FALSE(f.ended);
    EXPECT_TRUE(f.errorTexts.empty());
}

// A payment stored with more decimals than the currency's, by another program, is read by the
// money rule everywhere: 33.335 is 33.34 paid, and 66.66 owed on every screen and document.
TEST(Owing, AStoredAmountWithFourDecimalsIsReadAlikeEverywhere) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const core::Id day = f.b.departure(QDateTime(QDate(2027, 1, 1), QTime(9, 0)), QDateTime(QDate(2027, 1, 1), QTime(17, 0)));
    const core::Id b = f.b.booking(ann, {day}, 0, 333350);
    f.b.line(b, 1, 1000000, 0);
    const Money owed = Money::fromUnits(666600);
    EXPECT_EQ(charges::CalcTotal(f.ctx, b).balanceDue, owed);
    EXPECT_EQ(f.owed(ann), owed);
    EXPECT_EQ(documents::bookingFill(f.ctx, b).values.at("<balancedue>"), QStringLiteral("$66.66"));
    EXPECT_EQ(documents::manifestFill(f.ctx, day).blocks.at(0).rows.at(0).at("<amounttopay>"), QStringLiteral("$66.66"));
}

}  // namespace
