#pragma once
// Typed access to the settings store. A setting is read at the point of use with the reader's
// default; a stored value that does not convert is read as that default.

#include "core/money.h"
#include "platform/settings_store.h"

#include <QString>

namespace core {

class Settings {
public:
    static constexpr const char* kApplication = "Quorvel Pellor";
    static constexpr const char* kConfig = "Config";
    static constexpr const char* kOptions = "Options";

    // `executable` is the program's executable name, the application of the "Options" section.
    Settings(platform::SettingsStore& store, QString executable);

    // Section "Config" of "Quorvel Pellor".
    QString text(const QString& key, const QString& fallback) const;
    bool boolean(const QString& key, bool fallback) const;
    qint64 whole(const QString& key, qint64 fallback) const;
    // The number the stored text begins with ("10", "7.5%" gives 7.5; no number gives 0).
    Percentage leadingPercentage(const QString& key, const QString& fallback) const;
    // Money as the settings keep it (digits with a point, or the regional form the user typed).
    Money money(const QString& key, const QString& fallback, const class Regional& regional) const;
    bool contains(const QString& key) const;
    void setText(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void setWhole(const QString& key, qint64 value);

    // Section "Options" of the executable's name.
    QString option(const QString& key, const QString& fallback) const;
    qint64 optionWhole(const QString& key, qint64 fallback) const;
    void setOption(const QString& key, const QString& value);

    platform::SettingsStore& store() { return store_; }

private:
    platform::SettingsStore& store_;
    QString executable_;
};

// The Boolean a stored text stands for: True or False in any case, or a whole number (not 0 is
// True). None for anything else.
std::optional<bool> textToBoolean(const QString& text);
QString booleanText(bool value);

}  // namespace core
