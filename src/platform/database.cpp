#include "platform/database.h"

#include "errors/trap.h"

#include <QDir>
#include <QObject>

#include <SQLiteCpp/Exception.h>

namespace platform {

Statement::Statement(sqlite3* db, const char* text) : db_(db) {
    const int rc = sqlite3_prepare_v3(db, text, -1, SQLITE_PREPARE_PERSISTENT, &s_, nullptr);
    if (rc != SQLITE_OK) {
        const SQLite::Exception e(db, rc);
        sqlite3_finalize(s_);
        throw e;
    }
}

Statement::~Statement() { sqlite3_finalize(s_); }

bool Statement::step() {
    const int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw SQLite::Exception(db_, rc);
}

void Statement::reset() { sqlite3_reset(s_); }
void Statement::clearBindings() { sqlite3_clear_bindings(s_); }

SqlValue::SqlValue(const QDateTime& v) {
    if (v.isValid()) v_ = storedDateTime(v);
}

SqlValue::SqlValue(const QDate& v) {
    if (v.isValid()) v_ = dayStart(v);
}

void SqlValue::bind(Statement& statement, int index) const {
    sqlite3_stmt* s = statement.handle();
    int rc = SQLITE_OK;
    if (const auto* i = std::get_if<qint64>(&v_)) {
        rc = sqlite3_bind_int64(s, index, *i);
    } else if (const auto* d = std::get_if<double>(&v_)) {
        rc = sqlite3_bind_double(s, index, *d);
    } else if (const auto* t = std::get_if<QString>(&v_)) {
        const QByteArray utf8 = t->toUtf8();
        rc = sqlite3_bind_text(s, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_null(s, index);
    }
    if (rc != SQLITE_OK) throw SQLite::Exception(sqlite3_db_handle(s), rc);
}

qint64 SqlValue::toInteger() const {
    if (const auto* i = std::get_if<qint64>(&v_)) return *i;
    if (const auto* d = std::get_if<double>(&v_)) return static_cast<qint64>(*d);
    if (const auto* s = std::get_if<QString>(&v_)) return s->toLongLong();
    return 0;
}

double SqlValue::toReal() const {
    if (const auto* i = std::get_if<qint64>(&v_)) return static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&v_)) return *d;
    if (const auto* s = std::get_if<QString>(&v_)) return s->toDouble();
    return 0;
}

QString SqlValue::toText() const {
    if (const auto* i = std::get_if<qint64>(&v_)) return QString::number(*i);
    if (const auto* d = std::get_if<double>(&v_)) return QString::number(*d, 'g', 17);
    if (const auto* s = std::get_if<QString>(&v_)) return *s;
    return {};
}

QString storedDateTime(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {
// The number of `count` digits at `from`, or -1 when one of them is no digit.
int digits(const QString& text, qsizetype from, qsizetype count) {
    int n = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The stored form read by position: lists read thousands of dates, and the format parser of
// QDateTime takes microseconds for each. Anything else is left to the parser.
QDateTime readStoredForm(const QString& t) {
    if (t.size() != 19 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':') return {};
    const QDate date(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2));
    const int hour = digits(t, 11, 2), minute = digits(t, 14, 2), second = digits(t, 17, 2);
    if (!date.isValid() || hour < 0 || minute < 0 || second < 0) return {};
    const QTime time(hour, minute, second);
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}
}  // namespace

QDateTime parseStoredDateTime(const QString& text) {
    QDateTime t = readStoredForm(text);
    if (t.isValid()) return t;
    t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid()) t = QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return t;
}

QString dayStart(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"); }
QString nextDayStart(const QDate& day) { return dayStart(day.addDays(1)); }

QString Row::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(s_, column));
}
QDateTime Row::dateTime(int column) const {
    return isNull(column) ? QDateTime() : parseStoredDateTime(text(column));
}
SqlValue Row::value(int column) const {
    switch (sqlite3_column_type(s_, column)) {
    case SQLITE_INTEGER: return SqlValue(static_cast<qint64>(sqlite3_column_int64(s_, column)));
    case SQLITE_FLOAT: return SqlValue(sqlite3_column_double(s_, column));
    case SQLITE_NULL: return SqlValue();
    default: return SqlValue(text(column));
    }
}

QString damagedDatabaseText(const QString& file) {
    return QObject::tr("The database file\n\n%1\n\nis damaged: parts of it cannot be read. Restore a copy of the "
                       "database (from your backup) in its place, then start the program again.")
        .arg(QDir::toNativeSeparators(file));
}

void Database::fail(const SQLite::Exception& e, const Sql& sql, const QString& file) {
    const int primary = e.getErrorCode() & 0xff;
    if ((primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) && !file.isEmpty())
        errors::raise(e.getErrorCode(), damagedDatabaseText(file), QStringLiteral("SQLite"), sql.line, sql.file);
    errors::raise(e.getErrorCode(), QString::fromUtf8(e.getErrorStr()) + QStringLiteral(": ") +
                                        QString::fromUtf8(e.what()),
                  QStringLiteral("SQLite"), sql.line, sql.file);
}

namespace {

// The program's connection keeps up to 8 MB of pages: the whole-ledger reads go through their
// tables in order, and a larger cache measured no faster on a ten-year ledger, while every
// connection's cache counts towards the program's memory. A reader reads its table once, in
// order, and needs only the pages on its way.
void keepPages(SQLite::Database& handle, bool reader = false) {
    handle.exec(reader ? "PRAGMA cache_size = -1024" : "PRAGMA cache_size = -8192");
}

}  // namespace

std::unique_ptr<Database> Database::open(const QString& path, Sql where) {
    try {
        // One thread uses the connection: SQLite need not lock it at every call.
        auto handle = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        handle->setBusyTimeout(kBusyTimeoutMs);
        // A rollback journal keeps the database one file that users can copy; every commit waits
        // until it is on the disk, and a deleted row leaves no trace in the file.
        handle->exec("PRAGMA journal_mode = DELETE");
        handle->exec("PRAGMA synchronous = EXTRA");
        handle->exec("PRAGMA secure_delete = ON");
        handle->exec("PRAGMA foreign_keys = OFF");
        keepPages(*handle);
        return std::make_unique<Database>(std::move(handle));
    } catch (const SQLite::Exception& e) {
        fail(e, where, path);
    }
}

Database::Database(std::unique_ptr<SQLite::Database> handle) : db_(std::move(handle)) {}
Database::~Database() = default;

bool Database::inTransaction() const { return sqlite3_get_autocommit(db_->getHandle()) == 0; }

std::unique_ptr<Database> Database::reader() const {
    try {
        auto handle =
            std::make_unique<SQLite::Database>(db_->getFilename(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        handle->setBusyTimeout(kBusyTimeoutMs);
        keepPages(*handle, true);
        auto reader = std::make_unique<Database>(std::move(handle));
        reader->raises_ = false;
        return reader;
    } catch (const SQLite::Exception& e) {
        fail(e, Sql{""});
    }
}

void Database::failed(const SQLite::Exception& e, const Sql& sql) const {
    if (!raises_) throw e;
    fail(e, sql, path());
}

Database::Use::Use(Database& db, const Sql& sql, std::initializer_list<SqlValue> values) {
    try {
        auto& slot = db.cache_[sql.text];
        if (!slot.inUse) {
            if (!slot.statement) slot.statement = std::make_unique<Statement>(db.db_->getHandle(), sql.text);
            slot.inUse = true;
            slot_ = &slot;
            statement_ = slot.statement.get();
            statement_->reset();
            statement_->clearBindings();
        } else {
            own_ = std::make_unique<Statement>(db.db_->getHandle(), sql.text);
            statement_ = own_.get();
        }
        int index = 1;
        for (const auto& v : values) v.bind(*statement_, index++);
    } catch (const SQLite::Exception& e) {
        if (slot_) {
            slot_->inUse = false;
            slot_->statement.reset();
        }
        db.failed(e, sql);
    }
    if (db.beforeFirstWrite_ && !sqlite3_stmt_readonly(statement_->handle())) {
        const auto check = std::move(db.beforeFirstWrite_);
        db.beforeFirstWrite_ = nullptr;
        try {
            check();
        } catch (...) {
            if (slot_) slot_->inUse = false;
            throw;
        }
    }
}

Database::Use::~Use() {
    if (!slot_) return;
    // A statement that failed keeps its failure in the reset's result, which was raised already.
    statement_->reset();
    slot_->inUse = false;
}

void Database::run(Sql sql, std::initializer_list<SqlValue> values) {
    Use use(*this, sql, values);
    try {
        while (use.statement().step()) {
        }
    } catch (const SQLite::Exception& e) {
        failed(e, sql);
    }
}

std::optional<SqlValue> Database::value(Sql sql, std::initializer_list<SqlValue> values) {
    std::optional<SqlValue> result;
    Use use(*this, sql, values);
    try {
        if (use.statement().step()) result = Row(use.statement()).value(0);
    } catch (const SQLite::Exception& e) {
        failed(e, sql);
    }
    return result;
}

qint64 Database::lastInsertId() const { return db_->getLastInsertRowid(); }

QString Database::path() const { return QString::fromStdString(db_->getFilename()); }

Transaction::Transaction(Database& db, Sql where) : db_(db) {
    try {
        db_.db_->exec("BEGIN IMMEDIATE");
        open_ = true;
    } catch (const SQLite::Exception& e) {
        Database::fail(e, where, db_.path());
    }
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        db_.db_->exec("ROLLBACK");
    } catch (const SQLite::Exception&) {
        // SQLite has rolled the change back itself when ROLLBACK finds no transaction.
    }
}

void Transaction::commit(Sql where) {
    try {
        db_.db_->exec("COMMIT");
        open_ = false;
    } catch (const SQLite::Exception& e) {
        Database::fail(e, where, db_.path());
    }
}

}  // namespace platform
