#include "store/schema.h"

#include "errors/trap.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <map>
#include <utility>
#include <vector>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

namespace store {

namespace {

// The script of the schema that the program ships; raises when it cannot be read.
QByteArray schemaScript(const QString& schemaFile) {
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly))
        errors::raise(errors::number::kFileNotFound, QStringLiteral("File not found: ") + schemaFile);
    return schema.readAll();
}

}  // namespace

std::optional<QString> buildDatabase(const QString& path, const QString& schemaFile) {
    const errors::Trap trap{"modMain", NAMED(path, schemaFile)};
    const QByteArray script = schemaScript(schemaFile);
    try {
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode = DELETE");
        db.exec("PRAGMA synchronous = EXTRA");
        SQLite::Transaction change(db);
        db.exec(script.toStdString());
        change.commit();
    } catch (const SQLite::Exception& e) {
        return QString::fromUtf8(e.what());
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return std::nullopt;
}

void createDatabase(const QString& path, const QString& schemaFile) {
    const errors::Trap trap{"modMain", NAMED(path, schemaFile)};
    // Built beside the target and moved into place once complete, so that an interrupted start
    // leaves no half-made database behind.
    const QString building = path + QStringLiteral(".new");
    QFile::remove(building);
    if (const auto failure = buildDatabase(building, schemaFile)) {
        QFile::remove(building);
        errors::raise(SQLITE_ERROR, *failure, QStringLiteral("SQLite"));
    }
    if (!QFile::rename(building, path)) {
        QFile::remove(building);
        errors::raise(75, QStringLiteral("Path/File access error: ") + path);
    }
}

std::map<QByteArray, QByteArray> tableStatements(const QByteArray& script) {
    std::map<QByteArray, QByteArray> tables;
    static const QByteArray create("CREATE TABLE ");
    qsizetype start = 0;
    for (qsizetype end = script.indexOf(';'); end >= 0; end = script.indexOf(';', end + 1)) {
        QByteArray statement = script.mid(start, end + 1 - start);
        // A semicolon in a string or a comment ends nothing.
        if (!sqlite3_complete(statement.constData())) continue;
        start = end + 1;
        // Blank lines and line comments before the statement are not kept with it.
        qsizetype from = 0;
        while (from < statement.size()) {
            if (std::isspace(static_cast<unsigned char>(statement[from]))) {
                ++from;
            } else if (statement.mid(from, 2) == "--") {
                const qsizetype eol = statement.indexOf('\n', from);
                from = eol < 0 ? statement.size() : eol + 1;
            } else {
                break;
            }
        }
        statement = statement.mid(from, statement.size() - 1 - from);
        if (statement.startsWith("INSERT INTO ") || statement.startsWith("CREATE INDEX ") ||
            statement.startsWith("CREATE UNIQUE INDEX "))
            continue;
        // Any other statement might make or change a table in a way that is not read here.
        if (!statement.startsWith(create)) return {};
        qsizetype nameEnd = create.size();
        while (nameEnd < statement.size() && statement[nameEnd] != '(' &&
               !std::isspace(static_cast<unsigned char>(statement[nameEnd])))
            ++nameEnd;
        const QByteArray name = statement.mid(create.size(), nameEnd - create.size());
        if (name.isEmpty() || name.contains('"') || name.contains('`') || name.contains('[') ||
            name.toUpper() == "IF" || name.toUpper() == "TEMP")
            return {};
        tables.emplace(name, statement);
    }
    // A statement left without its semicolon is one more that is not read.
    for (qsizetype at = start; at < script.size(); ++at)
        if (!std::isspace(static_cast<unsigned char>(script[at]))) return {};
    return tables;
}

namespace {

bool accessible(const QString& path, int mode) {
    return ::access(QFile::encodeName(path).constData(), mode) == 0;
}

// The tables of a database with their columns, in the order of the schema.
using Columns = std::vector<std::pair<QString, QStringList>>;

// SQLite's result code; `columns` receives the tables and their columns.
int readColumns(sqlite3* db, Columns& columns) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT m.name, c.name FROM sqlite_schema AS m, pragma_table_info(m.name) AS c "
                                "WHERE m.type = 'table' ORDER BY m.rowid, c.cid",
                                -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (columns.empty() || columns.back().first != table) columns.emplace_back(table, QStringList());
            columns.back().second << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// The tables and columns that the shipped schema makes, read from a database built in memory.
Columns shippedColumns(const QByteArray& script, const QString& schemaFile) {
    sqlite3* db = nullptr;
    Columns columns;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = readColumns(db, columns);
    const QString failure = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    if (rc != SQLITE_OK) errors::raise(rc, failure + QStringLiteral(": ") + schemaFile, QStringLiteral("SQLite"));
    return columns;
}

// SQLite's result code; `tables` receives each table's name and the statement that SQLite keeps
// for it.
int readTableStatements(sqlite3* db, std::map<QByteArray, QByteArray>& tables) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto text = [st](int column) {
                return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                                  sqlite3_column_bytes(st, column));
            };
            tables.emplace(text(0), text(1));
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// True when every table of the script is in the file exactly as the script makes it: then it
// has every column, and nothing else need be looked at.
bool tablesAsShipped(const std::map<QByteArray, QByteArray>& found, const QByteArray& script) {
    const auto shipped = tableStatements(script);
    if (shipped.empty()) return false;
    for (const auto& [name, statement] : shipped) {
        const auto it = found.find(name);
        if (it == found.end() || it->second != statement) return false;
    }
    return true;
}

const QStringList* columnsOf(const Columns& columns, const QString& table) {
    for (const auto& [name, list] : columns)
        if (name.compare(table, Qt::CaseInsensitive) == 0) return &list;
    return nullptr;
}

}  // namespace

FileState checkDatabasePlace(const QString& path) {
    if (QDir::isRelativePath(path)) return FileState::RelativeFolder;
    const QFileInfo info(path);
    struct stat st {};
    if (::stat(QFile::encodeName(info.path()).constData(), &st) != 0) {
        if (errno == ENOTDIR) return FileState::FolderNotAFolder;
        return errno == EACCES ? FileState::FolderClosed : FileState::FolderMissing;
    }
    if (!S_ISDIR(st.st_mode)) return FileState::FolderNotAFolder;
    if (!accessible(info.path(), X_OK)) return FileState::FolderClosed;
    const QByteArray name = QFile::encodeName(path);
    // Only names are looked at here: nothing is opened, so a named pipe cannot hold the start up.
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT) return FileState::Unreadable;
        return accessible(info.path(), W_OK) ? FileState::Missing : FileState::ReadOnly;
    }
    if (S_ISLNK(st.st_mode) && ::stat(name.constData(), &st) != 0)
        return errno == ELOOP ? FileState::LinkLoop : FileState::DanglingLink;
    if (!S_ISREG(st.st_mode)) return FileState::NotAFile;
    if (!accessible(path, R_OK)) return FileState::Unreadable;
    // SQLite makes its journal beside the file that the links lead to.
    if (!accessible(path, W_OK) || !accessible(QFileInfo(info.canonicalFilePath()).path(), W_OK))
        return FileState::ReadOnly;
    return FileState::Usable;
}

namespace {

// A change that a crash or a power cut stopped half-way leaves its journal beside the file, and
// pages of the file half-written; a connection that only reads cannot undo it and finds the file
// unreadable. The first reading on a connection that may write puts the file back as it was
// before that change, as every SQLite program does; the journal of a change that another program
// is still making is left to it.
FileState undoCutOffChange(const QString& path) {
    if (!QFileInfo::exists(path + QStringLiteral("-journal"))) return FileState::Usable;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, platform::kBusyTimeoutMs);
        rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    switch (rc & 0xff) {
        case SQLITE_OK: return FileState::Usable;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return FileState::InUse;
        case SQLITE_NOTADB: return FileState::NotADatabase;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return FileState::ReadOnly;
        default: return FileState::Damaged;
    }
}

}  // namespace

FileState checkDatabaseFile(const QString& path, const QString& schemaFile, QStringList* missing) {
    const FileState place = checkDatabasePlace(path);
    if (place != FileState::Usable) return place;
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileState::Unreadable;
    if (file.size() == 0) return FileState::Empty;
    const QByteArray header = file.read(100);
    file.close();
    if (!header.startsWith(QByteArray("SQLite format 3\0", 16))) return FileState::NotADatabase;
    if (header.size() < 100) return FileState::Damaged;
    if (const FileState undone = undoCutOffChange(path); undone != FileState::Usable) return undone;

    // Opened read-only and immutable: SQLite neither writes nor makes a journal beside it.
    sqlite3* db = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(info.canonicalFilePath()).toEncoded() + "?mode=ro&immutable=1";
    int rc = sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const QByteArray script = schemaScript(schemaFile);
    std::map<QByteArray, QByteArray> statements;
    Columns found;
    bool asShipped = false;
    if (rc == SQLITE_OK) {
        // A file made from this schema keeps its statements word for word; only another file
        // needs its columns read one by one.
        rc = readTableStatements(db, statements);
        asShipped = rc == SQLITE_OK && tablesAsShipped(statements, script);
        if (rc == SQLITE_OK && !asShipped) rc = readColumns(db, found);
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
    if (asShipped) return FileState::Usable;
    const Columns shipped = shippedColumns(script, schemaFile);
    QStringList lacking;
    for (const auto& [table, columns] : shipped)
        if (!columnsOf(found, table)) lacking << table;
    if (!lacking.isEmpty()) {
        if (missing) *missing = lacking;
        return FileState::MissingTables;
    }
    for (const auto& [table, columns] : shipped) {
        const QStringList* has = columnsOf(found, table);
        for (const QString& column : columns)
            if (!has->contains(column, Qt::CaseInsensitive)) lacking << table + QLatin1Char('.') + column;
    }
    if (!lacking.isEmpty()) {
        if (missing) *missing = lacking;
        return FileState::MissingColumns;
    }
    return FileState::Usable;
}

FileState checkDatabaseInUse(const QString& path, int busyTimeoutMs) {
    // An ordinary reading connection: unlike the immutable one above, it meets the locks of
    // other programs on the file.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, busyTimeoutMs);
        rc = sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    if (rc == SQLITE_OK) return FileState::Usable;
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED ? FileState::InUse : FileState::Damaged;
}

bool pagesAreSound(platform::Database& db) {
    try {
        // The first row is "ok", or the first fault found.
        const auto result = db.value("PRAGMA quick_check(1)");
        return result && result->toText() == QLatin1String("ok");
    } catch (const SQLite::Exception& e) {
        const int primary = e.getErrorCode() & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return false;
        throw;
    }
}

QString fileStateMessage(FileState state, const QString& path, const QStringList& missing) {
    const QString file = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).path());
    // A folder that the setting names wrongly: the setting is what to mend.
    const auto aboutFolder = [&](const QString& what, const QString& shown, const QString& toDo = {}) {
        return QObject::tr("The database folder\n\n%1\n\n%2 Nothing was changed.\n\n%3 the database folder (the "
                           "setting DBPath) to the full path of the folder that holds db.sqlite, then start the "
                           "program again.")
            .arg(shown, what, toDo.isEmpty() ? QObject::tr("Set") : toDo);
    };
    const auto aboutFile = [&](const QString& what, const QString& toDo) {
        return QObject::tr("The database file\n\n%1\n\n%2 Nothing was changed.\n\n%3, then start the program "
                           "again.")
            .arg(file, what, toDo);
    };
    QString what;
    switch (state) {
        case FileState::Empty: what = QObject::tr("is empty: it holds no data at all."); break;
        case FileState::NotADatabase: what = QObject::tr("is not a database of this program."); break;
        case FileState::Damaged: what = QObject::tr("is damaged: parts of it cannot be read."); break;
        case FileState::MissingTables:
            what = QObject::tr("is a database, but not one of this program: it lacks the tables %1.")
                       .arg(missing.join(QStringLiteral(", ")));
            break;
        case FileState::MissingColumns:
            what = QObject::tr("is a database, but not one of this program: it lacks the columns %1.")
                       .arg(missing.join(QStringLiteral(", ")));
            break;
        case FileState::ReadOnly:
            return QObject::tr("The database file\n\n%1\n\ncannot be written: the file or its folder is read-only "
                               "for you. Nothing was changed.\n\nAsk for write access to the file and its folder, "
                               "or copy the database to a folder of your own and set it as the database folder, "
                               "then start the program again.")
                .arg(file);
        case FileState::RelativeFolder:
            return aboutFolder(QObject::tr("is not a full path: it does not start with \"/\"."), folder);
        case FileState::FolderMissing:
            return aboutFolder(QObject::tr("does not exist, or cannot be reached (a network folder that is not "
                                           "there)."),
                               folder);
        case FileState::FolderNotAFolder: return aboutFolder(QObject::tr("is not a folder but a file."), folder);
        case FileState::FolderClosed:
            return aboutFolder(QObject::tr("cannot be entered: you have no permission to open it, or a folder on "
                                           "its way."),
                               folder, QObject::tr("Ask for access to the folder, or set"));
        case FileState::DanglingLink:
            return aboutFile(QObject::tr("is a link to\n\n%1\n\nwhich does not exist.")
                                 .arg(QDir::toNativeSeparators(QFileInfo(path).symLinkTarget())),
                             QObject::tr("Put the database back where the link leads, or remove the link to start "
                                         "with a new, empty database"));
        case FileState::LinkLoop:
            return aboutFile(QObject::tr("is a link that leads round in a circle and never to a file."),
                             QObject::tr("Make the link lead to the database, or remove it to start with a new, "
                                         "empty database"));
        case FileState::NotAFile:
            return aboutFile(QObject::tr("is not a file but %1.").arg(platform::kindOfFile(path)),
                             QObject::tr("Move it away to start with a new, empty database, or put the database in "
                                         "its place"));
        case FileState::Unreadable:
            return aboutFile(QObject::tr("cannot be read: you have no permission to read it."),
                             QObject::tr("Ask for read and write access to the file"));
        case FileState::InUse:
            return aboutFile(QObject::tr("is in use by another program, which has kept it locked for too long."),
                             QObject::tr("Close the other program that has the database open (a database tool or a "
                                         "copy being made)"));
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
