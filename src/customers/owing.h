#pragma once
// What each customer owes: over the customer's bookings, the sum of the booking money rule's total
// payable less the payments. Worked out in one pass over the bookings and one over the invoice
// lines, however many customers and bookings there are.

#include "core/context.h"

#include <unordered_map>
#include <vector>

namespace customers {

// The amount owed by each customer, found by id.
class AmountsOwed {
public:
    // Ids up to `denseUpTo` are kept in a table indexed by id; customer ids are handed out in
    // order, so that is nearly every one. Any other id is kept in a map.
    explicit AmountsOwed(core::Id denseUpTo);
    void add(core::Id customer, core::Money amount);
    // What the customer owes; 0 for a customer without bookings. A customer who paid more than
    // the bookings cost owes a negative amount. The sums are kept wide; one that `Money` cannot
    // hold is refused when it is read.
    core::Money of(core::Id customer) const;

private:
    std::vector<core::MoneySum> dense_;
    std::unordered_map<core::Id, core::MoneySum> other_;
};

AmountsOwed amountsOwed(core::Context& ctx);

}  // namespace customers
