#include "core/text_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

std::optional<QDate> asDate(const QVariant& value, const Regional& regional) {
    if (value.isNull() || !value.isValid()) return std::nullopt;
    switch (value.typeId()) {
        case QMetaType::QDate: return value.toDate();
        case QMetaType::QDateTime: return value.toDateTime().date();
        case QMetaType::QString: {
            const QString text = value.toString().trimmed();
            if (auto d = regional.parseDate(text)) return d;
            const QDateTime stored = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (stored.isValid()) return stored.date();
            const QDate iso = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            if (iso.isValid()) return iso;
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

}  // namespace

QString Nz(const QVariant& value, const Regional& regional) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double: return regional.number(value.toDouble(), 15);
        case QMetaType::QDate: return regional.shortDate(value.toDate());
        case QMetaType::QDateTime: return regional.shortDateTime(value.toDateTime());
        default: return value.toString();
    }
}

QString MakeIntDate(const QVariant& value, const Regional& regional) {
    const auto d = asDate(value, regional);
    if (!d) return {};
    return QStringLiteral("%1-%2-%3").arg(d->year()).arg(d->month()).arg(d->day());
}

QString MakeUSDate(const QVariant& value, const Regional& regional) {
    const auto d = asDate(value, regional);
    if (!d) return {};
    return QStringLiteral("%1/%2/%3").arg(d->month()).arg(d->day()).arg(d->year());
}

QString GetS(const QVariant& field, const QString& separator, const Regional& regional) {
    const QString text = Nz(field, regional);
    return text.isEmpty() ? QString() : text + separator;
}

QString leadingNumberText(const QString& text) {
    QString digits;
    bool negative = false;
    bool signSeen = false;
    bool point = false;
    bool any = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
        if (!any && !signSeen && !point && (c == QLatin1Char('-') || c == QLatin1Char('+'))) {
            negative = c == QLatin1Char('-');
            signSeen = true;
            continue;
        }
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
            any = true;
            continue;
        }
        if (c == QLatin1Char('.') && !point) {
            point = true;
            digits += c;
            continue;
        }
        break;
    }
    if (!any) return QStringLiteral("0");
    // An exponent continues the number: 1e3 is 1000.
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        QString exponent;
        if (j < text.size() && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) exponent += text[j++];
        while (j < text.size() && text[j].isDigit() && text[j].unicode() < 128) exponent += text[j++];
        if (!exponent.isEmpty() && exponent != QLatin1String("-") && exponent != QLatin1String("+")) {
            const double v = (digits + QLatin1Char('e') + exponent).toDouble();
            if (std::isfinite(v)) digits = QString::number(v, 'f', 6);
        }
    }
    if (digits.startsWith(QLatin1Char('.'))) digits.prepend(QLatin1Char('0'));
    if (digits.endsWith(QLatin1Char('.'))) digits.chop(1);
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        if (digits.endsWith(QLatin1Char('.'))) digits.chop(1);
    }
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')) && digits[1] != QLatin1Char('.')) digits.remove(0, 1);
    if (negative && digits != QLatin1String("0")) digits.prepend(QLatin1Char('-'));
    return digits;
}

double leadingNumber(const QString& text) { return leadingNumberText(text).toDouble(); }

QString FormatNumberText(const QVariant& value, const Regional& regional) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("0");
    QString n = leadingNumberText(Nz(value, regional));
    return n.replace(QLatin1Char('.'), regional.locale().decimalPoint());
}

QString GetMonthName(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

int GetDayOfWeekIndex(const QString& day) {
    static const char* const names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i)
        if (day == QLatin1String(names[i])) return i + 1;
    return 0;
}

QStringView leftCharacters(const QString& text, qsizetype most) {
    if (text.size() <= most) return text;
    if (most > 0 && text.at(most - 1).isHighSurrogate()) --most;
    return QStringView(text).left(std::max<qsizetype>(most, 0));
}

QString shownText(const QString& text, const Regional& regional, qsizetype most) {
    if (text.size() <= most) return text;
    return leftCharacters(text, most).toString() + QStringLiteral("\u2026 (") + regional.number(qint64{text.size()}) +
           QObject::tr(" characters)");
}

QString StripTerminator(const QString& text) {
    const qsizetype end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

}  // namespace core
