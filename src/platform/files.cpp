#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <QDirIterator>
#include <QObject>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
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

void SyncAside::more() {
    if (running_.valid()) {
        if (running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        failed_ = failed_ || !running_.get();
    }
    running_ = std::async(std::launch::async, [fd = fd_] { return ::fdatasync(fd) == 0; });
}

bool SyncAside::wait() {
    if (running_.valid()) failed_ = failed_ || !running_.get();
    return !failed_;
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

namespace {

// The temporaries of `writeNewFile`: hidden, and named so that no document is taken for one.
const QString kTemporaryStart = QStringLiteral(".pellor-");
const QString kTemporaryEnd = QStringLiteral(".part");

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A writer holds a lock on its temporary until it has given it its name: a temporary whose lock
// can be taken was left by a writer that ended.
void removeLeftTemporaries(const QString& folder) {
    QDirIterator it(folder, {kTemporaryStart + QLatin1Char('*') + kTemporaryEnd}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QByteArray path = QFile::encodeName(it.next());
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held {}, named {};
        // Removed only while it is still the file of that name, so that nothing renamed meanwhile goes.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// Gives `from` the name `to` unless a file has it already.
bool renameNew(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that kind of rename: a second link, then the temporary's goes.
    if (::link(from.constData(), to.constData()) != 0) return false;
    ::unlink(from.constData());
    return true;
}

}  // namespace

bool writeWhole(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

QString writeNewFile(const QString& folder, const std::function<QString()>& name, const QByteArray& bytes,
                     QString& error) {
    removeLeftTemporaries(folder);
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QDir(folder).filePath(kTemporaryStart + QString::number(QRandomGenerator::global()->generate(), 16) +
                                          kTemporaryEnd);
        fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = systemError();
        return {};
    }
    const QByteArray from = QFile::encodeName(temporary);
    QString made;
    if (::flock(fd, LOCK_EX) != 0 || !writeWhole(fd, bytes)) {
        error = systemError();
    } else {
        for (int attempt = 0; attempt < 100 && made.isEmpty(); ++attempt) {
            const QString candidate = QDir(folder).filePath(name());
            if (renameNew(from, QFile::encodeName(candidate))) made = candidate;
            else if (errno != EEXIST) break;
        }
        if (made.isEmpty()) error = systemError();
    }
    const int failure = errno;
    if (made.isEmpty()) ::unlink(from.constData());
    ::close(fd);
    if (!made.isEmpty()) {
        // The new name itself reaches the disk with the folder.
        const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    errno = failure;
    return made;
}

QString kindOfFile(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QObject::tr("something else");
    if (S_ISDIR(st.st_mode)) return QObject::tr("a folder");
    if (S_ISFIFO(st.st_mode)) return QObject::tr("a named pipe");
    if (S_ISSOCK(st.st_mode)) return QObject::tr("a socket");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return QObject::tr("a device");
    return QObject::tr("something else");
}

}  // namespace platform
