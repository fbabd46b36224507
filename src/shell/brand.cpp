#include "shell/brand.h"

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

}  // namespace shell
