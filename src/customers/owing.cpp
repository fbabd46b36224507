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

    // The lines grouped by booking: counted, then placed, in the order of the bookings.
    std::unordered_map<core::Id, size_t> position;
    position.reserve(bookings.size());
    for (size_t i = 0; i < bookings.size(); ++i) position.emplace(bookings[i].id, i);
    std::vector<size_t> start(bookings.size() + 1, 0);
    std::vector<size_t> lineBooking(lines.size(), SIZE_MAX);
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto found = position.find(lines[l].booking);
        if (found == position.end()) continue;  // a line of a booking without a customer, or of none
        lineBooking[l] = found->second;
        ++start[found->second + 1];
    }
    for (size_t i = 0; i < bookings.size(); ++i) start[i + 1] += start[i];
    std::vector<charges::LineMoney> grouped(start.back());
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (size_t l = 0; l < lines.size(); ++l) {
        if (lineBooking[l] == SIZE_MAX) continue;
        grouped[next[lineBooking[l]]++] = {lines[l].quantity, lines[l].amount, lines[l].percentage};
    }

    std::unordered_map<core::Id, core::Money> owed;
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
