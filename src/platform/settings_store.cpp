#include "platform/settings_store.h"

#include "errors/trap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <sys/statvfs.h>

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

QString SettingsStore::fileName(const QString& application) const {
    return QDir(folder_).filePath(application + QStringLiteral(".ini"));
}

namespace {

QString cause(const QString& file) {
    const QFileInfo info(file);
    if (info.exists() && !info.isWritable()) return QObject::tr("the file is read-only for you");
    if (!info.exists() && !QFileInfo(info.absolutePath()).isWritable())
        return QObject::tr("its folder cannot be written");
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(info.absolutePath()).constData(), &disk) == 0 && disk.f_bavail == 0)
        return QObject::tr("the disk is full");
    return QObject::tr("the system refused to write it");
}

}  // namespace

QString SettingsStore::readProblem(const QString& application) const {
    const QString name = fileName(application);
    if (!QFileInfo::exists(name)) return {};
    QSettings& settings = file(application);
    settings.allKeys();
    QString why;
    if (settings.status() == QSettings::FormatError) why = QObject::tr("it is not a settings file (its text cannot be read)");
    else if (settings.status() == QSettings::AccessError || !QFileInfo(name).isReadable())
        why = QObject::tr("it cannot be read: you have no permission to read it");
    if (why.isEmpty()) return {};
    return QObject::tr("The settings file\n\n%1\n\ncannot be used: %2. It was not changed.\n\nCorrect it, or move it "
                       "away to start with the default settings, then start the program again.")
        .arg(QDir::toNativeSeparators(name), why);
}

void SettingsStore::set(const QString& application, const QString& section, const QString& key,
                        const QString& value) {
    const errors::Trap trap{"modSettings", NAMED(application, section, key, value)};
    QDir().mkpath(folder_);
    auto& settings = file(application);
    settings.setValue(section + QLatin1Char('/') + key, value);
    settings.sync();
    if (settings.status() == QSettings::NoError) return;
    const QString message =
        QObject::tr("The setting \"%1\" could not be saved in\n\n%2\n\nbecause %3. The program goes on without it.")
            .arg(key, QDir::toNativeSeparators(settings.fileName()), cause(settings.fileName()));
    // What could not be written is not kept, so that the file and the program agree.
    files_.erase(application);
    if (!writeFailed) errors::raise(75, message);
    writeFailed(message);
}

}  // namespace platform
