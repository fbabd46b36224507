#include "charges/booking_money.h"

namespace charges {

using core::Money;

Money lineTotal(const LineMoney& line) { return line.amount.times(line.quantity); }

Money lineTax(const LineMoney& line) {
    if (line.percentage.micros() <= 0) return {};
    return line.amount.percent(line.percentage).times(line.quantity);
}

Money commission(Money totalPayable, core::Percentage percentage, int decimals) {
    return totalPayable.percentRoundedTo(percentage, decimals);
}

BookingMoney bookingMoney(const LineSums& lines, Money tip, Money payments, std::optional<core::Percentage> secondTax,
                          int decimals) {
    BookingMoney m;
    m.subTotal = lines.subTotal.roundedTo(decimals);
    m.tax = lines.tax.roundedTo(decimals);
    // The second tax is taken from the sub-total alone, and rounded once.
    if (secondTax && secondTax->micros() != 0) m.tax2 = lines.subTotal.percentRoundedTo(*secondTax, decimals);
    m.tip = tip;
    m.payments = payments;
    m.totalPayable = tip + m.subTotal + m.tax + m.tax2;
    m.balanceDue = m.totalPayable - payments;
    return m;
}

BookingMoney bookingMoney(const std::vector<LineMoney>& lines, Money tip, Money payments,
                          std::optional<core::Percentage> secondTax, int decimals) {
    LineSums sums;
    for (const auto& line : lines) sums.add(line);
    return bookingMoney(sums, tip, payments, secondTax, decimals);
}

}  // namespace charges
