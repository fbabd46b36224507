#include "charges/booking_money.h"
#include "customers/bookings_fixture.h"
#include "customers/owing.h"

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

// A ledger whose sum no amount can hold is reported as an overflow, never wrapped into a figure.
TEST(Owing, ASumBeyondMoneyIsAnOverflowNotAFigure) {
    Owing f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const qint64 half = std::numeric_limits<qint64>::max() / 2 + 1;
    f.b.booking(ann, {}, half, 0);
    f.b.booking(ann, {}, half, 0);
    EXPECT_TRUE(test::endsTheRun(f, [&f, ann] { f.owed(ann); }));
    ASSERT_EQ(f.errorTexts.size(), 1u);
    EXPECT_TRUE(f.errorTexts[0].contains(QStringLiteral("Overflow"))) << f.errorTexts[0].toStdString();
}

}  // namespace
