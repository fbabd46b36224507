#include "store/seasons.h"

namespace store {

std::vector<Season> seasons(platform::Database& db) {
    std::vector<Season> rows;
    db.each("SELECT month, COALESCE(highlow, '') = 'H' FROM season WHERE month BETWEEN 1 AND 12 ORDER BY month, rowid",
            {}, [&rows](const platform::Row& r) {
                const int month = static_cast<int>(r.integer(0));
                if (rows.empty() || rows.back().month != month) rows.push_back({month, r.integer(1) != 0});
            });
    return rows;
}

std::optional<bool> seasonIsHigh(platform::Database& db, int month) {
    const auto high =
        db.value("SELECT COALESCE(highlow, '') = 'H' FROM season WHERE month = ? ORDER BY rowid LIMIT 1", {month});
    if (!high) return std::nullopt;
    return high->toInteger() != 0;
}

void setSeason(platform::Database& db, int month, bool high) {
    db.run("UPDATE season SET highlow = ? WHERE month = ?", {high ? QStringLiteral("H") : QStringLiteral("L"), month});
}

}  // namespace store
