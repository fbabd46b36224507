#include "shell/brand.h"

#include "widgets/layout.h"

#include <QLabel>

namespace shell {

QString shortVersionText() {
    return QStringLiteral("v%1.%2").arg(PELLOR_VERSION_MAJOR).arg(PELLOR_VERSION_MINOR);
}

QString productAddress() { return QStringLiteral("https://pellor.example/"); }

QString copyrightLine() { return QStringLiteral("Copyright \u00A9 2026 Quorvel"); }

QString copyrightNotice() {
    return QStringLiteral(
        "Warning: this program is protected by copyright law. Copying or passing on this program, or any part of "
        "it, without the permission of Quorvel is not allowed.");
}

BrandLabels brandLabels() {
    BrandLabels b{widgets::plainLabel(QStringLiteral("Quorvel"), QStringLiteral("lblCompanyProduct")),
                  widgets::plainLabel(QStringLiteral("Pellor Reservation"), QStringLiteral("lblProductName"))};
    QFont company(QStringLiteral("Arial"));
    company.setPointSizeF(11.25);
    company.setBold(true);
    b.company->setFont(company);
    QFont product(QStringLiteral("Arial"));
    product.setPointSizeF(15.75);
    product.setBold(true);
    b.product->setFont(product);
    return b;
}

}  // namespace shell
