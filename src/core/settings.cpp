#include "core/settings.h"

#include "core/regional.h"
#include "core/text_helpers.h"

namespace core {

Settings::Settings(platform::SettingsStore& store, QString executable)
    : store_(store), executable_(std::move(executable)) {}

QString Settings::text(const QString& key, const QString& fallback) const {
    return store_.get(QString::fromLatin1(kApplication), QString::fromLatin1(kConfig), key, fallback);
}

bool Settings::boolean(const QString& key, bool fallback) const {
    return textToBoolean(text(key, booleanText(fallback))).value_or(fallback);
}

qint64 Settings::whole(const QString& key, qint64 fallback) const {
    bool ok = false;
    const qint64 v = text(key, QString::number(fallback)).trimmed().toLongLong(&ok);
    return ok ? v : fallback;
}

Percentage Settings::leadingPercentage(const QString& key, const QString& fallback) const {
    return Percentage::fromDecimalText(leadingNumberText(text(key, fallback))).value_or(Percentage{});
}

Money Settings::money(const QString& key, const QString& fallback, const Regional& regional) const {
    const QString stored = text(key, fallback);
    if (auto m = Money::fromDecimalText(stored)) return *m;
    if (auto m = regional.parseMoney(stored)) return *m;
    if (auto m = Money::fromDecimalText(fallback)) return *m;
    return regional.parseMoney(fallback).value_or(Money{});
}

bool Settings::contains(const QString& key) const {
    return store_.contains(QString::fromLatin1(kApplication), QString::fromLatin1(kConfig), key);
}

void Settings::setText(const QString& key, const QString& value) {
    store_.set(QString::fromLatin1(kApplication), QString::fromLatin1(kConfig), key, value);
}

void Settings::setBoolean(const QString& key, bool value) { setText(key, booleanText(value)); }
void Settings::setWhole(const QString& key, qint64 value) { setText(key, QString::number(value)); }

QString Settings::option(const QString& key, const QString& fallback) const {
    return store_.get(executable_, QString::fromLatin1(kOptions), key, fallback);
}

qint64 Settings::optionWhole(const QString& key, qint64 fallback) const {
    bool ok = false;
    const qint64 v = option(key, QString::number(fallback)).trimmed().toLongLong(&ok);
    return ok ? v : fallback;
}

void Settings::setOption(const QString& key, const QString& value) {
    store_.set(executable_, QString::fromLatin1(kOptions), key, value);
}

std::optional<bool> textToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) return n != 0;
    return std::nullopt;
}

QString booleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace core
