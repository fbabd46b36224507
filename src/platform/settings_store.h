#pragma once
// The per-user store of settings: text values addressed by application, section and key, kept
// in one INI file an application under the configuration folder. Every write reaches the disk
// before it returns.

#include <QString>

#include <map>
#include <memory>

class QSettings;

namespace platform {

class SettingsStore {
public:
    explicit SettingsStore(QString folder);
    ~SettingsStore();

    // The stored text, or `fallback` when the key is absent.
    QString get(const QString& application, const QString& section, const QString& key,
                const QString& fallback) const;
    bool contains(const QString& application, const QString& section, const QString& key) const;
    // Raises when the value cannot be written.
    void set(const QString& application, const QString& section, const QString& key, const QString& value);
    QString folder() const { return folder_; }

private:
    QSettings& file(const QString& application) const;
    QString folder_;
    mutable std::map<QString, std::unique_ptr<QSettings>> files_;
};

}  // namespace platform
