#include "store/tours.h"

namespace store {

std::vector<TourName> tourNames(platform::Database& db) {
    std::vector<TourName> tours;
    db.each("SELECT ID, Name FROM Tour ORDER BY ID", {},
            [&tours](const platform::Row& r) { tours.push_back({r.integer(0), r.text(1)}); });
    return tours;
}

}  // namespace store
