#pragma once
// The choices of the booking custom field: the rows of BookingUDF. Row 1 is the default choice,
// which every booking starts with and which cannot be removed.

#include "core/module_state.h"
#include "platform/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace store {

using core::Id;

inline constexpr Id kDefaultBookingUdf = 1;

struct BookingUdfChoice {
    Id id = 0;
    QString name;  // empty for a row without a name
};
// Every choice, the default first, by id.
std::vector<BookingUdfChoice> bookingUdfChoices(platform::Database& db);
// Every choice but the default, by name.
std::vector<BookingUdfChoice> listedBookingUdfChoices(platform::Database& db);
std::optional<QString> bookingUdfName(platform::Database& db, Id id);
Id addBookingUdf(platform::Database& db, const QString& name);
void renameBookingUdf(platform::Database& db, Id id, const QString& name);
void deleteBookingUdf(platform::Database& db, Id id);
// The bookings that carry the choice.
qint64 bookingUdfUse(platform::Database& db, Id id);

}  // namespace store
