#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {
QString xdg(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}
}  // namespace

Paths Paths::forUser() {
    Paths p;
    const QString exeFolder = QCoreApplication::applicationDirPath();
    const QString installed = QDir(exeFolder).filePath(QStringLiteral("../share/pellor"));
    p.programFolder = QFileInfo::exists(QDir(installed).filePath(QStringLiteral("schema.sql")))
                          ? QDir(installed).canonicalPath()
                          : exeFolder;
    p.dataFolder = QDir(xdg("XDG_DATA_HOME", QStringLiteral("/.local/share"))).filePath(QStringLiteral("pellor"));
    p.documentsFolder = QDir(p.dataFolder).filePath(QStringLiteral("documents"));
    p.configFolder = QDir(xdg("XDG_CONFIG_HOME", QStringLiteral("/.config"))).filePath(QStringLiteral("pellor"));
    return p;
}

bool makePrivateFolder(const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace platform
