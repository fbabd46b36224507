#pragma once
// What the customer screens ask of the booking screens: the shell hands these in. A command
// that is not handed in is not offered.

#include "booking/booking_in_progress.h"
#include "booking/summary_dialog.h"

#include <functional>

namespace customers {

struct BookingCommands {
    // Shows the reservation summary of the booking and gives its answer.
    std::function<booking::SummaryAnswer(core::Id booking)> showSummary;
    // Opens the booking on the booking view.
    std::function<void(core::Id booking)> editBooking;
    // Deletes the booking with its invoice lines and departure links.
    std::function<void(core::Id booking)> cancelBooking;
    // The booking view, which lets go of a booking that is deleted with its customer.
    booking::BookingInProgress* inProgress = nullptr;
    // The booking being taken; 0 when none.
    core::Id bookingInProgress() const { return inProgress ? inProgress->bookingId() : 0; }
};

// How the booking history ended: the answer of the summary that closed it (`Closed` when none
// did) and the booking that summary showed.
struct HistoryOutcome {
    booking::SummaryAnswer answer = booking::SummaryAnswer::Closed;
    core::Id booking = 0;
};

}  // namespace customers
