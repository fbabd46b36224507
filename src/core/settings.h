#pragma once
// Typed access to the settings store. A setting is read at the point of use with the reader's
// default; a stored value that does not convert is read as that default.

#include "core/money.h"
#include "core/settings_table.h"
#include "platform/settings_store.h"

#include <QString>

#include <functional>
#include <vector>

namespace core {

class Regional;

// The Boolean a stored text stands for: True or False in any case, or a whole number (not 0 is
// True). None for anything else.
std::optional<bool> textToBoolean(const QString& text);
QString booleanText(bool value);

class Settings {
public:
    // The typed value of a setting of the table (settings_table.h): a stored value that does not
    // convert, or is beyond its type's range, is read as the setting's default.
    QString get(const Setting<QString>& s) const;
    bool get(const Setting<bool>& s) const;
    qint64 get(const Setting<qint64>& s) const;
    Percentage get(const Setting<Percentage>& s) const;
    Money get(const Setting<Money>& s, const Regional& regional) const;
    bool contains(const Setting<QString>& s) const { return has(s.section, s.key); }

    void set(const Setting<QString>& s, const QString& value) { write(s.section, s.key, value); }
    // A stored Boolean of another form that means the same ("false", "0") is left as it is.
    void set(const Setting<bool>& s, bool value);
    void set(const Setting<qint64>& s, qint64 value) { write(s.section, s.key, QString::number(value)); }
    void set(const Setting<Percentage>& s, Percentage value) { write(s.section, s.key, value.decimalText()); }
    // Money is written with the decimals it needs ("10", "12.5").
    void set(const Setting<Money>& s, Money value);
    // Stores a text as the user typed it (a price or a percentage in the regional form).
    template <class T>
    void setTyped(const Setting<T>& s, const QString& typed) {
        write(s.section, s.key, typed);
    }

    // Runs `writes` as one write of the settings files: a screen that saves several settings at
    // once saves them through one batch, so that a file that cannot be written is told once.
    void batch(const std::function<void()>& writes) { store_.batch(writes); }

    // Called with the key after every write, so that what shows a setting can follow it.
    using Listener = std::function<void(const QString& key)>;
    void onChange(Listener listener) { listeners_.push_back(std::move(listener)); }

    static constexpr const char* kApplication = "Quorvel Pellor";
    static constexpr const char* kConfig = "Config";
    static constexpr const char* kOptions = "Options";

    // `executable` is the program's executable name, the application of the "Options" section.
    Settings(platform::SettingsStore& store, QString executable);

    // The stored texts by key, as the file holds them: for the table's readers above and for
    // tests that write or read a file's own text. Screens use the table.
    // Section "Config" of "Quorvel Pellor".
    QString text(const QString& key, const QString& fallback) const;
    bool boolean(const QString& key, bool fallback) const;
    qint64 whole(const QString& key, qint64 fallback) const;
    // The number the stored text begins with ("10", "7.5%" gives 7.5; no number gives 0).
    Percentage leadingPercentage(const QString& key, const QString& fallback) const;
    // Money as the settings keep it (digits with a point, or the regional form the user typed).
    Money money(const QString& key, const QString& fallback, const Regional& regional) const;
    bool contains(const QString& key) const;
    void setText(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void setWhole(const QString& key, qint64 value);

    // Section "Options" of the executable's name.
    QString option(const QString& key, const QString& fallback) const;
    qint64 optionWhole(const QString& key, qint64 fallback) const;
    void setOption(const QString& key, const QString& value);

    platform::SettingsStore& store() { return store_; }
    // What keeps one of the two settings files from being read; empty when both read.
    QString readProblem() const;

private:
    QString read(Section section, const QString& key, const QString& fallback) const;
    bool has(Section section, const QString& key) const;
    void write(Section section, const QString& key, const QString& value);
    platform::SettingsStore& store_;
    QString executable_;
    std::vector<Listener> listeners_;
};

// The two words for what is booked: "Tour" and "Tours" unless the set-up changed them.
struct CommodityWords {
    QString singular;
    QString plural;
};
CommodityWords commodityWords(const Settings& settings);


}  // namespace core
