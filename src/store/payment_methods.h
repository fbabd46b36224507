#pragma once
// The payment methods, in the order of the table. A booking keeps its method as text, so no row
// here is named by another.

#include "core/module_state.h"
#include "platform/database.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace store {

QStringList paymentMethodNames(platform::Database& db);

struct PaymentMethod {
    core::Id id = 0;
    QString method;
};

std::vector<PaymentMethod> paymentMethods(platform::Database& db);
std::optional<PaymentMethod> paymentMethod(platform::Database& db, core::Id id);
core::Id addPaymentMethod(platform::Database& db, const QString& method);
void updatePaymentMethod(platform::Database& db, core::Id id, const QString& method);
void deletePaymentMethod(platform::Database& db, core::Id id);

}  // namespace store
