#include "store/payment_methods.h"

namespace store {

QStringList paymentMethodNames(platform::Database& db) {
    QStringList names;
    db.each("SELECT method FROM PaymentMethod ORDER BY ID", {},
            [&names](const platform::Row& r) { names << r.text(0); });
    return names;
}

}  // namespace store
