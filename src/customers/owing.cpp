#include "customers/owing.h"

#include "charges/booking_money.h"
#include "errors/trap.h"
#include "store/customers.h"
#include "store/tax_rates.h"

#include <algorithm>

namespace customers {

std::unordered_map<core::Id, core::Money> amountsOwed(core::Context& ctx) {
    const errors::Trap trap{"frmMain"};
    auto& db = ctx.db();
    std::optional<core::Percentage> secondTax;
    if (ctx.salesTax2Enabled) {
        const auto rate = store::taxRate(db, 3);
        secondTax = rate ? rate->percentage : core::Percentage{};
    }
    const auto bookings = store::owingBookings(db);
    const auto lines = store::owingLines(db);

    // The lines grouped by booking: counted, then placed, in the order of the bookings. Booking ids
    // are handed out in order, so a table from id to place is small; a sparse file falls back to
    // a search.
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
    std::vector<size_t> start(bookings.size() + 1, 0);
    std::vector<size_t> lineBooking(lines.size(), SIZE_MAX);
    for (size_t l = 0; l < lines.size(); ++l) {
        const size_t at = placeOf(lines[l].booking);
        if (at == SIZE_MAX) continue;  // a line of a booking without a customer, or of none
        lineBooking[l] = at;
        ++start[at + 1];
    }
    for (size_t i = 0; i < bookings.size(); ++i) start[i + 1] += start[i];
    std::vector<charges::LineMoney> grouped(start.back());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (size_t l = 0; l < lines.size(); ++l) {
        if (lineBooking[l] == SIZE_MAX) continue;
        grouped[next[lineBooking[l]]++] = {lines[l].quantity, lines[l].amount, lines[l].percentage};
    }

    std::unordered_map<core::Id, core::Money> owed;
    owed.reserve(bookings.size());
    std::vector<charges::LineMoney> oneBooking;
    const int decimals = ctx.regional.currencyDecimals();
    for (size_t i = 0; i < bookings.size(); ++i) {
        const auto& b = bookings[i];
        oneBooking.assign(grouped.begin() + static_cast<std::ptrdiff_t>(start[i]),
                          grouped.begin() + static_cast<std::ptrdiff_t>(start[i + 1]));
        owed[b.customer] += charges::bookingMoney(oneBooking, b.tip, b.paid, secondTax, decimals).balanceDue;
    }
    return owed;
}

}  // namespace customers
