#include "store/booking_customer.h"

#include "store/like.h"

namespace store {

using platform::Row;

std::vector<CustomField> customFields(platform::Database& db) {
    std::vector<CustomField> fields;
    db.each("SELECT ID, COALESCE(Name, ''), LOWER(COALESCE(Type, '')) FROM CustomerUDF ORDER BY Pos, ID", {},
            [&fields](const Row& r) {
                const QString type = r.text(2);
                const auto kind = type == QLatin1String("checkbox")   ? CustomField::Kind::CheckBox
                                  : type == QLatin1String("combobox") ? CustomField::Kind::ComboBox
                                                                      : CustomField::Kind::TextBox;
                fields.push_back({r.integer(0), r.text(1), kind, {}});
            });
    if (fields.empty()) return fields;
    std::map<Id, size_t> byId;
    for (size_t i = 0; i < fields.size(); ++i) byId[fields[i].id] = i;
    db.each("SELECT itemCustomFieldID, COALESCE(option, '') FROM CustomerUDFOption ORDER BY itemCustomFieldID, option",
            {}, [&](const Row& r) {
                const auto it = byId.find(r.integer(0));
                if (it != byId.end()) fields[it->second].options.push_back(r.text(1));
            });
    return fields;
}

std::map<Id, QString> customFieldValues(platform::Database& db, Id customer) {
    std::map<Id, QString> values;
    db.each("SELECT CustomerUDFID, COALESCE(Data, '') FROM CustomerUDFData WHERE CustomerID = ? ORDER BY ID",
            {customer}, [&values](const Row& r) { values.emplace(r.integer(0), r.text(1)); });
    return values;
}

void saveCustomFieldValue(platform::Database& db, Id customer, Id field, const QString& value) {
    const auto existing =
        db.value("SELECT ID FROM CustomerUDFData WHERE CustomerID = ? AND CustomerUDFID = ?", {customer, field});
    if (existing)
        db.run("UPDATE CustomerUDFData SET Data = ? WHERE ID = ?", {value, existing->toInteger()});
    else
        db.run("INSERT INTO CustomerUDFData (CustomerID, Data, CustomerUDFID) VALUES (?, ?, ?)",
               {customer, value, field});
}

std::vector<CustomerName> searchCustomers(platform::Database& db, const QString& first, const QString& last) {
    std::vector<CustomerName> rows;
    // A blank box is no condition: its pattern is bound as NULL and matches nothing, and with both
    // blank every customer is listed.
    const bool none = first.isEmpty() && last.isEmpty();
    const platform::SqlValue firstPattern = first.isEmpty() ? platform::SqlValue() : containsPattern(first);
    const platform::SqlValue lastPattern = last.isEmpty() ? platform::SqlValue() : containsPattern(last);
    db.each("SELECT ID, COALESCE(FirstName, ''), COALESCE(LastName, '') FROM Customer "
            "WHERE ? OR FirstName LIKE ? ESCAPE '\\' OR LastName LIKE ? ESCAPE '\\'",
            {none, firstPattern, lastPattern},
            [&rows](const Row& r) { rows.push_back({r.integer(0), r.text(1), r.text(2)}); });
    return rows;
}

}  // namespace store
