#include "platform/open_request.h"

#include <QDesktopServices>

namespace platform {

bool DesktopOpenRequest::open(const QUrl& url) { return url.isValid() && QDesktopServices::openUrl(url); }

QUrl webAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    return url;
}

QUrl mailAddress(const QString& address) {
    const QString a = address.trimmed();
    if (a.isEmpty() || !a.contains(QLatin1Char('@'))) return {};
    for (const QChar c : a)
        if (c.isSpace() || c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char('#') ||
            c == QLatin1Char('%') || c.unicode() < 0x20)
            return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(a);
    return url;
}

QUrl mailMessage(const QString& address) {
    return address.trimmed().isEmpty() ? QUrl(QStringLiteral("mailto:")) : mailAddress(address);
}

}  // namespace platform
