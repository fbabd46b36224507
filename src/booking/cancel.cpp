#include "booking/cancel.h"

#include "errors/trap.h"
#include "store/bookings.h"

namespace booking {

void DoCancel(core::Context& ctx, core::Id iBookingID) {
    const errors::Trap trap{"modMain", NAMED(iBookingID)};
    auto& db = ctx.db();
    platform::Transaction change{db};
    store::deleteBooking(db, iBookingID);
    change.commit();
}

}  // namespace booking
