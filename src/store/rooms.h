#pragma once
// The bookable units of table `room`, with their seasonal prices and commission.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QString>

#include <optional>

namespace store {

// A unit's commission account when it has none.
inline constexpr core::Id kNoCommission = -1;

struct Room {
    core::Id id = 0;
    QString name;
    QString notes;
    core::Money unitPrice;
    core::Money lowUnitPrice;
    core::Money highUnitPrice;
    core::Money lowWeekendPrice;
    core::Money highWeekendPrice;
    std::optional<QString> chargeForEach;  // none where the row holds no basis
    core::Id taxRateId = 1;
    core::Id commissionId = kNoCommission;
    core::Percentage commissionPercentage;
};

std::optional<Room> room(platform::Database& db, core::Id id);
core::Id addRoom(platform::Database& db, const Room& room);
// False when no row has the room's id any more: nothing was changed.
bool updateRoom(platform::Database& db, const Room& room);

}  // namespace store
