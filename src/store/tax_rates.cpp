#include "store/tax_rates.h"

namespace store {

namespace {
TaxRate fromRow(const platform::Row& r) {
    return {r.integer(0), r.text(1), core::Percentage::fromDouble(r.real(2))};
}
}  // namespace

std::vector<TaxRate> listedTaxRates(platform::Database& db) {
    std::vector<TaxRate> rates;
    db.each("SELECT ID, Name, Percentage FROM TaxRate WHERE ID <> 1 ORDER BY Name", {},
            [&rates](const platform::Row& r) { rates.push_back(fromRow(r)); });
    return rates;
}

std::optional<TaxRate> taxRate(platform::Database& db, core::Id id) {
    std::optional<TaxRate> rate;
    db.each("SELECT ID, Name, Percentage FROM TaxRate WHERE ID = ?", {id},
            [&rate](const platform::Row& r) { rate = fromRow(r); });
    return rate;
}

core::Id addTaxRate(platform::Database& db, const QString& name, core::Percentage percentage) {
    db.run("INSERT INTO TaxRate (Name, Percentage) VALUES (?, ?)", {name, percentage.toDouble()});
    return db.lastInsertId();
}

void updateTaxRate(platform::Database& db, core::Id id, const QString& name, core::Percentage percentage) {
    db.run("UPDATE TaxRate SET Name = ?, Percentage = ? WHERE ID = ?", {name, percentage.toDouble(), id});
}

void deleteTaxRate(platform::Database& db, core::Id id) { db.run("DELETE FROM TaxRate WHERE ID = ?", {id}); }

TaxRateUse taxRateUse(platform::Database& db, core::Id id) {
    TaxRateUse use;
    use.items = db.value("SELECT COUNT(*) FROM Item WHERE TaxRateID = ?", {id})->toInteger();
    use.rooms = db.value("SELECT COUNT(*) FROM room WHERE TaxRateID = ?", {id})->toInteger();
    use.tours = db.value("SELECT COUNT(*) FROM Tour WHERE TaxRateID = ?", {id})->toInteger();
    return use;
}

}  // namespace store
