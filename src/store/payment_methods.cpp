#include "store/payment_methods.h"

namespace store {

QStringList paymentMethodNames(platform::Database& db) {
    QStringList names;
    db.each("SELECT method FROM PaymentMethod ORDER BY ID", {},
            [&names](const platform::Row& r) { names << r.text(0); });
    return names;
}

std::vector<PaymentMethod> paymentMethods(platform::Database& db) {
    std::vector<PaymentMethod> methods;
    db.each("SELECT ID, method FROM PaymentMethod ORDER BY ID", {},
            [&methods](const platform::Row& r) { methods.push_back({r.integer(0), r.text(1)}); });
    return methods;
}

std::optional<PaymentMethod> paymentMethod(platform::Database& db, core::Id id) {
    std::optional<PaymentMethod> found;
    db.each("SELECT ID, method FROM PaymentMethod WHERE ID = ?", {id},
            [&found](const platform::Row& r) { found = PaymentMethod{r.integer(0), r.text(1)}; });
    return found;
}

core::Id addPaymentMethod(platform::Database& db, const QString& method) {
    db.run("INSERT INTO PaymentMethod (method) VALUES (?)", {method});
    return db.lastInsertId();
}

void updatePaymentMethod(platform::Database& db, core::Id id, const QString& method) {
    db.run("UPDATE PaymentMethod SET method = ? WHERE ID = ?", {method, id});
}

void deletePaymentMethod(platform::Database& db, core::Id id) {
    db.run("DELETE FROM PaymentMethod WHERE ID = ?", {id});
}

}  // namespace store
