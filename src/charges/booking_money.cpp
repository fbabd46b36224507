#include "charges/booking_money.h"

#include "errors/trap.h"

#include <QCoreApplication>

namespace charges {

using core::Money;
using core::MoneySum;

MoneySum lineTotal(const LineMoney& line) { return MoneySum::product(line.amount, line.quantity); }

MoneySum lineTax(const LineMoney& line) {
    if (line.percentage.micros() <= 0) return {};
    return MoneySum(line.amount).percent(line.percentage).times(line.quantity);
}

Money commission(Money totalPayable, core::Percentage percentage, int decimals) {
    return totalPayable.percentRoundedTo(percentage, decimals);
}

namespace {

// The figures of the rule, before they are held to `Money`.
struct WideFigures {
    MoneySum subTotal, tax, tax2, tip, payments, totalPayable, balanceDue;
};

WideFigures wideFigures(const LineSums& lines, Money tip, Money payments, std::optional<core::Percentage> secondTax,
                        int decimals) {
    WideFigures w;
    w.subTotal = lines.subTotal.rounded(decimals);
    w.tax = lines.tax.rounded(decimals);
    // The second tax is taken from the sub-total alone, and rounded once.
    if (secondTax && secondTax->micros() != 0) w.tax2 = lines.subTotal.percentRounded(*secondTax, decimals);
    w.tip = MoneySum(tip).rounded(decimals);
    w.payments = MoneySum(payments).rounded(decimals);
    w.totalPayable = w.tip + w.subTotal + w.tax + w.tax2;
    w.balanceDue = w.totalPayable - w.payments;
    return w;
}

}  // namespace

BookingMoney bookingMoney(const LineSums& lines, Money tip, Money payments, std::optional<core::Percentage> secondTax,
                          int decimals) {
    const WideFigures w = wideFigures(lines, tip, payments, secondTax, decimals);
    return {w.subTotal.money(), w.tax.money(),          w.tax2.money(),      w.tip.money(),
            w.payments.money(), w.totalPayable.money(), w.balanceDue.money()};
}

BookingMoney bookingMoney(const std::vector<LineMoney>& lines, Money tip, Money payments,
                          std::optional<core::Percentage> secondTax, int decimals) {
    LineSums sums;
    for (const auto& line : lines) sums.add(line);
    return bookingMoney(sums, tip, payments, secondTax, decimals);
}

std::optional<QString> figureBeyondBounds(const LineSums& lines, Money tip, Money payments,
                                          std::optional<core::Percentage> secondTax, int decimals) {
    const char* total = QT_TRANSLATE_NOOP("charges", "Total");
    WideFigures w;
    try {
        w = wideFigures(lines, tip, payments, secondTax, decimals);
    } catch (const errors::Refusal&) {
        return QCoreApplication::translate("charges", total);
    }
    const std::pair<MoneySum, const char*> figures[] = {
        {w.subTotal, QT_TRANSLATE_NOOP("charges", "Sub Total")}, {w.tax, QT_TRANSLATE_NOOP("charges", "Tax")},
        {w.tax2, QT_TRANSLATE_NOOP("charges", "2nd Sales Tax")},  {w.tip, QT_TRANSLATE_NOOP("charges", "Gratuity")},
        {w.totalPayable, total},                                 {w.payments, QT_TRANSLATE_NOOP("charges", "Payments")},
        {w.balanceDue, QT_TRANSLATE_NOOP("charges", "Balance Due")}};
    const MoneySum most = kLargestBookingFigure;
    for (const auto& [figure, name] : figures)
        if (figure > most || figure < MoneySum() - most) return QCoreApplication::translate("charges", name);
    return std::nullopt;
}

}  // namespace charges
