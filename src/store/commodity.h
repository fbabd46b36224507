#pragma once
// The ready-made words for what is booked, table `Commodity`: it comes with the database and is
// only read.

#include "core/module_state.h"
#include "platform/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace store {

struct Commodity {
    core::Id id = 0;
    QString plural;
};

// Every naming's plural, in the order of the rows.
std::vector<Commodity> commodities(platform::Database& db);
// The singular of the first naming whose plural is exactly `plural`; none when no row has it or
// that row holds no singular.
std::optional<QString> commoditySingular(platform::Database& db, const QString& plural);

}  // namespace store
