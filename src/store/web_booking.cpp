#include "store/web_booking.h"

#include "errors/trap.h"

namespace store {

std::optional<WebBooking> webBooking(platform::Database& db) {
    const errors::Trap trap{"frmMain", {}, "mnuWebConfig_Click"};
    std::optional<WebBooking> found;
    db.each("SELECT webbookingemail, webbookingproviderindex, webbookingprovidercustom FROM settings LIMIT 1", {},
            [&](const platform::Row& r) {
                const qint64 index = r.integer(1);
                found = WebBooking{r.text(0), index >= -1 && index <= 1 ? index : -1, r.text(2)};
            });
    return found;
}

void setWebBooking(platform::Database& db, const WebBooking& v) {
    const errors::Trap trap{"frmMain", {}, "mnuWebConfig_Click"};
    db.run("UPDATE settings SET webbookingemail = ?, webbookingproviderindex = ?, webbookingprovidercustom = ?",
           {v.email, v.providerIndex, v.providerCustom});
}

}  // namespace store
