#include "platform/database.h"

#include "errors/trap.h"

#include <SQLiteCpp/Exception.h>

namespace platform {

SqlValue::SqlValue(const QDateTime& v) {
    if (v.isValid()) v_ = storedDateTime(v);
}

SqlValue::SqlValue(const QDate& v) {
    if (v.isValid()) v_ = dayStart(v);
}

void SqlValue::bind(SQLite::Statement& statement, int index) const {
    if (const auto* i = std::get_if<qint64>(&v_)) {
        statement.bind(index, static_cast<int64_t>(*i));
    } else if (const auto* d = std::get_if<double>(&v_)) {
        statement.bind(index, *d);
    } else if (const auto* s = std::get_if<QString>(&v_)) {
        statement.bind(index, s->toStdString());
    } else {
        statement.bind(index);
    }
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

bool Row::isNull(int column) const { return s_.isColumnNull(column); }
qint64 Row::integer(int column) const { return s_.getColumn(column).getInt64(); }
double Row::real(int column) const { return s_.getColumn(column).getDouble(); }
QString Row::text(int column) const {
    const auto c = s_.getColumn(column);
    return QString::fromUtf8(static_cast<const char*>(c.getBlob()), c.getBytes());
}
QDateTime Row::dateTime(int column) const {
    return isNull(column) ? QDateTime() : parseStoredDateTime(text(column));
}
SqlValue Row::value(int column) const {
    const auto c = s_.getColumn(column);
    if (c.isInteger()) return SqlValue(static_cast<qint64>(c.getInt64()));
    if (c.isFloat()) return SqlValue(c.getDouble());
    if (c.isNull()) return SqlValue();
    return SqlValue(text(column));
}

void Database::fail(const SQLite::Exception& e, const Sql& sql) {
    errors::raise(e.getErrorCode(), QString::fromUtf8(e.getErrorStr()) + QStringLiteral(": ") +
                                        QString::fromUtf8(e.what()),
                  QStringLiteral("SQLite"), sql.line);
}

std::unique_ptr<Database> Database::open(const QString& path, Sql where) {
    try {
        // One thread uses the connection: SQLite need not lock it at every call.
        auto handle = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
        handle->setBusyTimeout(5000);
        // A rollback journal keeps the database one file that users can copy; every commit waits
        // until it is on the disk, and a deleted row leaves no trace in the file.
        handle->exec("PRAGMA journal_mode = DELETE");
        handle->exec("PRAGMA synchronous = EXTRA");
        handle->exec("PRAGMA secure_delete = ON");
        handle->exec("PRAGMA foreign_keys = OFF");
        return std::make_unique<Database>(std::move(handle));
    } catch (const SQLite::Exception& e) {
        fail(e, where);
    }
}

Database::Database(std::unique_ptr<SQLite::Database> handle) : db_(std::move(handle)) {}
Database::~Database() = default;

Database::Use::Use(Database& db, const Sql& sql, std::initializer_list<SqlValue> values) : db_(db) {
    try {
        auto& slot = db.cache_[sql.text];
        if (!slot.inUse) {
            if (!slot.statement) slot.statement = std::make_unique<SQLite::Statement>(*db.db_, sql.text);
            slot.inUse = true;
            cached_ = true;
            statement_ = slot.statement.get();
            statement_->reset();
            statement_->clearBindings();
        } else {
            own_ = std::make_unique<SQLite::Statement>(*db.db_, sql.text);
            statement_ = own_.get();
        }
        int index = 1;
        for (const auto& v : values) v.bind(*statement_, index++);
    } catch (const SQLite::Exception& e) {
        if (cached_) {
            auto& slot = db.cache_[sql.text];
            slot.inUse = false;
            slot.statement.reset();
        }
        fail(e, sql);
    }
}

Database::Use::~Use() {
    if (!cached_) return;
    try {
        statement_->reset();
    } catch (const SQLite::Exception&) {
        // The statement failed already; the failure was raised where it happened.
    }
    for (auto& [text, slot] : db_.cache_)
        if (slot.statement.get() == statement_) slot.inUse = false;
}

void Database::run(Sql sql, std::initializer_list<SqlValue> values) {
    Use use(*this, sql, values);
    try {
        while (use.statement().executeStep()) {
        }
    } catch (const SQLite::Exception& e) {
        fail(e, sql);
    }
}

std::optional<SqlValue> Database::value(Sql sql, std::initializer_list<SqlValue> values) {
    std::optional<SqlValue> result;
    Use use(*this, sql, values);
    try {
        if (use.statement().executeStep()) result = Row(use.statement()).value(0);
    } catch (const SQLite::Exception& e) {
        fail(e, sql);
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
        Database::fail(e, where);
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
        Database::fail(e, where);
    }
}

}  // namespace platform
