#pragma once
// The payment methods, in the order of the table.

#include "platform/database.h"

#include <QStringList>

namespace store {

QStringList paymentMethodNames(platform::Database& db);

}  // namespace store
