#include "platform/database_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// SQLite locks bytes at 1 GiB of the database file with POSIX record locks of its own, and the
// system drops every POSIX lock of a process on a file when any descriptor of that file is
// closed. The lock here is therefore an open-file-description lock (F_OFD_SETLK): it belongs to
// this descriptor alone, survives SQLite closing its own, and covers one byte that SQLite never
// locks and no database reaches (SQLite's largest file is 2^48 bytes), so that it never meets
// SQLite's locks, in this process or another. flock(2) would also stay apart from them on a local
// disk, but on a network folder the system makes a flock into a byte-range lock of the whole file,
// which would then shut this program's own SQLite connection out of its file.
constexpr off_t kLockByte = off_t{1} << 50;

// A name's file is the one that `fd` has open.
bool sameFile(const QByteArray& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::stat(path.constData(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

DatabaseLock::DatabaseLock(const QString& databaseFile) {
    const QFileInfo info(databaseFile);
    file_ = info.canonicalFilePath();
    if (file_.isEmpty()) {
        // No file yet: it will be made in the folder, whatever way the folder is named.
        const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
        file_ = folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
    }
}

DatabaseLock::~DatabaseLock() { release(); }

QString DatabaseLock::buildingFile() const { return file_ + QStringLiteral(".new"); }

void DatabaseLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    building_ = false;
}

DatabaseLock::Outcome DatabaseLock::fail(const QString& path, int error) {
    reason_ = QDir::toNativeSeparators(path) + QStringLiteral(": ") + systemWords(error);
    release();
    return Outcome::Failed;
}

DatabaseLock::Outcome DatabaseLock::take() {
    release();
    reason_.clear();
    const QByteArray target = QFile::encodeName(file_);
    const QByteArray made = QFile::encodeName(buildingFile());
    // A name that another program moves or replaces between the open and the lock is looked at
    // again; a few rounds settle any start of two programs at once.
    for (int round = 0; round < 8; ++round) {
        struct stat st {};
        const bool exists = ::stat(target.constData(), &st) == 0;
        if (!exists && errno != ENOENT) return fail(file_, errno);
        const QByteArray& path = exists ? target : made;
        // Opening never waits (a named pipe put in the file's place), and never follows a link
        // put in the place of the file that is to be made.
        const int flags = O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (exists ? 0 : O_CREAT | O_NOFOLLOW);
        fd_ = ::open(path.constData(), flags, 0600);
        if (fd_ < 0) return fail(QFile::decodeName(path), errno);
        struct stat opened {};
        if (::fstat(fd_, &opened) != 0) return fail(QFile::decodeName(path), errno);
        if (!S_ISREG(opened.st_mode)) return fail(QFile::decodeName(path), S_ISDIR(opened.st_mode) ? EISDIR : EINVAL);

        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = kLockByte;
        lock.l_len = 1;
        if (::fcntl(fd_, F_OFD_SETLK, &lock) != 0) {
            if (errno == EAGAIN || errno == EACCES) {
                release();
                return Outcome::Held;
            }
            return fail(QFile::decodeName(path), errno);
        }
        if (!sameFile(path, fd_)) {
            release();
            continue;
        }
        if (!exists) {
            // Made meanwhile by a program that has already ended: it is locked as it is.
            if (::stat(target.constData(), &st) == 0) {
                ::unlink(made.constData());
                release();
                continue;
            }
            // A file left by a start that was cut off is made again from nothing.
            if (::ftruncate(fd_, 0) != 0) return fail(QFile::decodeName(made), errno);
            building_ = true;
        }
        return Outcome::Taken;
    }
    // The name keeps changing under this program: another one is starting on it.
    release();
    return Outcome::Held;
}

bool DatabaseLock::install() {
    const QByteArray made = QFile::encodeName(buildingFile());
    const QByteArray target = QFile::encodeName(file_);
    // Never over a file that appeared meanwhile; where the file system cannot rename without
    // replacing, a second name is made and the first removed.
    int rc = ::renameat2(AT_FDCWD, made.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        rc = ::link(made.constData(), target.constData());
        if (rc == 0) ::unlink(made.constData());
    }
    if (rc != 0) {
        const int error = errno;
        ::unlink(made.constData());
        fail(file_, error);
        return false;
    }
    building_ = false;
    return true;
}

}  // namespace platform
