#pragma once
// Temporary and atomically written files.

#include <QByteArray>
#include <QString>

namespace platform {

// Makes a new empty file in `folder` (the system's temporary folder when empty), named by the
// first three characters of `prefix`, a hexadecimal number and ".TMP". With `unique` not 0 the
// number is `unique` and no file is made. False when no file could be made.
bool GetTempFile(const QString& folder, const QString& prefix, quint16 unique, QString& name);

// Writes the whole file or nothing: the old file stays when any step fails.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
