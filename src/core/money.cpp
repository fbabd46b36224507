#include "core/money.h"

#include "errors/trap.h"

#include <QLocale>
#include <QObject>

#include <algorithm>
#include <cstdlib>

namespace core {

namespace {

[[noreturn]] void overflow(int line = __builtin_LINE()) {
    errors::raise(errors::number::kOverflow, QStringLiteral("Overflow"), QStringLiteral("Pellor"), line);
}

// A sum that cannot be shown is no fault of the program: the user is told, and the run goes on.
[[noreturn]] void tooLarge(__int128 units) {
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    throw errors::Refusal(QObject::tr("A sum of amounts is too large to be shown: it passes %1%2, the largest amount "
                                      "that can be held. The figures that hang on it are not shown.")
                              .arg(sign, QLocale().toString(INT64_MAX / Money::kUnitsPerWhole)));
}

// a × b / step rounded to a whole number, an exact half away from zero.
__int128 halfAwayQuotient(__int128 a, __int128 step) {
    const __int128 magnitude = a < 0 ? -a : a;
    __int128 whole = magnitude / step;
    if ((magnitude % step) * 2 >= step) whole += 1;
    return a < 0 ? -whole : whole;
}

qint64 checkedAdd(qint64 a, qint64 b) {
    qint64 r;
    if (__builtin_add_overflow(a, b, &r)) overflow();
    return r;
}

// a / b rounded to the nearest whole number, a half to even. b > 0.
template <class Int>
Int halfEvenQuotient(Int a, Int b) {
    Int q = a / b;
    Int r = a % b;
    if (r < 0) {  // floor division
        q -= 1;
        r += b;
    }
    const Int twice = 2 * r;
    if (twice > b || (twice == b && (q % 2 != 0))) q += 1;
    return q;
}

qint64 divideHalfEven(__int128 a, __int128 b) {
    // Nearly every amount fits in 64 bits, where the division is one instruction rather than a
    // call; twice the remainder must fit too.
    constexpr __int128 limit = INT64_MAX / 2;
    if (a > -limit && a < limit && b < limit)
        return halfEvenQuotient(static_cast<qint64>(a), static_cast<qint64>(b));
    const __int128 q = halfEvenQuotient(a, b);
    if (q > INT64_MAX || q < INT64_MIN) overflow();
    return static_cast<qint64>(q);
}

// Digits with an optional sign and point, scaled to `scale` decimals; the digits past them rounded
// half to even.
std::optional<qint64> parseScaled(QStringView text, int scale) {
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool negative = false;
    if (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+')) {
        negative = text.front() == QLatin1Char('-');
        text = text.mid(1);
    }
    __int128 value = 0;
    __int128 divisor = 1;
    int decimals = -1;
    bool digits = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            if (decimals >= 0) return std::nullopt;
            decimals = 0;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        digits = true;
        if (value > (static_cast<__int128>(1) << 100)) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (decimals >= 0) {
            ++decimals;
            divisor *= 10;
        }
    }
    if (!digits) return std::nullopt;
    __int128 scaleFactor = 1;
    for (int i = 0; i < scale; ++i) scaleFactor *= 10;
    const __int128 scaled = value * scaleFactor;
    // A text too large for the form is no value of it, never an overflow.
    const __int128 result = halfEvenQuotient<__int128>(negative ? -scaled : scaled, divisor);
    if (result > INT64_MAX || result < INT64_MIN) return std::nullopt;
    return static_cast<qint64>(result);
}

QString scaledText(qint64 value, int scale, bool trimZeros) {
    const bool negative = value < 0;
    const unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value) : value;
    unsigned long long factor = 1;
    for (int i = 0; i < scale; ++i) factor *= 10;
    QString fraction = QString::number(magnitude % factor).rightJustified(scale, QLatin1Char('0'));
    if (trimZeros) {
        while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    }
    QString text = QString::number(magnitude / factor);
    if (!fraction.isEmpty()) text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

}  // namespace

Percentage Percentage::fromDouble(double stored) {
    // The shortest text that reads back as the same double is the decimal the user typed.
    const auto p = fromDecimalText(QString::number(stored, 'f', 6));
    return p.value_or(Percentage{});
}

std::optional<Percentage> Percentage::fromDecimalText(QStringView text) {
    const auto micros = parseScaled(text, 6);
    if (!micros) return std::nullopt;
    return fromMicros(*micros);
}

QString Percentage::decimalText() const { return scaledText(micros_, 6, true); }

std::optional<Money> Money::fromDecimalText(QStringView text) {
    const auto units = parseScaled(text, 4);
    if (!units) return std::nullopt;
    return fromUnits(*units);
}

Money Money::operator+(Money other) const { return fromUnits(checkedAdd(units_, other.units_)); }
Money Money::operator-(Money other) const {
    if (other.units_ == INT64_MIN) overflow();
    return fromUnits(checkedAdd(units_, -other.units_));
}
Money Money::operator-() const {
    if (units_ == INT64_MIN) overflow();
    return fromUnits(-units_);
}

Money Money::times(qint64 quantity) const {
    qint64 r;
    if (__builtin_mul_overflow(units_, quantity, &r)) overflow();
    return fromUnits(r);
}

Money Money::percent(Percentage percentage) const {
    // units × micros / (100 × 1,000,000)
    return fromUnits(divideHalfEven(static_cast<__int128>(units_) * percentage.micros(), 100'000'000));
}

Money Money::percentRoundedTo(Percentage percentage, int decimals) const {
    return MoneySum(*this).percentRoundedTo(percentage, decimals);
}

Money Money::roundedTo(int decimals) const {
    if (decimals >= 4) return *this;
    return MoneySum(*this).roundedTo(decimals);
}

errors::DumpValue Money::dump() const {
    QString text = decimalText();
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return errors::DumpValue::scalar(text.replace(QLatin1Char('.'), QLocale().decimalPoint()));
}

QString Money::decimalText() const { return scaledText(units_, 4, false); }

MoneySum MoneySum::operator+(MoneySum other) const {
    __int128 r;
    if (__builtin_add_overflow(units_, other.units_, &r)) tooLarge(units_);
    return fromUnits(r);
}

MoneySum MoneySum::operator-(MoneySum other) const {
    __int128 r;
    if (__builtin_sub_overflow(units_, other.units_, &r)) tooLarge(units_);
    return fromUnits(r);
}

MoneySum MoneySum::times(qint64 quantity) const {
    __int128 r;
    if (__builtin_mul_overflow(units_, static_cast<__int128>(quantity), &r)) tooLarge(units_);
    return fromUnits(r);
}

MoneySum MoneySum::percent(Percentage percentage) const {
    __int128 product;
    if (__builtin_mul_overflow(units_, static_cast<__int128>(percentage.micros()), &product)) tooLarge(units_);
    return fromUnits(halfEvenQuotient<__int128>(product, 100'000'000));
}

Money MoneySum::money() const {
    if (!fits()) tooLarge(units_);
    return Money::fromUnits(static_cast<qint64>(units_));
}

MoneySum MoneySum::rounded(int decimals) const {
    decimals = std::clamp(decimals, 0, 4);
    __int128 step = 1;
    for (int i = decimals; i < 4; ++i) step *= 10;
    return fromUnits(halfAwayQuotient(units_, step) * step);
}

MoneySum MoneySum::percentRounded(Percentage percentage, int decimals) const {
    decimals = std::clamp(decimals, 0, 4);
    __int128 product;
    if (__builtin_mul_overflow(units_, static_cast<__int128>(percentage.micros()), &product)) tooLarge(units_);
    __int128 step = 100'000'000;  // 100 % in millionths, over units
    __int128 scale = 1;
    for (int i = decimals; i < 4; ++i) scale *= 10;
    return fromUnits(halfAwayQuotient(product, step * scale) * scale);
}

}  // namespace core
