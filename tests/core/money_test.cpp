#include "core/money.h"
#include "core/regional.h"
#include "errors/trap.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

using core::Money;
using core::Percentage;

Money m(const char* text) { return *Money::fromDecimalText(QString::fromLatin1(text)); }
Percentage p(const char* text) { return *Percentage::fromDecimalText(QString::fromLatin1(text)); }

TEST(Money, DecimalTextRoundTrips) {
    struct Case {
        const char* text;
        qint64 units;
        const char* back;
    };
    for (const Case& c : {Case{"12.5", 125000, "12.5000"}, Case{"-0.0001", -1, "-0.0001"}, Case{"0", 0, "0.0000"},
                          Case{"1.00005", 10000, "1.0000"}, Case{"1.00015", 10002, "1.0002"},
                          Case{"922337203685477.5807", INT64_MAX, "922337203685477.5807"}}) {
        const auto money = Money::fromDecimalText(QString::fromLatin1(c.text));
        ASSERT_TRUE(money) << c.text;
        EXPECT_EQ(money->units(), c.units) << c.text;
        EXPECT_EQ(money->decimalText(), QLatin1String(c.back)) << c.text;
    }
    for (const char* bad : {"", "abc", "1.2.3", "1e3", "(5)", "1,000", "--1"})
        EXPECT_FALSE(Money::fromDecimalText(QString::fromLatin1(bad))) << bad;
}

TEST(Money, PercentRoundsFourDecimalsHalfToEven) {
    struct Case {
        const char* amount;
        const char* percentage;
        const char* result;
    };
    for (const Case& c : {Case{"1.00", "7.25", "0.0725"}, Case{"0.0010", "5", "0.0000"}, Case{"0.0030", "5", "0.0002"},
                          Case{"0.0050", "5", "0.0002"}, Case{"0.0070", "5", "0.0004"}, Case{"100", "-2.5", "-2.5000"},
                          Case{"123.4567", "0", "0.0000"}})
        EXPECT_EQ(m(c.amount).percent(p(c.percentage)), m(c.result)) << c.amount << " at " << c.percentage;
}

TEST(Money, RoundingToCurrencyDecimalsTakesAHalfAwayFromZero) {
    struct Case {
        const char* amount;
        int decimals;
        const char* result;
    };
    for (const Case& c : {Case{"1.005", 2, "1.01"}, Case{"-1.005", 2, "-1.01"}, Case{"1.0049", 2, "1.00"},
                          Case{"2.5", 0, "3"}, Case{"0.0005", 3, "0.001"}, Case{"1.2345", 4, "1.2345"}})
        EXPECT_EQ(m(c.amount).roundedTo(c.decimals), m(c.result)) << c.amount;
}

TEST(Money, OverflowIsAnErrorNotAWrap) {
    EXPECT_THROW(Money::fromUnits(INT64_MAX) + Money::fromUnits(1), errors::TrappedError);
    EXPECT_THROW(Money::fromUnits(INT64_MAX / 2).times(3), errors::TrappedError);
    EXPECT_EQ(Percentage::fromDouble(7.25), p("7.25"));
    EXPECT_EQ(Percentage::fromDouble(0.1 + 0.2), p("0.3"));
}

// A wide sum carries what `Money` cannot hold on the way, and refuses it only when it is shown.
TEST(MoneySum, SumsPastMoneyAndRefusesOnlyWhatCannotBeShown) {
    const Money top = Money::fromUnits(INT64_MAX);
    core::MoneySum sum;
    sum += top;
    sum += top;
    EXPECT_FALSE(sum.fits());
    EXPECT_THROW(sum.money(), errors::Refusal);
    sum -= top;
    EXPECT_EQ(sum.money(), top);
    EXPECT_EQ(core::MoneySum::product(top, -3).times(-1).percent(p("100")).units(), static_cast<__int128>(INT64_MAX) * 3);
    EXPECT_EQ((core::MoneySum(top) + top).percentRoundedTo(p("25"), 2), Money::fromUnits(4611686018427387900));
}

TEST(Regional, MoneyInTheCurrencyForm) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    const core::Regional de(QLocale(QLocale::German, QLocale::Germany));
    const core::Regional jp(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(us.money(m("1234.565")), QStringLiteral("$1,234.57"));
    EXPECT_EQ(us.money(m("-5")), QStringLiteral("($5.00)"));
    EXPECT_EQ(us.money(m("1.005")), QStringLiteral("$1.01"));
    EXPECT_EQ(de.money(m("1234.5")), QString::fromUtf8("1.234,50\u00A0€"));
    EXPECT_EQ(jp.currencyDecimals(), 0);
    EXPECT_EQ(us.currencyDecimals(), 2);
}

TEST(Regional, MoneyAsTyped) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    const core::Regional de(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const core::Regional& regional;
        const char* typed;
        std::optional<const char*> value;
    };
    const std::vector<Case> cases = {
        {us, "$1,234.56", "1234.56"}, {us, "1234.56", "1234.56"}, {us, " 5 ", "5"}, {us, "-$5.00", "-5"},
        {us, "($5.00)", "-5"},        {us, "abc", std::nullopt}, {us, "1e3", std::nullopt}, {us, "", std::nullopt},
        {us, "1.2.3", std::nullopt},  {de, "1.234,50 €", "1234.5"}, {de, "3,5", "3.5"},   {us, "0.00005", "0.0000"},
    };
    for (const auto& c : cases) {
        const auto parsed = c.regional.parseMoney(QString::fromUtf8(c.typed));
        if (!c.value) {
            EXPECT_FALSE(parsed) << c.typed;
        } else {
            ASSERT_TRUE(parsed) << c.typed;
            EXPECT_EQ(*parsed, m(*c.value)) << c.typed;
        }
    }
    // What the money box shows reads back as the same amount.
    for (const char* amount : {"0", "1234567.89", "-0.01", "0.5"})
        EXPECT_EQ(de.parseMoney(de.money(m(amount))), m(amount)) << amount;
}

TEST(Regional, DatesHaveFourDigitYears) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.shortDate(QDate(2027, 12, 25)), QStringLiteral("12/25/2027"));
    EXPECT_EQ(us.parseDate(QStringLiteral("12/25/2027")), QDate(2027, 12, 25));
    EXPECT_FALSE(us.parseDate(QStringLiteral("not a date")));
    EXPECT_EQ(us.dayName(1), QStringLiteral("Monday"));
}

TEST(Regional, NumbersAsTyped) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.parseWhole(QStringLiteral("1,000")), 1000);
    EXPECT_FALSE(us.parseWhole(QStringLiteral("1e3")));
    EXPECT_FALSE(us.parseWhole(QStringLiteral("(5)")));
    EXPECT_FALSE(us.parseWhole(QStringLiteral("3.5")));
    EXPECT_EQ(us.parsePercentage(QStringLiteral("7.25%")), p("7.25"));
}

TEST(Regional, NamesSortWithAccentsInPlaceUnderTheCLocale) {
    const core::Regional c(QLocale::c());
    EXPECT_LT(c.collator().compare(QString::fromUtf8("Álvarez"), QStringLiteral("Zhang")), 0);
}

}  // namespace
