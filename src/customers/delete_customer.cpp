#include "customers/delete_customer.h"

#include "errors/trap.h"
#include "store/customers.h"

#include <algorithm>

namespace customers {

void deleteCustomer(core::Context& ctx, core::Id customer, booking::BookingInProgress* inProgress) {
    const errors::Trap trap{"modMain", NAMED(customer)};
    const auto bookings = store::deleteCustomer(ctx.db(), customer);
    if (inProgress) inProgress->bookingsDeleted(bookings);
}

}  // namespace customers
