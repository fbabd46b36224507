#pragma once
// The web-booking columns of the one row of `settings`: where bookings made on the website go.

#include "platform/database.h"

#include <QString>

#include <optional>

namespace store {

struct WebBooking {
    QString email;           // empty for none
    qint64 providerIndex = 0;  // 0 the form-processing service, 1 a custom provider, -1 none chosen
    QString providerCustom;  // empty for none; kept whichever provider is chosen
};

// The values of the first row; none when the table has no row. A provider index other than
// -1, 0 or 1 reads as -1.
std::optional<WebBooking> webBooking(platform::Database& db);
// Sets the three columns in every row of the table, in one statement.
void setWebBooking(platform::Database& db, const WebBooking& values);

}  // namespace store
