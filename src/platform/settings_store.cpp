#include "platform/settings_store.h"

#include "errors/trap.h"

#include <QDir>
#include <QSettings>

namespace platform {

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}
SettingsStore::~SettingsStore() = default;

QSettings& SettingsStore::file(const QString& application) const {
    auto& slot = files_[application];
    if (!slot) {
        slot = std::make_unique<QSettings>(QDir(folder_).filePath(application + QStringLiteral(".ini")),
                                           QSettings::IniFormat);
    }
    return *slot;
}

QString SettingsStore::get(const QString& application, const QString& section, const QString& key,
                           const QString& fallback) const {
    const QVariant v = file(application).value(section + QLatin1Char('/') + key);
    return v.isValid() ? v.toString() : fallback;
}

bool SettingsStore::contains(const QString& application, const QString& section, const QString& key) const {
    return file(application).contains(section + QLatin1Char('/') + key);
}

void SettingsStore::set(const QString& application, const QString& section, const QString& key,
                        const QString& value) {
    const errors::Trap trap{"modSettings", NAMED(application, section, key, value)};
    QDir().mkpath(folder_);
    auto& settings = file(application);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        errors::raise(75, QStringLiteral("Path/File access error: ") + settings.fileName());
}

}  // namespace platform
