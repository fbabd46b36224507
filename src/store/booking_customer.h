#pragma once
// The booking's customer: the customer fields defined in the database with their values, and the
// search by name. The booking's own custom-field choices are those of store/booking_udf.h, the
// contact columns those of store/customers.h.

#include "core/module_state.h"
#include "platform/database.h"
#include "store/booking_udf.h"
#include "store/customers.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace store {

using core::Id;

// A customer field and, for a drop-down list, its choices in order.
struct CustomField {
    enum class Kind { CheckBox, ComboBox, TextBox };
    Id id = 0;
    QString name;
    Kind kind = Kind::TextBox;
    QStringList options;
};
// Every customer field in display order (ties by id, so every pass sees one order). Two queries.
std::vector<CustomField> customFields(platform::Database& db);
// The stored values of one customer, by field id.
std::map<Id, QString> customFieldValues(platform::Database& db, Id customer);
// Writes one value a field: the row is added or updated.
void saveCustomFieldValue(platform::Database& db, Id customer, Id field, const QString& value);

// Customers whose first name holds `first` or whose last name holds `last`, as typed (a blank box
// is no condition; both blank list everyone). The texts are bound, with "%" and "_" matched as
// themselves. One query, for the names alone.
std::vector<CustomerName> searchCustomers(platform::Database& db, const QString& first, const QString& last);

}  // namespace store
