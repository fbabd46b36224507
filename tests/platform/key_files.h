#pragma once
// Files made and read by the tests of the card key, and their modes as the file system holds them.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace test {

inline QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The mode of a file or folder itself; a link is not followed.
inline unsigned modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777u : 0u;
}

// Puts `bytes` in a file of its own with the permissions given, in place of any that was there.
inline void writeFile(const QString& file, const QByteArray& bytes, QFile::Permissions permissions) {
    QFile::remove(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(f.setPermissions(permissions));
}

}  // namespace test
