#pragma once
// The one rule for the money of a booking, which every screen and document follows: the payment
// step, the totals from the database, the confirmation, the summary, the documents and the
// customers view all call `bookingMoney`.

#include "core/money.h"

#include <optional>
#include <vector>

namespace charges {

// What the rule needs of an invoice line.
struct LineMoney {
    qint64 quantity = 0;
    core::Money amount;            // the unit price
    core::Percentage percentage;   // the line's tax; 0 or less is no tax
};

// The bounds of a booking: each of its figures (sub-total, taxes, tip, total, payments and balance)
// lies within what a money box holds, ±99,999,999.99. A line, tip or payment that would carry a
// figure beyond is refused where it is typed.
inline constexpr core::Money kLargestBookingFigure = core::Money::fromUnits(999'999'999'900);

struct BookingMoney {
    core::Money subTotal;      // rounded to the currency's decimals
    core::Money tax;           // first tax, rounded
    core::Money tax2;          // second tax, rounded; 0 while the second tax is off
    core::Money tip;
    core::Money payments;
    core::Money totalPayable;  // tip + sub-total + tax + second tax, as rounded
    core::Money balanceDue;    // total payable - payments
};

// quantity × amount
core::MoneySum lineTotal(const LineMoney& line);
// quantity × (amount × percentage / 100 rounded to four decimals, a half to even); 0 when the
// line carries no tax.
core::MoneySum lineTax(const LineMoney& line);

// The sums of a booking's lines before rounding: all that the rule needs of its lines. They are
// kept wide, so that lines that cancel each other out never overflow on the way.
struct LineSums {
    core::MoneySum subTotal;
    core::MoneySum tax;
    void add(const LineMoney& line) {
        subTotal += lineTotal(line);
        tax += lineTax(line);
    }
};

// The commission on a total payable: total × percentage / 100, rounded once to `decimals`.
core::Money commission(core::Money totalPayable, core::Percentage percentage, int decimals);

// `secondTax` is the second percentage while the second tax is switched on, none while it is off.
// `decimals` is the regional currency's number of decimals. A tip or payment stored with more
// decimals than the currency's is taken to them as a box reads it, a half away from zero, so that
// every screen and document shows the same balance. A figure that `Money` cannot hold is refused
// (`errors::Refusal`).
BookingMoney bookingMoney(const LineSums& lines, core::Money tip, core::Money payments,
                          std::optional<core::Percentage> secondTax, int decimals);
BookingMoney bookingMoney(const std::vector<LineMoney>& lines, core::Money tip, core::Money payments,
                          std::optional<core::Percentage> secondTax, int decimals);

// The first figure of the booking (by the rule above) that passes `kLargestBookingFigure` either
// way, by the name its label shows; none when every figure is within the bounds. A figure that
// `Money` cannot hold is beyond them too: this is never refused.
std::optional<QString> figureBeyondBounds(const LineSums& lines, core::Money tip, core::Money payments,
                                          std::optional<core::Percentage> secondTax, int decimals);

}  // namespace charges
