#pragma once
// Tax rates: row 1 stands for no tax, rows 2 and 3 are the first and second sales tax.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QString>

#include <optional>
#include <vector>

namespace store {

struct TaxRate {
    core::Id id = 0;
    QString name;
    core::Percentage percentage;
};

// Every rate but row 1, by name.
std::vector<TaxRate> listedTaxRates(platform::Database& db);
std::optional<TaxRate> taxRate(platform::Database& db, core::Id id);
core::Id addTaxRate(platform::Database& db, const QString& name, core::Percentage percentage);
void updateTaxRate(platform::Database& db, core::Id id, const QString& name, core::Percentage percentage);
void deleteTaxRate(platform::Database& db, core::Id id);

// What names a rate, for the removal check.
struct TaxRateUse {
    qint64 items = 0;
    qint64 rooms = 0;
    qint64 tours = 0;
};
TaxRateUse taxRateUse(platform::Database& db, core::Id id);

}  // namespace store
