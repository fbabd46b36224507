#include "charges/booking_totals.h"

#include "errors/trap.h"

#include <QObject>
#include "store/bookings.h"

namespace charges {

std::vector<LineMoney> lineMoney(const std::vector<store::InvoiceLineRow>& lines) {
    std::vector<LineMoney> money;
    money.reserve(lines.size());
    for (const auto& l : lines) money.push_back({l.quantity, l.amount, l.taxRatePercentage});
    return money;
}

QString taxNameOf(const std::vector<store::InvoiceLineRow>& lines) {
    QString name;
    bool shared = !lines.empty();
    for (const auto& l : lines) {
        if (name.isEmpty()) name = l.taxRateName;
        else if (l.taxRateName != name) shared = false;
    }
    return shared ? name : QObject::tr("Tax of:");
}

std::optional<core::Percentage> secondTax(core::Context& ctx) {
    if (!ctx.settings.get(core::setting::EnabledSalesTax2)) return std::nullopt;
    const auto rate = store::taxRate(ctx.db(), 3);
    if (!rate) return std::nullopt;
    return rate->percentage;
}

BookingMoney CalcTotal(core::Context& ctx, core::Id booking) {
    const errors::Trap trap{"modMain", errors::Watches("iBookingID", booking)};
    // The lines are summed, and their tax named, in bookingMoney; here the two queries.
    errors::Recordset rs, rs2;
    core::Money cTotal, cTemp;
    QString sTaxRateName;
    trap.locals(NAMED(rs, rs2, cTotal, cTemp, sTaxRateName));
    auto& db = ctx.db();
    const auto row = store::bookingPayment(db, booking);
    rs.open = true;
    const core::Money tip = row ? row->tip : core::Money{};
    const core::Money payments = row ? row->amountPayed : core::Money{};
    const auto lines = store::invoiceLines(db, booking);
    rs2.open = true;
    return bookingMoney(lineMoney(lines), tip, payments, secondTax(ctx), ctx.regional.currencyDecimals());
}

}  // namespace charges
