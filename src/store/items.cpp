#include "store/items.h"

namespace store {

namespace {
Item fromRow(const platform::Row& r) {
    return {r.integer(0), r.text(1), core::Money::fromUnits(r.integer(2)), r.integer(3), r.integer(4) != 0};
}
}  // namespace

std::vector<Item> listedItems(platform::Database& db) {
    std::vector<Item> items;
    db.each("SELECT ID, Name, SaleAmount, TaxRateID, IsDefault FROM Item WHERE ID <> 1 AND ID <> 2 ORDER BY Name", {},
            [&items](const platform::Row& r) { items.push_back(fromRow(r)); });
    return items;
}

std::optional<Item> item(platform::Database& db, core::Id id) {
    std::optional<Item> found;
    db.each("SELECT ID, Name, SaleAmount, TaxRateID, IsDefault FROM Item WHERE ID = ?", {id},
            [&found](const platform::Row& r) { found = fromRow(r); });
    return found;
}

core::Id addItem(platform::Database& db, const Item& i) {
    db.run("INSERT INTO Item (Name, SaleAmount, TaxRateID, IsDefault) VALUES (?, ?, ?, ?)",
           {i.name, i.saleAmount, i.taxRateId, i.isDefault});
    return db.lastInsertId();
}

void updateItem(platform::Database& db, const Item& i) {
    db.run("UPDATE Item SET Name = ?, SaleAmount = ?, TaxRateID = ?, IsDefault = ? WHERE ID = ?",
           {i.name, i.saleAmount, i.taxRateId, i.isDefault, i.id});
}

void deleteItem(platform::Database& db, core::Id id) { db.run("DELETE FROM Item WHERE ID = ?", {id}); }

qint64 itemUse(platform::Database& db, core::Id id) {
    return db.value("SELECT COUNT(*) FROM InvoiceLine WHERE ItemID = ?", {id})->toInteger();
}

}  // namespace store
