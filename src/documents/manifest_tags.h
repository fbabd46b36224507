#pragma once
// The manifest tags: what the manifest says of a departure, and one row per booking on it.

#include "core/context.h"
#include "documents/booking_tags.h"

namespace documents {

// The departure's tags and the "<bookingitemlist>" block of its bookings, ordered by the
// customers' last and first names; a booking without a customer has a row with empty customer
// fields. The booking tags outside the rows are empty: the manifest is no booking's document.
Fill manifestFill(core::Context& ctx, core::Id departure);

}  // namespace documents
