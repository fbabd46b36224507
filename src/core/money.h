#pragma once
// Money: an exact count of ten-thousandths, from the box the user types into to the database,
// the totals and the documents. No amount passes through a floating-point number.

#include "errors/dump_value.h"
#include "platform/database.h"

#include <QString>

#include <compare>
#include <optional>

namespace core {

// A percentage held exactly, in millionths of a percent. Stored percentages are REAL; they are
// read into this form by their shortest decimal text, so 7.25 is exactly 7.25.
class Percentage {
public:
    constexpr Percentage() = default;
    static constexpr Percentage fromMicros(qint64 micros) {
        Percentage p;
        p.micros_ = micros;
        return p;
    }
    static Percentage fromDouble(double stored);
    // "7.25", "10", "-2.5": digits with a point; none for anything else.
    static std::optional<Percentage> fromDecimalText(QStringView text);
    constexpr qint64 micros() const { return micros_; }
    double toDouble() const { return static_cast<double>(micros_) / 1e6; }
    // The shortest decimal text with a point: 7.25, 10, 0.5.
    QString decimalText() const;
    constexpr auto operator<=>(const Percentage&) const = default;

private:
    qint64 micros_ = 0;
};

class Money {
public:
    static constexpr qint64 kUnitsPerWhole = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) {
        Money m;
        m.units_ = units;
        return m;
    }
    static constexpr Money fromWhole(qint64 whole) { return fromUnits(whole * kUnitsPerWhole); }
    // "12.5", "-0.0001": digits with a point, as the settings and the database text hold money.
    // More than four decimals are rounded half to even. None for anything else.
    static std::optional<Money> fromDecimalText(QStringView text);

    constexpr qint64 units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }

    // Raise an overflow through the error trap instead of wrapping.
    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator-() const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    Money times(qint64 quantity) const;
    // amount × percentage / 100, rounded to four decimals with a half to even.
    Money percent(Percentage percentage) const;
    // Rounded to `decimals` places (0 to 4), an exact half away from zero.
    Money roundedTo(int decimals) const;
    // amount × percentage / 100 rounded once, to `decimals` places, an exact half away from zero.
    Money percentRoundedTo(Percentage percentage, int decimals) const;

    // Digits with a point and four decimals, the same text `fromDecimalText` reads: "-12.5000".
    QString decimalText() const;

    // How an error report shows it: the shortest decimal text, with the regional decimal point.
    errors::DumpValue dump() const;

    // How the database keeps it.
    operator platform::SqlValue() const { return platform::SqlValue(units_); }  // NOLINT

    constexpr auto operator<=>(const Money&) const = default;

private:
    qint64 units_ = 0;
};

// A sum of many amounts, kept in 128 bits: no ledger of bookings that their bounds allow can
// carry it past what it holds. It becomes `Money` again only to be shown or stored; a sum that
// `Money` cannot hold is refused with a plain message (`errors::Refusal`) and the run goes on.
class MoneySum {
public:
    constexpr MoneySum() = default;
    constexpr MoneySum(Money amount) : units_(amount.units()) {}  // NOLINT: every amount is a sum
    static constexpr MoneySum fromUnits(__int128 units) {
        MoneySum s;
        s.units_ = units;
        return s;
    }
    // A sum given as its whole units and its remaining ten-thousandths, as a database sums a money
    // column in two parts so that neither passes 64 bits.
    static constexpr MoneySum fromParts(qint64 wholes, qint64 units) {
        return fromUnits(static_cast<__int128>(wholes) * Money::kUnitsPerWhole + units);
    }
    // amount × quantity, exactly.
    static MoneySum product(Money amount, qint64 quantity) {
        return fromUnits(static_cast<__int128>(amount.units()) * quantity);
    }
    constexpr __int128 units() const { return units_; }
    constexpr bool isZero() const { return units_ == 0; }

    MoneySum operator+(MoneySum other) const;
    MoneySum operator-(MoneySum other) const;
    MoneySum& operator+=(MoneySum other) { return *this = *this + other; }
    MoneySum& operator-=(MoneySum other) { return *this = *this - other; }
    // quantity × this
    MoneySum times(qint64 quantity) const;
    // × percentage / 100, rounded to four decimals with a half to even.
    MoneySum percent(Percentage percentage) const;

    // Whether `Money` holds it.
    bool fits() const { return units_ >= INT64_MIN && units_ <= INT64_MAX; }
    // The sum as `Money`; refused when it does not fit.
    Money money() const;
    // Rounded to `decimals` places (0 to 4), an exact half away from zero.
    MoneySum rounded(int decimals) const;
    // × percentage / 100 rounded once, to `decimals` places, an exact half away from zero.
    MoneySum percentRounded(Percentage percentage, int decimals) const;
    // The same, as `Money`.
    Money roundedTo(int decimals) const { return rounded(decimals).money(); }
    Money percentRoundedTo(Percentage percentage, int decimals) const {
        return percentRounded(percentage, decimals).money();
    }

    constexpr auto operator<=>(const MoneySum&) const = default;

private:
    __int128 units_ = 0;
};

}  // namespace core
