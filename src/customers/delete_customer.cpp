#include "customers/delete_customer.h"

#include "errors/trap.h"
#include "store/customers.h"

#include <algorithm>

namespace customers {

void deleteCustomer(core::Context& ctx, core::Id customer) {
    const errors::Trap trap{"modMain", NAMED(customer)};
    const auto bookings = store::deleteCustomer(ctx.db(), customer);
    auto& state = ctx.state;
    if (state.iBookingID != 0 && std::find(bookings.begin(), bookings.end(), state.iBookingID) != bookings.end()) {
        state.iBookingID = 0;
        state.iBookingStep = 0;
    }
}

}  // namespace customers
