#pragma once
// The lock that lets one program at a time work on a database file. It is a lock of the system on
// a descriptor of the file itself, found by its canonical path, so that every way of naming the
// file (a symbolic link, a hard link, a folder link, "./" in the path) meets the same lock. It is
// held from the moment the database opens to the end of the run, and released by the system when
// the program ends or dies.

#include <QString>

namespace platform {

class DatabaseLock {
public:
    enum class Outcome {
        Taken,   // this program holds the lock
        Held,    // another program holds it
        Failed,  // the lock could not be made: `reason` says why
    };

    // The lock of the database at `databaseFile`, which need not exist yet.
    explicit DatabaseLock(const QString& databaseFile);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Takes the lock without waiting. When there is no database file, the lock is taken on the
    // file that is being made beside it (`building()`), so that two programs starting at once
    // cannot both make one; `install` then moves it into place, still locked.
    Outcome take();
    // Why the lock could not be made: the file and the system's words.
    QString reason() const { return reason_; }

    // True when `take` found no database file and locked the file that is to be made.
    bool building() const { return building_; }
    // The file that is to be made, empty: the schema is written into it.
    QString buildingFile() const;
    // Moves the made file into the database's place, still locked. False, with a reason, when it
    // cannot be moved; the file that was made is then removed.
    bool install();

    // The database file after following its links: the file that is locked and worked on.
    QString file() const { return file_; }

private:
    Outcome fail(const QString& path, int error);
    void release();

    QString file_;
    QString reason_;
    int fd_ = -1;
    bool building_ = false;
};

}  // namespace platform
