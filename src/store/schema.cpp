#include "store/schema.h"

#include "errors/trap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>
#include <unistd.h>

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

namespace {

// The tables of the schema that the program ships.
const char* const kTables[] = {"Booking", "BookingTourInstance", "Tour", "TourInstance", "Customer", "CustomerUDF",
                               "CustomerUDFOption", "CustomerUDFData", "InvoiceLine", "Item", "TaxRate",
                               "PaymentMethod", "BookingUDF", "Commission", "CommissionPayment", "DatabaseVersion",
                               "settings", "room", "bookingroom", "season", "Commodity"};

bool writable(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

}  // namespace

FileState checkDatabaseFile(const QString& path, QStringList* missing) {
    const QFileInfo info(path);
    if (!info.exists()) return FileState::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileState::ReadOnly;
    if (file.size() == 0) return FileState::Empty;
    const QByteArray header = file.read(100);
    file.close();
    if (!header.startsWith(QByteArray("SQLite format 3\0", 16))) return FileState::NotADatabase;
    if (header.size() < 100) return FileState::Damaged;

    // Opened read-only and immutable: SQLite neither writes nor makes a journal beside it.
    sqlite3* db = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded() + "?mode=ro&immutable=1";
    int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    QStringList found;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                found << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        // The last page of the file must be there: a file cut short is damaged.
        if (rc == SQLITE_OK) {
            sqlite3_stmt* count = nullptr;
            rc = sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &count, nullptr);
            if (rc == SQLITE_OK && sqlite3_step(count) == SQLITE_ROW) {
                const qint64 pages = sqlite3_column_int64(count, 0);
                const int pageSize = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
                const qint64 bytes = static_cast<qint64>(pageSize == 1 ? 65536 : pageSize) * pages;
                if (info.size() < bytes) rc = SQLITE_CORRUPT;
            }
            sqlite3_finalize(count);
        }
    }
    sqlite3_close(db);
    if (rc != SQLITE_OK) return rc == SQLITE_NOTADB ? FileState::NotADatabase : FileState::Damaged;
    QStringList lacking;
    for (const char* table : kTables)
        if (!found.contains(QLatin1String(table), Qt::CaseInsensitive)) lacking << QLatin1String(table);
    if (!lacking.isEmpty()) {
        if (missing) *missing = lacking;
        return FileState::MissingTables;
    }
    if (!writable(path) || !writable(info.absolutePath())) return FileState::ReadOnly;
    return FileState::Usable;
}

QString fileStateMessage(FileState state, const QString& path, const QStringList& missing) {
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QString what;
    switch (state) {
        case FileState::Empty: what = QObject::tr("is empty: it holds no data at all."); break;
        case FileState::NotADatabase: what = QObject::tr("is not a database of this program."); break;
        case FileState::Damaged: what = QObject::tr("is damaged: parts of it cannot be read."); break;
        case FileState::MissingTables:
            what = QObject::tr("is a database, but not one of this program: it lacks the tables %1.")
                       .arg(missing.join(QStringLiteral(", ")));
            break;
        case FileState::ReadOnly:
            return QObject::tr("The database file\n\n%1\n\ncannot be written: the file or its folder is read-only "
                               "for you. Nothing was changed.\n\nAsk for write access to the file and its folder, "
                               "or copy the database to a folder of your own and set it as the database folder, "
                               "then start the program again.")
                .arg(file);
        case FileState::Missing:
        case FileState::Usable: return {};
    }
    return QObject::tr("The database file\n\n%1\n\n%2 It was not changed.\n\nRestore a copy of the database "
                       "(from your backup) in its place, or move the file away to start with a new, empty "
                       "database, then start the program again.")
        .arg(file, what);
}

std::optional<platform::SqlValue> databaseVersion(platform::Database& db) {
    return db.value("SELECT ver FROM DatabaseVersion");
}

}  // namespace store
