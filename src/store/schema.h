#pragma once
// The database file: made from the schema the program ships when it is missing, and its version.

#include "platform/database.h"

#include <QString>

#include <optional>

namespace store {

// Makes the database file at `path` from the schema script `schemaFile`: complete, or not at all.
void createDatabase(const QString& path, const QString& schemaFile);

// The version in the first row of DatabaseVersion; none when the table has no row, a null value
// when the row holds none. Raises when the table is missing.
std::optional<platform::SqlValue> databaseVersion(platform::Database& db);

}  // namespace store
