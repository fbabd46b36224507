#pragma once
// The customer file as the customer grids list it.

#include "core/module_state.h"
#include "platform/database.h"

#include <QString>

#include <vector>

namespace store {

struct CustomerListRow {
    core::Id id = 0;
    QString firstName;
    QString lastName;
    QString address1;
    QString address2;
    QString postCode;
    QString phone;  // the work phone
    QString city;
    QString state;
    QString country;
    QString homePhone;
    QString mobile;
};

// Every customer, in the order of the table; one query.
std::vector<CustomerListRow> customerList(platform::Database& db);

}  // namespace store
