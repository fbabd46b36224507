#pragma once
// The per-user store of settings: text values addressed by application, section and key, kept
// in one INI file an application under the configuration folder. Every write reaches the disk
// before it returns, or before the batch it belongs to returns. A file is written only when one
// of its values changes, so that a file whose values are all as they are asked to be is left
// byte for byte as it was.

#include <QString>
#include <QStringList>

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
    // Stores the value and writes the file at once; a value equal to the stored one writes
    // nothing. When the file cannot be written, the `writeFailed` handler is told what went
    // wrong (naming the file, the cause and what to do) and the value is not kept; without a
    // handler the failure is raised.
    void set(const QString& application, const QString& section, const QString& key, const QString& value);
    // Runs `writes`, holding back the files of the values that it sets, then writes each changed
    // file once. A failure is told once for the whole batch, however many keys it held, and none
    // of the batch's values of that file are kept. A batch inside a batch joins the outer one.
    void batch(const std::function<void()>& writes);
    std::function<void(const QString& message)> writeFailed;
    // What keeps the application's settings file from being read, naming the file and the cause;
    // empty when it reads (or does not exist yet).
    QString readProblem(const QString& application) const;
    QString fileName(const QString& application) const;
    QString folder() const { return folder_; }

private:
    QSettings& file(const QString& application) const;
    // Writes the changed files and, when `tell`, tells of those that failed in one message.
    void writeHeld(bool tell = true);
    QString folder_;
    mutable std::map<QString, std::unique_ptr<QSettings>> files_;
    int holding_ = 0;
    // The keys changed and not yet written, by application.
    std::map<QString, QStringList> held_;
};

}  // namespace platform
