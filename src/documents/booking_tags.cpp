#include "documents/booking_tags.h"

#include "charges/booking_money.h"
#include "charges/booking_totals.h"
#include "errors/trap.h"
#include "store/bookings.h"
#include "store/documents.h"
#include "store/invoice_lines.h"

namespace documents {

namespace {

const char* const kBookingTags[] = {"<noadults>",     "<CommodityPlural>", "<pickup>",      "<roomlist>",
                                    "<tip>",          "<payments>",        "<paymentmethod>", "<totalpayable>",
                                    "<subtotal>",     "<taxtotal1>",       "<taxname1>",    "<taxtotal2>",
                                    "<taxname2>",     "<balancedue>"};
const char* const kCustomerTags[] = {"<contactdetails>", "<businessname>", "<firstname>", "<lastname>", "<address1>",
                                     "<address2>",       "<city>",         "<state>",     "<zipcode>",  "<country>",
                                     "<homephone>",      "<workphone>",    "<email>",     "<fax>"};

RowBlock itemBlock() { return {"<itemlist>", "</itemlist>", {"<qty>", "<name>", "<saleprice>", "<isubtotal>"}, {}}; }

}  // namespace

QString contactLine(const store::Customer& c) {
    return c.businessName + QLatin1Char(' ') + c.firstName + QLatin1Char(' ') + c.lastName + QLatin1Char(' ') +
           c.address1 + QStringLiteral(", ") + c.address2 + QStringLiteral(", ") + c.city + QStringLiteral(", ") +
           c.state + QLatin1Char(' ') + c.postCode + QStringLiteral(". ") + c.country + QStringLiteral(" ph: ") +
           c.phone + QLatin1Char(' ') + c.email;
}

void addCustomerTags(Values& v, const store::Customer& c) {
    v["<contactdetails>"] = c.id == 0 ? QString() : contactLine(c);
    v["<businessname>"] = c.businessName;
    v["<firstname>"] = c.firstName;
    v["<lastname>"] = c.lastName;
    v["<address1>"] = c.address1;
    v["<address2>"] = c.address2;
    v["<city>"] = c.city;
    v["<state>"] = c.state;
    v["<zipcode>"] = c.postCode;
    v["<country>"] = c.country;
    v["<homephone>"] = c.homePhone;
    v["<workphone>"] = c.phone;
    v["<email>"] = c.email;
    v["<fax>"] = c.fax;
}

Fill emptyBookingFill() {
    Fill f;
    for (const char* tag : kBookingTags) f.values[tag] = QString();
    for (const char* tag : kCustomerTags) f.values[tag] = QString();
    f.blocks.push_back(itemBlock());
    return f;
}

Fill bookingFill(core::Context& ctx, core::Id booking) {
    const errors::Trap trap{"modMain", NAMED(booking), "DoRTF_TemplateReplace"};
    auto& db = ctx.db();
    const auto& regional = ctx.regional;
    Fill f = emptyBookingFill();
    auto& v = f.values;
    const auto lines = store::invoiceLines(db, booking);
    for (const auto& l : lines) {
        f.blocks[0].rows.push_back({{"<qty>", QString::number(l.quantity)},
                                    {"<name>", l.name},
                                    {"<saleprice>", regional.money(l.amount)},
                                    {"<isubtotal>", regional.money(l.amount.times(l.quantity))}});
    }
    const auto document = store::bookingDocument(db, booking);
    if (!document) return f;

    v["<noadults>"] = QString::number(document->noAdults);
    v["<CommodityPlural>"] = core::commodityWords(ctx.settings).plural;
    v["<pickup>"] = document->pickupPoint;
    v["<roomlist>"] = store::bookedTourNames(db, booking).join(QStringLiteral(", "));
    v["<tip>"] = regional.money(document->tip);
    v["<payments>"] = regional.money(document->amountPayed);
    v["<paymentmethod>"] = document->paymentMethod;
    const auto money = charges::bookingMoney(charges::lineMoney(lines), document->tip, document->amountPayed,
                                             charges::secondTax(ctx), regional.currencyDecimals());
    v["<totalpayable>"] = regional.money(money.totalPayable);
    v["<subtotal>"] = regional.money(money.subTotal);
    v["<taxtotal1>"] = regional.money(money.tax);
    v["<taxname1>"] = charges::taxNameOf(lines).remove(QLatin1Char(':'));
    if (ctx.settings.get(core::setting::EnabledSalesTax2)) {
        v["<taxtotal2>"] = regional.money(money.tax2);
        v["<taxname2>"] = ctx.settings.get(core::setting::SalesTaxName2);
    }
    v["<balancedue>"] = regional.money(money.balanceDue);
    if (document->customerId != 0)
        if (const auto c = store::customer(db, document->customerId)) addCustomerTags(v, *c);
    return f;
}

}  // namespace documents
