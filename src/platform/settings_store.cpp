#include "platform/settings_store.h"

#include "errors/trap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>

#include <sys/statvfs.h>

#include <utility>

namespace platform {

SettingsStore::SettingsStore(QString folder) : folder_(std::move(folder)) {}
SettingsStore::~SettingsStore() = default;

namespace {

// A write of the file `name` goes through "<name>.lock", which it holds while it writes, and a
// temporary "<name>.XXXXXX" that replaces the file once whole. A writer that was killed leaves
// either behind: they are removed while no living writer holds the lock. A lock held by another
// program that is still running is left, and so are its temporaries.
void removeLeftovers(const QString& name) {
    const QFileInfo info(name);
    const QString lockName = name + QStringLiteral(".lock");
    const QDir folder = info.dir();
    const QRegularExpression temporary(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList entries = folder.entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    bool leftovers = false;
    for (const QString& entry : entries) leftovers |= temporary.match(entry).hasMatch();
    if (!leftovers && !QFileInfo::exists(lockName)) return;
    // A lock whose writer has ended is stale: taking it removes it.
    QLockFile lock(lockName);
    if (!lock.tryLock(0)) return;
    for (const QString& entry : entries)
        if (temporary.match(entry).hasMatch()) QFile::remove(folder.filePath(entry));
    lock.unlock();
}

}  // namespace

QSettings& SettingsStore::file(const QString& application) const {
    auto& slot = files_[application];
    if (!slot) {
        removeLeftovers(fileName(application));
        slot = std::make_unique<QSettings>(fileName(application), QSettings::IniFormat);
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

struct Cause {
    QString why;
    QString remedy;
};

Cause cause(const QString& file) {
    const QFileInfo info(file);
    if (info.exists() && !info.isWritable())
        return {QObject::tr("the file is read-only for you"), QObject::tr("make the file writable for you")};
    if (!info.exists()) {
        // The nearest folder on the way to the file that exists: it is where the rest is made.
        QFileInfo folder(info.absolutePath());
        while (!folder.exists() && !folder.isRoot()) folder.setFile(folder.absolutePath());
        if (!folder.isDir())
            return {QObject::tr("its folder cannot be written: a file holds the name of a folder on its way (%1)")
                        .arg(QDir::toNativeSeparators(folder.absoluteFilePath())),
                    QObject::tr("move that file away")};
        if (!folder.isWritable())
            return {QObject::tr("its folder cannot be written"), QObject::tr("make the folder writable for you")};
    }
    struct statvfs disk {};
    if (statvfs(QFile::encodeName(info.absolutePath()).constData(), &disk) == 0 && disk.f_bavail == 0)
        return {QObject::tr("the disk is full"), QObject::tr("free some space on the disk")};
    return {QObject::tr("the system refused to write it"),
            QObject::tr("check that the file and its folder can be written")};
}

QString failure(const QString& file, const QStringList& keys) {
    const Cause c = cause(file);
    const QString what = keys.size() == 1 ? QObject::tr("The setting \"%1\"").arg(keys.front())
                                          : QObject::tr("%1 settings").arg(keys.size());
    return QObject::tr(
               "%1 could not be saved in\n\n%2\n\nbecause %3. The program goes on with the settings as they "
               "were.\n\nTo keep %4, %5, then make the change again.")
        .arg(what, QDir::toNativeSeparators(file), c.why, keys.size() == 1 ? QObject::tr("it") : QObject::tr("them"),
             c.remedy);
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
    auto& settings = file(application);
    const QString path = section + QLatin1Char('/') + key;
    const QVariant stored = settings.value(path);
    if (stored.isValid() && stored.toString() == value) return;
    settings.setValue(path, value);
    if (QStringList& keys = held_[application]; !keys.contains(key)) keys.append(key);
    if (holding_ == 0) writeHeld();
}

void SettingsStore::batch(const std::function<void()>& writes) {
    const errors::Trap trap{"modSettings"};
    ++holding_;
    try {
        writes();
    } catch (...) {
        // What was set before the failure is written as single writes would have written it;
        // the failure that stopped the batch is the one reported.
        if (--holding_ == 0) writeHeld(false);
        throw;
    }
    if (--holding_ == 0) writeHeld();
}

void SettingsStore::writeHeld(bool tell) {
    const auto held = std::exchange(held_, {});
    QStringList messages;
    for (const auto& [application, keys] : held) {
        QDir().mkpath(folder_);
        auto& settings = file(application);
        settings.sync();
        if (settings.status() == QSettings::NoError) continue;
        messages << failure(settings.fileName(), keys);
        // What could not be written is not kept, so that the file and the program agree.
        files_.erase(application);
    }
    if (messages.isEmpty() || !tell) return;
    const QString message = messages.join(QStringLiteral("\n\n"));
    if (!writeFailed) errors::raise(75, message);
    writeFailed(message);
}

}  // namespace platform
