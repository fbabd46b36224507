#pragma once
// The per-user store of settings: text values addressed by application, section and key, kept
// in one INI file an application under the configuration folder. Every write reaches the disk
// before it returns.

#include <QString>

#include <functional>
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
    // Stores the value and writes the file at once. When the file cannot be written, the
    // `writeFailed` handler is told what went wrong (naming the file and the cause) and the value
    // is not kept; without a handler the failure is raised.
    void set(const QString& application, const QString& section, const QString& key, const QString& value);
    std::function<void(const QString& message)> writeFailed;
    // What keeps the application's settings file from being read, naming the file and the cause;
    // empty when it reads (or does not exist yet).
    QString readProblem(const QString& application) const;
    QString fileName(const QString& application) const;
    QString folder() const { return folder_; }

private:
    QSettings& file(const QString& application) const;
    QString folder_;
    mutable std::map<QString, std::unique_ptr<QSettings>> files_;
};

}  // namespace platform
