#include "documents/manifest_tags.h"

#include "charges/booking_money.h"
#include "charges/booking_totals.h"
#include "errors/trap.h"
#include "store/documents.h"

#include <unordered_map>

namespace documents {

Fill manifestFill(core::Context& ctx, core::Id departure) {
    const errors::Trap trap{"modMain", NAMED(departure), "DoRTF_TemplateManifestReplace"};
    auto& db = ctx.db();
    const auto& regional = ctx.regional;
    Fill f = emptyBookingFill();
    for (const char* tag : {"<tourfromdate>", "<tourtodate>", "<tourname>", "<totalnoadults>"}) f.values[tag] = QString();
    RowBlock rows{"<bookingitemlist>", "</bookingitemlist>",
                  {"<name>", "<pickup>", "<budf1>", "<amounttopay>", "<noadults>", "<paymentmethod>", "<cellmobile>",
                   "<contactdetails>", "<businessname>", "<firstname>", "<lastname>", "<address1>", "<address2>",
                   "<city>", "<state>", "<zipcode>", "<country>", "<homephone>", "<workphone>", "<email>", "<fax>",
                   "<notes>"},
                  {}};
    const auto d = store::manifestDeparture(db, departure);
    if (d) {
        f.values["<tourfromdate>"] = regional.shortDate(d->from);
        f.values["<tourtodate>"] = regional.shortDate(d->to);
        f.values["<tourname>"] = d->tourName;
        f.values["<totalnoadults>"] = QString::number(d->totalGuests);

        // The lines of all the departure's bookings in one query, summed by booking.
        std::unordered_map<core::Id, charges::LineSums> sums;
        for (const auto& l : store::manifestLines(db, departure))
            sums[l.booking].add({l.quantity, l.amount, l.percentage});
        const auto secondTax = charges::secondTax(ctx);
        for (const auto& b : store::manifestBookings(db, departure)) {
            const auto money = charges::bookingMoney(sums[b.booking], b.document.tip, b.document.amountPayed, secondTax,
                                                     regional.currencyDecimals());
            Values r;
            addCustomerTags(r, b.customer);
            r["<name>"] = b.customer.firstName + QLatin1Char(' ') + b.customer.lastName;
            r["<pickup>"] = b.document.pickupPoint;
            r["<budf1>"] = b.customField1;
            r["<amounttopay>"] = regional.money(money.balanceDue);
            r["<noadults>"] = QString::number(b.document.noAdults);
            r["<paymentmethod>"] = b.document.paymentMethod;
            r["<cellmobile>"] = b.customer.mobile;
            r["<notes>"] = b.document.notes;
            rows.rows.push_back(std::move(r));
        }
    }
    f.blocks.insert(f.blocks.begin(), std::move(rows));
    return f;
}

}  // namespace documents
