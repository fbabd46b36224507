#pragma once
// The database file: made from the schema the program ships when it is missing, and its version.

#include "platform/database.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace store {

// Makes the database file at `path` from the schema script `schemaFile`: complete, or not at all.
void createDatabase(const QString& path, const QString& schemaFile);

// What a cheap look at the database file finds, before the program opens it for work.
enum class FileState {
    Missing,        // no file: it is made from the schema
    Usable,         // an SQLite file with the schema's tables, readable and writable
    Empty,          // zero bytes
    NotADatabase,   // its header is not SQLite's
    Damaged,        // SQLite's header, but SQLite cannot read it
    MissingTables,  // an SQLite file without one or more of the schema's tables
    ReadOnly,       // the file or its folder cannot be written
};
// Reads the file's header and the names of its tables; changes nothing. `missing` receives the
// tables it lacks.
FileState checkDatabaseFile(const QString& path, QStringList* missing = nullptr);
// The message for a file that cannot be worked on: it names the file, says what is wrong with it,
// that it was not changed and what to do.
QString fileStateMessage(FileState state, const QString& path, const QStringList& missing = {});

// The version in the first row of DatabaseVersion; none when the table has no row, a null value
// when the row holds none. Raises when the table is missing.
std::optional<platform::SqlValue> databaseVersion(platform::Database& db);

}  // namespace store
