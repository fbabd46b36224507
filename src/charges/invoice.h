#pragma once
// The tour line of a booked departure: its quantity and unit price by the departure's charge
// basis, and its name with the departure's own dates.

#include "core/regional.h"
#include "store/invoice_lines.h"

#include <optional>

namespace charges {

struct TourLine {
    qint64 quantity = 0;
    core::Money amount;
    QString name;
};

// "Per Tour": 1 at the unit price; "Per Person per Tour": the guests at the unit price; any other
// basis: the departure's own nights (whole days from its first to its last day) at the unit price.
TourLine tourLine(const store::TourLineSource& departure, qint64 guests, const core::Regional& regional);
// The nights of a departure: whole days from its first day to its last.
qint64 nightsOf(const store::TourLineSource& departure);

// Adds the tour line of a departure to the booking; none when item 1 or its tax rate is missing.
std::optional<core::Id> AddBookingItemToInvoice(platform::Database& db, core::Id booking,
                                                const store::TourLineSource& departure, qint64 guests,
                                                const core::Regional& regional);

}  // namespace charges

namespace charges {
// The quantity a typed text stands for, on adding and on editing alike: a number in the regional
// form rounded to a whole one, a half to the even one (2.5 is 2, 3.5 is 4). None for a text that
// is no number or does not fit a 32-bit whole number.
std::optional<qint64> wholeQuantity(const QString& text, const core::Regional& regional);
}  // namespace charges
