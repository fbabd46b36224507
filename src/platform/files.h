#pragma once
// Temporary and atomically written files.

#include <QByteArray>
#include <QString>

#include <functional>
#include <future>

namespace platform {

// Makes a new empty file in `folder` (the system's temporary folder when empty), named by the
// first three characters of `prefix`, a hexadecimal number and ".TMP". With `unique` not 0 the
// number is `unique` and no file is made. False when no file could be made.
bool GetTempFile(const QString& folder, const QString& prefix, quint16 unique, QString& name);

// Writes the whole file or nothing: the old file stays when any step fails.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Writes `bytes` as a new file in `folder`, readable and writable by its owner alone, under a
// name from `name` (asked again while a name is taken); it never replaces a file. The bytes go to
// a hidden temporary in the folder first, which takes the new name only once it is whole and on
// the disk, so that a name from `name` never holds a file cut short. Temporaries that a writer
// left when it was killed are removed first. The new file's path, or empty with `error` set.
QString writeNewFile(const QString& folder, const std::function<QString()>& name, const QByteArray& bytes,
                     QString& error);

// Writes all of `bytes` to the open file `fd` and has them reach the disk. False when any part fails.
bool writeWhole(int fd, const QByteArray& bytes);

// Has the disk take what was written to the open file `fd` while the writer goes on: `more` starts
// a sync of the file on a thread of its own, unless one is still running, so that the sync that
// ends the write has only the rest to wait for. A sync that failed is remembered, since the
// system reports a failed write to one sync only. The destructor waits for the running sync.
class SyncAside {
public:
    explicit SyncAside(int fd) : fd_(fd) {}
    SyncAside(const SyncAside&) = delete;
    SyncAside& operator=(const SyncAside&) = delete;
    ~SyncAside() { wait(); }
    void more();
    // Waits for the running sync; true when every sync so far succeeded.
    bool wait();

private:
    int fd_;
    std::future<bool> running_;
    bool failed_ = false;
};

// What a path that is not a regular file is, in words ("a folder", "a named pipe").
QString kindOfFile(const QString& path);

}  // namespace platform
