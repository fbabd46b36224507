#pragma once
// What the customer screens ask of the booking screens, which lie above them: the shell hands
// these in. A command that is not handed in is not offered.

#include "booking/booking_in_progress.h"
#include "core/module_state.h"

#include <functional>

namespace customers {

struct BookingCommands {
    // Shows the reservation summary of `state.giSummaryReservationID` and leaves its answer in
    // `state.giSummaryReturnCode`: 1 edit the booking, 2 the user confirmed cancelling it, -1 closed.
    std::function<void()> showSummary;
    // Opens the booking on the booking view.
    std::function<void(core::Id booking)> editBooking;
    // Deletes the booking with its invoice lines and departure links.
    std::function<void(core::Id booking)> cancelBooking;
    // The booking view, which lets go of a booking that is deleted with its customer.
    booking::BookingInProgress* inProgress = nullptr;
};

}  // namespace customers
