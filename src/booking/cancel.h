#pragma once
// Cancelling a booking: the one procedure that removes a booking from the database.

#include "core/context.h"

namespace booking {

// Removes the booking with its invoice lines and its departure links, in one transaction. An
// unknown id is not an error. Asks nothing and refreshes nothing: that is the caller's.
void DoCancel(core::Context& ctx, core::Id iBookingID);

}  // namespace booking
