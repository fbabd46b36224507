#include "documents/text_receipt.h"

#include "errors/trap.h"
#include "store/customers.h"
#include "store/documents.h"
#include "charges/booking_totals.h"
#include "core/text_helpers.h"
#include "store/invoice_lines.h"

namespace documents {

void AddLine(QString& o, const QString& sAdd) {
    const errors::Trap trap{"frmMain", NAMED(o, sAdd), "AddLine"};
    o += sAdd + QStringLiteral("\r\n");
}

QString checkoutReceiptText(core::Context& ctx, core::Id booking) {
    const errors::Trap trap{"frmMain", NAMED(booking), "old_cmdPrintReceipt_Click"};
    auto& db = ctx.db();
    const auto& regional = ctx.regional;
    const QString tab = QStringLiteral("\t");
    QString o;
    AddLine(o, QStringLiteral("Checkout Receipt"));
    AddLine(o, {});
    const auto b = store::checkoutRow(db, booking);
    if (!b) return o;
    const QStringList rooms = store::bookingRoomNames(db, booking);
    const qint64 nights = b->from.isValid() && b->to.isValid() ? b->from.date().daysTo(b->to.date()) : 0;
    const core::Money subTotal =
        (core::MoneySum::product(b->costPerNight, nights).times(rooms.size()) + b->otherCharges).money();
    const auto& lines = store::invoiceLines(db, booking);
    AddLine(o, QStringLiteral("Booking from ") + regional.shortDate(b->from) + QStringLiteral(" to ") +
                   regional.shortDate(b->to));
    AddLine(o, QString::number(b->noAdults) + QStringLiteral(" Adults and ") + QString::number(b->noKids) +
                   QStringLiteral(" Children"));
    AddLine(o, QStringLiteral("Room(s): ") + tab + rooms.join(QStringLiteral(", ")));
    AddLine(o, {});
    AddLine(o, QStringLiteral("Cost per night: ") + tab + regional.money(b->costPerNight));
    AddLine(o, QStringLiteral("Other Charges: ") + tab + tab + regional.money(b->otherCharges));
    AddLine(o, QStringLiteral("Sub Total: ") + tab + tab + regional.money(subTotal));
    // The tax names as the payment step shows them for this booking's lines and the settings.
    QString taxName = charges::taxNameOf(lines);
    if (taxName.endsWith(QLatin1Char(':'))) taxName.chop(1);
    AddLine(o, taxName + QStringLiteral(": ") + tab + tab + tab + regional.money(b->salesTax));
    if (ctx.settings.get(core::setting::EnabledSalesTax2))
        AddLine(o, ctx.settings.get(core::setting::SalesTaxName2) + QStringLiteral(": ") + tab + tab + tab +
                       regional.money(b->salesTax2));
    AddLine(o, QStringLiteral("Gratuity: ") + tab + tab + regional.money(b->tip));
    AddLine(o, QStringLiteral("Total Payable: ") + tab + tab + regional.money(b->totalPayable));
    AddLine(o, QStringLiteral("Amount Paid: ") + tab + tab + regional.money(b->amountPayed));
    AddLine(o, QStringLiteral("Payment Method: ") + tab + b->paymentMethod);
    if (b->customerId == 0) return o;
    const auto c = store::customer(db, b->customerId);
    if (!c) return o;
    AddLine(o, {});
    AddLine(o, QStringLiteral("Contact Details:"));
    AddLine(o, c->businessName + QLatin1Char(' ') + c->firstName + QLatin1Char(' ') + c->lastName +
                   QStringLiteral("\r\n") + c->address1 + QStringLiteral(", ") + c->address2 + QStringLiteral(", ") +
                   c->city + QStringLiteral(", ") + c->state + QLatin1Char(' ') + c->postCode + QStringLiteral(". ") +
                   c->country + QStringLiteral("\r\nph: ") + c->phone + QLatin1Char(' ') + c->email);
    return o;
}

Written printCheckoutReceipt(core::Context& ctx, core::Id booking) {
    const errors::Trap trap{"frmMain", NAMED(booking), "old_cmdPrintReceipt_Click"};
    return writeAndOpen(ctx, QStringLiteral("Con"), QStringLiteral(".txt"),
                        (checkoutReceiptText(ctx, booking) + QStringLiteral("\r\n")).toUtf8());
}

RecalculatedTotal recalculateTotalPayable(const charges::LineSums& lines, const core::Settings& settings, int decimals) {
    const auto money = charges::bookingMoney(lines, {}, {}, std::nullopt, decimals);
    const auto percent = core::Percentage::fromDecimalText(
        core::leadingNumberText(settings.get(core::setting::Tip)));
    const core::Money tip = percent ? money.subTotal.percentRoundedTo(*percent, decimals) : core::Money{};
    return {tip, (core::MoneySum(money.subTotal) + tip).money()};
}

}  // namespace documents
