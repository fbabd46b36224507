#include "store/customers.h"

namespace store {

std::vector<CustomerListRow> customerList(platform::Database& db) {
    std::vector<CustomerListRow> rows;
    db.each("SELECT ID, FirstName, LastName, Address1, Address2, PostCode, Phone, City, State, Country, HomePhone, "
            "Mobile FROM Customer",
            {}, [&rows](const platform::Row& r) {
                rows.push_back({r.integer(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6),
                                r.text(7), r.text(8), r.text(9), r.text(10), r.text(11)});
            });
    return rows;
}

}  // namespace store
