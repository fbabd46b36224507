#include "store/booking_customer.h"

#include "store/like.h"

namespace store {

using platform::Row;

std::optional<CustomerContact> customerContact(platform::Database& db, Id customer) {
    std::optional<CustomerContact> c;
    db.each("SELECT COALESCE(FirstName, ''), COALESCE(LastName, ''), COALESCE(BusinessName, ''), "
            "COALESCE(Address1, ''), COALESCE(Address2, ''), COALESCE(City, ''), COALESCE(State, ''), "
            "COALESCE(PostCode, ''), COALESCE(Country, ''), COALESCE(Phone, ''), COALESCE(HomePhone, ''), "
            "COALESCE(Mobile, ''), COALESCE(Fax, ''), COALESCE(Email, '') FROM Customer WHERE ID = ?",
            {customer}, [&c](const Row& r) {
                c = CustomerContact{r.text(0), r.text(1), r.text(2),  r.text(3),  r.text(4),  r.text(5),  r.text(6),
                                    r.text(7), r.text(8), r.text(9), r.text(10), r.text(11), r.text(12), r.text(13)};
            });
    return c;
}

Id insertCustomer(platform::Database& db, const CustomerContact& c) {
    db.run("INSERT INTO Customer (FirstName, LastName, BusinessName, Address1, Address2, City, State, PostCode, "
           "Country, Phone, HomePhone, Mobile, Fax, Email) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {c.firstName, c.lastName, c.businessName, c.address1, c.address2, c.city, c.state, c.postCode, c.country,
            c.phone, c.homePhone, c.mobile, c.fax, c.email});
    return db.lastInsertId();
}

void updateCustomer(platform::Database& db, Id customer, const CustomerContact& c) {
    db.run("UPDATE Customer SET FirstName = ?, LastName = ?, BusinessName = ?, Address1 = ?, Address2 = ?, City = ?, "
           "State = ?, PostCode = ?, Country = ?, Phone = ?, HomePhone = ?, Mobile = ?, Fax = ?, Email = ? "
           "WHERE ID = ?",
           {c.firstName, c.lastName, c.businessName, c.address1, c.address2, c.city, c.state, c.postCode, c.country,
            c.phone, c.homePhone, c.mobile, c.fax, c.email, customer});
}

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

std::vector<BookingUdfChoice> bookingUdfChoices(platform::Database& db) {
    std::vector<BookingUdfChoice> rows;
    db.each("SELECT ID, COALESCE(Name, '') FROM BookingUDF ORDER BY ID", {},
            [&rows](const Row& r) { rows.push_back({r.integer(0), r.text(1)}); });
    return rows;
}


std::vector<CustomerListRow> searchCustomers(platform::Database& db, const QString& first, const QString& last) {
    std::vector<CustomerListRow> rows;
    const auto add = [&rows](const Row& r) {
        rows.push_back({r.integer(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6), r.text(7),
                        r.text(8), r.text(9), r.text(10), r.text(11)});
    };
    // A blank box is no condition: its pattern is bound as NULL and matches nothing, and with both
    // blank every customer is listed.
    const bool none = first.isEmpty() && last.isEmpty();
    const platform::SqlValue firstPattern = first.isEmpty() ? platform::SqlValue() : containsPattern(first);
    const platform::SqlValue lastPattern = last.isEmpty() ? platform::SqlValue() : containsPattern(last);
    db.each("SELECT ID, COALESCE(FirstName, ''), COALESCE(LastName, ''), COALESCE(Address1, ''), "
            "COALESCE(Address2, ''), COALESCE(PostCode, ''), COALESCE(Phone, ''), COALESCE(City, ''), "
            "COALESCE(State, ''), COALESCE(Country, ''), COALESCE(HomePhone, ''), COALESCE(Mobile, '') "
            "FROM Customer WHERE ? OR FirstName LIKE ? ESCAPE '\\' OR LastName LIKE ? ESCAPE '\\'",
            {none, firstPattern, lastPattern}, add);
    return rows;
}

}  // namespace store
