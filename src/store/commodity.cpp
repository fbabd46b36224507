#include "store/commodity.h"

namespace store {

std::vector<Commodity> commodities(platform::Database& db) {
    std::vector<Commodity> rows;
    db.each("SELECT id, plural FROM Commodity ORDER BY id", {},
            [&rows](const platform::Row& r) { rows.push_back({r.integer(0), r.text(1)}); });
    return rows;
}

std::optional<QString> commoditySingular(platform::Database& db, const QString& plural) {
    const auto singular = db.value("SELECT singular FROM Commodity WHERE plural = ? ORDER BY id LIMIT 1", {plural});
    if (!singular || singular->isNull()) return std::nullopt;
    return singular->toText();
}

}  // namespace store
