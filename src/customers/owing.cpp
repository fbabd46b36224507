#include "customers/owing.h"

#include "charges/booking_totals.h"
#include "errors/trap.h"
#include "store/customers.h"

#include <algorithm>

namespace customers {

AmountsOwed::AmountsOwed(core::Id denseUpTo) : dense_(static_cast<size_t>(std::max<core::Id>(denseUpTo, 0) + 1)) {}

void AmountsOwed::add(core::Id customer, core::Money amount) {
    if (customer >= 0 && customer < static_cast<core::Id>(dense_.size()))
        dense_[static_cast<size_t>(customer)] += amount;
    else
        other_[customer] += amount;
}

core::Money AmountsOwed::of(core::Id customer) const {
    if (customer >= 0 && customer < static_cast<core::Id>(dense_.size()))
        return dense_[static_cast<size_t>(customer)].money();
    const auto found = other_.find(customer);
    return found == other_.end() ? core::Money{} : found->second.money();
}

AmountsOwed amountsOwed(core::Context& ctx) {
    const errors::Trap trap{"frmMain"};
    auto& db = ctx.db();
    const auto secondTax = charges::secondTax(ctx);
    // The lines are summed in two halves, each on a connection of its own, while this one reads
    // the bookings. A booking's lines follow one another in the table, so each run of them is
    // summed at once.
    struct Run {
        core::Id booking;
        charges::LineSums sums;
    };
    const auto linesOf = [](core::Id after, core::Id upTo) {
        return [after, upTo](platform::Database& reader) {
            std::vector<Run> runs;
            store::eachOwingLine(reader, after, upTo, [&runs](const store::OwingLine& line) {
                if (runs.empty() || runs.back().booking != line.booking) runs.push_back({line.booking, {}});
                runs.back().sums.add({line.quantity, line.amount, line.percentage});
            });
            return runs;
        };
    };
    const core::Id lastLine = store::lastInvoiceLineId(db);
    platform::ReadAside<std::vector<Run>> firstHalf(db, linesOf(0, lastLine / 2));
    platform::ReadAside<std::vector<Run>> secondHalf(db, linesOf(lastLine / 2, lastLine));
    const auto bookings = store::owingBookings(db);

    // Each run of lines is added to its booking's sums. Booking ids are handed out in order, so a table
    // from id to place is small; a sparse file falls back to a search.
    const core::Id first = bookings.empty() ? 0 : bookings.front().id;
    const core::Id span = bookings.empty() ? 0 : bookings.back().id - first + 1;
    std::vector<qint32> place;
    if (span <= 4 * static_cast<core::Id>(bookings.size()) + 1024) {
        place.assign(static_cast<size_t>(span), -1);
        for (size_t i = 0; i < bookings.size(); ++i) place[static_cast<size_t>(bookings[i].id - first)] = static_cast<qint32>(i);
    }
    const auto placeOf = [&](core::Id booking) -> size_t {
        if (!place.empty()) {
            if (booking < first || booking >= first + span) return SIZE_MAX;
            const qint32 p = place[static_cast<size_t>(booking - first)];
            return p < 0 ? SIZE_MAX : static_cast<size_t>(p);
        }
        const auto it = std::lower_bound(bookings.begin(), bookings.end(), booking,
                                         [](const store::OwingBooking& b, core::Id id) { return b.id < id; });
        return it != bookings.end() && it->id == booking ? static_cast<size_t>(it - bookings.begin()) : SIZE_MAX;
    };
    std::vector<charges::LineSums> sums(bookings.size());
    for (auto* half : {&firstHalf, &secondHalf}) {
        for (const auto& run : half->wait()) {
            const size_t at = placeOf(run.booking);
            // The lines of a booking without a customer, or of none, count for nobody.
            if (at == SIZE_MAX) continue;
            sums[at].subTotal += run.sums.subTotal;
            sums[at].tax += run.sums.tax;
        }
    }

    const core::Id customers = store::lastCustomerId(db);
    AmountsOwed owed(std::min(customers, 4 * static_cast<core::Id>(bookings.size()) + 1024));
    const int decimals = ctx.regional.currencyDecimals();
    for (size_t i = 0; i < bookings.size(); ++i) {
        const auto& b = bookings[i];
        owed.add(b.customer, charges::bookingMoney(sums[i], b.tip, b.paid, secondTax, decimals).balanceDue);
    }
    return owed;
}

}  // namespace customers
