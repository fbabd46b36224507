#include "store/schema.h"

#include "errors/trap.h"

#include <QFile>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

namespace store {

void createDatabase(const QString& path, const QString& schemaFile) {
    const errors::Trap trap{"modMain", NAMED(path, schemaFile)};
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly))
        errors::raise(errors::number::kFileNotFound, QStringLiteral("File not found: ") + schemaFile);
    const QByteArray script = schema.readAll();
    // Built beside the target and moved into place once complete, so that an interrupted start
    // leaves no half-made database behind.
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    try {
        SQLite::Database db(building.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode = DELETE");
        db.exec("PRAGMA synchronous = EXTRA");
        SQLite::Transaction change(db);
        db.exec(script.toStdString());
        change.commit();
    } catch (const SQLite::Exception& e) {
        QFile::remove(building);
        platform::Database::fail(e, platform::Sql{"", __LINE__});
    }
    QFile::setPermissions(building, QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        errors::raise(75, QStringLiteral("Path/File access error: ") + path);
    }
}

std::optional<platform::SqlValue> databaseVersion(platform::Database& db) {
    return db.value("SELECT ver FROM DatabaseVersion");
}

}  // namespace store
