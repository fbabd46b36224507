#include "platform/database_lock.h"

#include <QLockFile>

namespace platform {

DatabaseLock::DatabaseLock(const QString& databaseFile)
    : lock_(std::make_unique<QLockFile>(databaseFile + QStringLiteral(".lock"))),
      file_(databaseFile + QStringLiteral(".lock")) {
    // A lock is stale only when its program has gone, however long it has been held.
    lock_->setStaleLockTime(0);
}

DatabaseLock::~DatabaseLock() = default;

bool DatabaseLock::take() {
    if (lock_->tryLock(0)) return true;
    // A lock whose program died (on this machine) is taken over.
    if (lock_->error() == QLockFile::LockFailedError && lock_->removeStaleLockFile()) return lock_->tryLock(0);
    return false;
}

qint64 DatabaseLock::holder() const {
    qint64 pid = 0;
    QString host, application;
    return lock_->getLockInfo(&pid, &host, &application) ? pid : 0;
}

QString DatabaseLock::file() const { return file_; }

}  // namespace platform
