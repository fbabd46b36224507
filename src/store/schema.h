#pragma once
// The database file: made from the schema the program ships when it is missing, and its version.

#include "platform/database.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace store {

// Makes the database file at `path` from the schema script `schemaFile`: complete, or not at all.
void createDatabase(const QString& path, const QString& schemaFile);
// Writes the schema into the empty file `path`, in one transaction. SQLite's words when it fails.
std::optional<QString> buildDatabase(const QString& path, const QString& schemaFile);

// The tables that the schema script `script` makes, by name, each with its statement as SQLite
// keeps it in the file: the words of the script from CREATE TABLE to the end of the statement.
// Empty when the script holds a statement other than these tables, their indexes and rows, or a
// table written another way (a quoted name, IF NOT EXISTS), which only a database built from it
// shows.
std::map<QByteArray, QByteArray> tableStatements(const QByteArray& script);

// What a cheap look at the database file finds, before the program opens it for work.
enum class FileState {
    Missing,           // no file: it is made from the schema
    Usable,            // an SQLite file with the schema's tables and columns, readable and writable
    Empty,             // zero bytes
    NotADatabase,      // its header is not SQLite's
    Damaged,           // SQLite's header, but SQLite cannot read it, or a page of it is damaged
    MissingTables,     // an SQLite file without one or more of the schema's tables
    MissingColumns,    // one of its tables lacks one or more of the schema's columns
    ReadOnly,          // the file or its folder cannot be written
    RelativeFolder,    // the database folder is not a full path
    FolderMissing,     // the database folder does not exist
    FolderNotAFolder,  // the database folder's name is a file
    FolderClosed,      // the database folder, or one on its way, cannot be entered
    DanglingLink,      // a symbolic link to a file that does not exist
    LinkLoop,          // a symbolic link that leads round in a circle
    NotAFile,          // a folder, a named pipe, a device or a socket in the file's place
    Unreadable,        // the file cannot be read
    InUse,             // another program keeps SQLite's lock on it beyond the busy timeout
};
// What the path and the kind of file show, without opening the file: it never waits. Missing,
// Usable (a regular file that can be read and written, and so can its folder) or what is wrong.
FileState checkDatabasePlace(const QString& path);
// The place, then the file's header and its tables and columns against the shipped schema script
// `schemaFile`. It changes nothing, but for a change that a crash or a power cut left half-made,
// which it undoes first, as SQLite does. `missing` receives the tables, or the columns as
// "Table.Column", that it lacks.
FileState checkDatabaseFile(const QString& path, const QString& schemaFile, QStringList* missing = nullptr);
// Takes SQLite's own lock for reading, as every connection does, waiting at most `busyTimeoutMs`
// for another program that holds it: Usable, InUse, or Damaged when SQLite cannot read the file.
FileState checkDatabaseInUse(const QString& path, int busyTimeoutMs);
// Reads every page of the database that `db` is open on: false when one is damaged. A failure
// other than damage is raised or thrown as the connection does.
bool pagesAreSound(platform::Database& db);
// The message for a file that cannot be worked on: it names the file, says what is wrong with it,
// that it was not changed and what to do.
QString fileStateMessage(FileState state, const QString& path, const QStringList& missing = {});

// The version in the first row of DatabaseVersion; none when the table has no row, a null value
// when the row holds none. Raises when the table is missing.
std::optional<platform::SqlValue> databaseVersion(platform::Database& db);

}  // namespace store
