#include "charges/booking_money.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

using charges::bookingMoney;
using charges::LineMoney;
using core::Money;
using core::Percentage;

Money m(const char* text) { return *Money::fromDecimalText(QString::fromLatin1(text)); }
Percentage p(const char* text) { return *Percentage::fromDecimalText(QString::fromLatin1(text)); }
LineMoney line(qint64 quantity, const char* amount, const char* percentage) { return {quantity, m(amount), p(percentage)}; }

struct Case {
    const char* what;
    std::vector<LineMoney> lines;
    const char* tip;
    const char* payments;
    std::optional<const char*> secondTax;
    int decimals;
    const char* subTotal;
    const char* tax;
    const char* tax2;
    const char* total;
    const char* balance;
};

TEST(BookingMoney, OneRuleForEveryScreen) {
    const std::vector<Case> cases = {
        {"the payment step's worked example", {line(3, "0.3333", "7.5")}, "0", "0", std::nullopt, 2,
         "1.00", "0.08", "0", "1.08", "1.08"},
        {"second tax from the sub-total alone", {line(1, "100", "10")}, "0", "0", "5", 2, "100", "10", "5", "115", "115"},
        {"second tax switched off", {line(1, "100", "10")}, "0", "0", std::nullopt, 2, "100", "10", "0", "110", "110"},
        {"a zero percentage carries no tax", {line(2, "12.50", "0")}, "0", "0", std::nullopt, 2, "25", "0", "0", "25", "25"},
        {"a negative percentage carries no tax", {line(2, "12.50", "-5")}, "0", "0", std::nullopt, 2, "25", "0", "0", "25", "25"},
        {"tip and payments", {line(1, "99.99", "10")}, "5", "50", std::nullopt, 2, "99.99", "10.00", "0", "114.99", "64.99"},
        {"a second percentage of 0 adds nothing", {line(1, "100", "0")}, "0", "0", "0", 2, "100", "0", "0", "100", "100"},
        {"a credit line", {line(1, "100", "10"), line(1, "-20", "10")}, "0", "0", std::nullopt, 2, "80", "8", "0", "88", "88"},
        {"no lines", {}, "0", "0", "5", 2, "0", "0", "0", "0", "0"},
        {"overpaid", {line(1, "10", "0")}, "0", "12", std::nullopt, 2, "10", "0", "0", "10", "-2"},
        // The totals from the database follow the same rule: its worked example gives 1.08 too.
        {"the stored totals' worked example", {line(3, "0.3333", "7.5")}, "0", "0", std::nullopt, 2, "1.00", "0.08", "0",
         "1.08", "1.08"},
        {"no lines, a stored tip and payments", {}, "5", "2", std::nullopt, 2, "0", "0", "0", "5", "3"},
        {"second tax on with a tip", {line(1, "100", "10")}, "2.5", "0", "5", 2, "100", "10", "5", "117.5", "117.5"},
        {"three decimals", {line(3, "0.3333", "7.5")}, "0", "0", std::nullopt, 3, "1.000", "0.075", "0", "1.075", "1.075"},
    };
    for (const auto& c : cases) {
        const auto r = bookingMoney(c.lines, m(c.tip), m(c.payments),
                                    c.secondTax ? std::optional(p(*c.secondTax)) : std::nullopt, c.decimals);
        EXPECT_EQ(r.subTotal, m(c.subTotal)) << c.what;
        EXPECT_EQ(r.tax, m(c.tax)) << c.what;
        EXPECT_EQ(r.tax2, m(c.tax2)) << c.what;
        EXPECT_EQ(r.totalPayable, m(c.total)) << c.what;
        EXPECT_EQ(r.balanceDue, m(c.balance)) << c.what;
    }
}

TEST(BookingMoney, ManyLinesInTwoAndThreeDecimalCurrencies) {
    std::vector<LineMoney> lines;
    for (int i = 0; i < 1000; ++i) lines.push_back(line(1, "0.1115", "7.25"));
    // Sub-total 111.5 exactly; each unit tax 0.0080838 rounds to 0.0081, 1000 of them 8.1.
    const auto two = bookingMoney(lines, {}, {}, p("0.5"), 2);
    EXPECT_EQ(two.subTotal, m("111.50"));
    EXPECT_EQ(two.tax, m("8.10"));
    EXPECT_EQ(two.tax2, m("0.56"));  // 0.5575 rounds once, half away from zero
    EXPECT_EQ(two.totalPayable, m("120.16"));
    const auto three = bookingMoney(lines, {}, {}, p("0.5"), 3);
    EXPECT_EQ(three.tax2, m("0.558"));
    EXPECT_EQ(three.totalPayable, m("120.158"));
    // A value that double rounding would carry up: 0.99 × 0.5 % = 0.00495.
    EXPECT_EQ(bookingMoney({line(1, "0.99", "0")}, {}, {}, p("0.5"), 2).tax2, m("0"));
}

}  // namespace

namespace {

TEST(BookingMoney, TheCommissionIsRoundedOnce) {
    struct CommissionCase {
        const char* total;
        const char* percentage;
        int decimals;
        const char* commission;
    };
    const CommissionCase cases[] = {
        {"0.99", "0.5", 2, "0"},        // 0.00495: one rounding gives nothing
        {"250", "10", 2, "25"},
        {"0.01", "50", 2, "0.01"},      // 0.005: a half away from zero
        {"-0.01", "50", 2, "-0.01"},
        {"1", "0.05", 3, "0.001"},      // 0.0005 in a three-decimal currency
        {"99999999.99", "999.99", 2, "999989999.90"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(charges::commission(m(c.total), p(c.percentage), c.decimals), m(c.commission))
            << c.total << " at " << c.percentage;
}

}  // namespace
