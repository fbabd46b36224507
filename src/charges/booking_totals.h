#pragma once
// A booking's money from the database alone, by the one rule of booking_money.h: for the
// confirmation, the summary, and later the documents and the customers view.

#include "charges/booking_money.h"
#include "core/context.h"
#include "store/invoice_lines.h"

#include <optional>
#include <vector>

namespace charges {

std::vector<LineMoney> lineMoney(const std::vector<store::InvoiceLineRow>& lines);
// The name of the first tax of a booking's lines, as the payment step shows it: the tax-rate name
// that every line shares, "Tax of:" when the lines have different ones or there are none.
QString taxNameOf(const std::vector<store::InvoiceLineRow>& lines);
// The second percentage while the second tax is switched on and tax rate 3 exists; none otherwise.
std::optional<core::Percentage> secondTax(core::Context& ctx);

// The money of one booking from its stored lines, tip and payments; a missing booking row counts
// a tip and payments of 0. One query for the lines.
BookingMoney CalcTotal(core::Context& ctx, core::Id booking);

}  // namespace charges
