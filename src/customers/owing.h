#pragma once
// What each customer owes: over the customer's bookings, the sum of the booking money rule's total
// payable less the payments. Worked out in one pass over the bookings and one over the invoice
// lines, however many customers and bookings there are.

#include "core/context.h"

#include <unordered_map>

namespace customers {

// The amount owed by every customer with a booking; a customer who paid more than the bookings
// cost owes a negative amount.
std::unordered_map<core::Id, core::Money> amountsOwed(core::Context& ctx);

}  // namespace customers
