#pragma once
// The chargeable items: rows 1 (the tour line) and 2 (the free line) are reserved.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace store {

struct Item {
    core::Id id = 0;
    QString name;
    core::Money saleAmount;
    core::Id taxRateId = 1;
    bool isDefault = false;
};

// Every item but the reserved rows, by name.
std::vector<Item> listedItems(platform::Database& db);
std::optional<Item> item(platform::Database& db, core::Id id);
core::Id addItem(platform::Database& db, const Item& item);
void updateItem(platform::Database& db, const Item& item);
void deleteItem(platform::Database& db, core::Id id);
// The invoice lines that carry the item.
qint64 itemUse(platform::Database& db, core::Id id);

}  // namespace store
