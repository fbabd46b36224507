#pragma once
// Deleting a customer with the bookings that hang on it.

#include "booking/booking_in_progress.h"
#include "core/context.h"

namespace customers {

// Deletes the customer with its bookings, their departure links and invoice lines, and its custom
// field values; when the booking view holds one of those bookings, it holds none afterwards.
void deleteCustomer(core::Context& ctx, core::Id customer, booking::BookingInProgress* inProgress);

}  // namespace customers
