#include "core/settings.h"

#include "core/regional.h"
#include "core/text_helpers.h"

#include <QRegularExpression>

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

QString Settings::read(Section section, const QString& key, const QString& fallback) const {
    return section == Section::Config ? text(key, fallback) : option(key, fallback);
}

bool Settings::has(Section section, const QString& key) const {
    return section == Section::Config ? contains(key)
                                      : store_.contains(executable_, QString::fromLatin1(kOptions), key);
}

void Settings::write(Section section, const QString& key, const QString& value) {
    if (section == Section::Config) setText(key, value);
    else setOption(key, value);
    for (const auto& listener : listeners_) listener(key);
}

QString Settings::get(const Setting<QString>& s) const { return read(s.section, s.key, s.fallback); }

void Settings::set(const Setting<bool>& s, bool value) {
    if (has(s.section, s.key) && textToBoolean(read(s.section, s.key, {})) == value) return;
    write(s.section, s.key, booleanText(value));
}

bool Settings::get(const Setting<bool>& s) const {
    const bool fallback = textToBoolean(s.fallback).value_or(false);
    return textToBoolean(read(s.section, s.key, s.fallback)).value_or(fallback);
}

qint64 Settings::get(const Setting<qint64>& s) const {
    bool ok = false;
    const qint64 v = read(s.section, s.key, s.fallback).trimmed().toLongLong(&ok);
    return ok ? v : s.fallback.toLongLong();
}

namespace {
// A percentage as stored: digits with a point, or the form with a decimal comma that the
// settings held when they were written in the regional form ("7,5"; numbers were written without
// thousands separators, so the comma can only be the decimal one). Otherwise the number the text
// begins with.
std::optional<Percentage> storedPercentage(const QString& stored) {
    static const QRegularExpression commaForm(QStringLiteral("^\\s*([-+]?\\d+),(\\d+)\\s*%?\\s*$"));
    if (const auto m = commaForm.match(stored); m.hasMatch())
        return Percentage::fromDecimalText(m.captured(1) + QLatin1Char('.') + m.captured(2));
    return Percentage::fromDecimalText(leadingNumberText(stored));
}
}  // namespace

Percentage Settings::get(const Setting<Percentage>& s) const {
    if (const auto p = storedPercentage(read(s.section, s.key, s.fallback))) return *p;
    return storedPercentage(s.fallback).value_or(Percentage{});
}

void Settings::set(const Setting<Money>& s, Money value) {
    QString text = value.decimalText();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    write(s.section, s.key, text);
}

Money Settings::get(const Setting<Money>& s, const Regional& regional) const {
    return money(s.key, s.fallback, regional);
}

QString Settings::readProblem() const {
    const QString config = store_.readProblem(QString::fromLatin1(kApplication));
    return config.isEmpty() ? store_.readProblem(executable_) : config;
}

CommodityWords commodityWords(const Settings& settings) {
    return {settings.get(setting::CommoditySingular), settings.get(setting::CommodityPlural)};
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
