#pragma once
// The booking that the booking view is taking, as the screens beside it see it: the shell hands
// the booking view in where another screen deletes bookings.

#include "core/module_state.h"
#include "store/bookings.h"

#include <vector>

namespace booking {

// The booking in progress and its step, held by the booking view alone.
struct Progress {
    core::Id iBookingID = 0;            // the booking on the view; 0 when none
    qint64 iBookingStep = 0;            // 0 to 3
    bool bViewDetails = false;          // an existing booking was opened
    qint64 iNoOfNights = 0;             // nights of the departure whose tour line was built last
    core::Id lBookingCommissionID = 0;  // the booking's commission account; 1 is none
    double dBookingCommissionPercentage = 0;
};

// How a step's save ended: stored; refused with the step's own message; or nothing stored because
// a part of the booking is no longer there (`missing`).
struct Saved {
    enum class Outcome { Stored, Refused, Missing } outcome = Outcome::Stored;
    store::Missing missing = store::Missing::Nothing;
    static Saved stored() { return {}; }
    static Saved refused() { return {Outcome::Refused}; }
    // Stored when nothing is missing.
    static Saved unless(store::Missing gone) {
        return gone == store::Missing::Nothing ? Saved{} : Saved{Outcome::Missing, gone};
    }
};

class BookingInProgress {
public:
    virtual ~BookingInProgress() = default;
    // The booking being taken; 0 when none.
    virtual core::Id bookingId() const = 0;
    // The booking view lets go of its booking when it is among `deleted`: the next Add Booking
    // starts a new one at step 0.
    virtual void bookingsDeleted(const std::vector<core::Id>& deleted) = 0;
};

}  // namespace booking
