#pragma once
// The high and low season of each month, in table season. Its rows come with the database: they
// are changed here, never added or removed.

#include "platform/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace store {

struct Season {
    int month = 0;     // 1 to 12
    bool high = false; // highlow is exactly "H"; any other value is a low season
};
// The months 1 to 12 that have a row, in order, each once (the first of its rows).
std::vector<Season> seasons(platform::Database& db);
// None when the month has no row.
std::optional<bool> seasonIsHigh(platform::Database& db, int month);
void setSeason(platform::Database& db, int month, bool high);

}  // namespace store
