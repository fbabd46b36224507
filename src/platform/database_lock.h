#pragma once
// The lock beside a database file that lets one program at a time work on it. It is held from
// the moment the database opens to the end of the run, and released by the system when the
// program dies.

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

class DatabaseLock {
public:
    // The lock of the database at `databaseFile`: the file "db.sqlite.lock" beside it.
    explicit DatabaseLock(const QString& databaseFile);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the lock; false when another program holds it. A lock left by a program that died
    // is taken over.
    bool take();
    // Who holds the lock when `take` failed: the process id, 0 when it cannot be told.
    qint64 holder() const;
    QString file() const;

private:
    std::unique_ptr<QLockFile> lock_;
    QString file_;
};

}  // namespace platform
