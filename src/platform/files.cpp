#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool GetTempFile(const QString& folder, const QString& prefix, quint16 unique, QString& name) {
    const QString dir = folder.isEmpty() ? QDir::tempPath() : folder;
    const QString start = prefix.left(3);
    if (unique != 0) {
        name = QDir(dir).filePath(start + QString::number(unique, 16).toUpper() + QStringLiteral(".TMP"));
        return true;
    }
    quint32 n = QRandomGenerator::global()->bounded(1u, 0xFFFFu);
    for (int attempt = 0; attempt < 0xFFFF; ++attempt, n = n % 0xFFFFu + 1) {
        const QString candidate = QDir(dir).filePath(start + QString::number(n, 16).toUpper() + QStringLiteral(".TMP"));
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            name = candidate;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A buffered write that fails is only seen by checking each step: commit alone reports success.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace platform
