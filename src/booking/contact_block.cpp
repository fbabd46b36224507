#include "booking/contact_block.h"

namespace booking {

namespace {
QString GetS(const QString& field, const QString& separator) { return field.isEmpty() ? QString() : field + separator; }
}  // namespace

QString contactBlock(const store::Customer& c) {
    const QString crlf = QStringLiteral("\r\n");
    return GetS(c.businessName, QStringLiteral(" ")) + GetS(c.firstName, QStringLiteral(" ")) + c.lastName + crlf +
           GetS(c.address1, QStringLiteral(", ")) + GetS(c.address2, QStringLiteral(", ")) +
           GetS(c.city, QStringLiteral(", ")) + GetS(c.state, QStringLiteral(" ")) + c.postCode + QStringLiteral(". ") +
           GetS(c.country, crlf) + QStringLiteral("Work ph: ") + c.phone + QStringLiteral(" Cell/Mobile: ") + c.mobile +
           QStringLiteral(" Home Phone: ") + c.homePhone + QLatin1Char(' ') + c.email;
}

}  // namespace booking
