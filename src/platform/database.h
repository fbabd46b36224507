#pragma once
// The program's connection to the database file, and the few helpers that run a statement with
// its values and walk its rows; a long list may also be read aside, on a second connection and
// thread of its own. Every failure of the database is raised through the error trap, with the line
// of the statement that the caller wrote.

#include <QDateTime>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <functional>
#include <future>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace platform {

// How long a statement waits for another program's lock on the file before it fails.
inline constexpr int kBusyTimeoutMs = 5000;

// What the user is told when SQLite finds the database file damaged while working on it.
QString damagedDatabaseText(const QString& file);

// A prepared statement on the connection. SQLite's own calls read its columns, so that a list of
// hundreds of thousands of rows pays nothing per value beyond SQLite's work. Failures throw
// SQLite::Exception with the connection's message.
class Statement {
public:
    Statement(sqlite3* db, const char* text);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* handle() const { return s_; }
    // Steps to the next row: true while there is one.
    bool step();
    void reset();
    void clearBindings();

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

// The text of a statement and the source line and file of the caller that wrote it.
struct Sql {
    const char* text;
    int line;
    const char* file;
    Sql(const char* statement, int callerLine = __builtin_LINE(), const char* callerFile = __builtin_FILE())  // NOLINT
        : text(statement), line(callerLine), file(callerFile) {}
};

// A value bound to a statement. Dates are stored as zero-padded wall-clock text, so that text order
// is time order; Yes/No as 0 or 1.
class SqlValue {
public:
    SqlValue() = default;  // NULL
    SqlValue(std::nullptr_t) {}  // NOLINT
    SqlValue(int v) : v_(static_cast<qint64>(v)) {}  // NOLINT
    SqlValue(qint64 v) : v_(v) {}  // NOLINT
    SqlValue(long v) : v_(static_cast<qint64>(v)) {}  // NOLINT
    SqlValue(unsigned v) : v_(static_cast<qint64>(v)) {}  // NOLINT
    SqlValue(bool v) : v_(static_cast<qint64>(v ? 1 : 0)) {}  // NOLINT
    SqlValue(double v) : v_(v) {}  // NOLINT
    SqlValue(const QString& v) : v_(v) {}  // NOLINT
    SqlValue(const char* v) : v_(QString::fromUtf8(v)) {}  // NOLINT
    SqlValue(const QDateTime& v);  // NOLINT
    SqlValue(const QDate& v);  // NOLINT
    template <class T>
    SqlValue(const std::optional<T>& v) {  // NOLINT
        if (v) *this = SqlValue(*v);
    }

    void bind(Statement& statement, int index) const;
    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    qint64 toInteger() const;
    double toReal() const;
    QString toText() const;

private:
    std::variant<std::monostate, qint64, double, QString> v_;
};

// The stored text of a date and time.
QString storedDateTime(const QDateTime& value);
QDateTime parseStoredDateTime(const QString& text);
// The start of a day and of the next one: a whole day is the half-open range between them.
QString dayStart(const QDate& day);
QString nextDayStart(const QDate& day);

// One row of a result, read by column number.
class Row {
public:
    explicit Row(const Statement& statement) : s_(statement.handle()) {}
    bool isNull(int column) const { return sqlite3_column_type(s_, column) == SQLITE_NULL; }
    qint64 integer(int column) const { return sqlite3_column_int64(s_, column); }  // 0 for NULL
    double real(int column) const { return sqlite3_column_double(s_, column); }    // 0 for NULL
    QString text(int column) const;    // empty for NULL
    // The text's UTF-8 bytes as stored, valid until the next row; empty for NULL.
    QByteArrayView utf8(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s_, column));
        return {text, sqlite3_column_bytes(s_, column)};
    }
    QDateTime dateTime(int column) const;  // invalid for NULL or text that is no date
    SqlValue value(int column) const;

private:
    sqlite3_stmt* s_;
};

class Database {
public:
    // Opens the file with the settings the program relies on. Raises when it cannot be opened.
    static std::unique_ptr<Database> open(const QString& path, Sql where = Sql{""});
    explicit Database(std::unique_ptr<SQLite::Database> handle);
    ~Database();

    void run(Sql sql, std::initializer_list<SqlValue> values = {});
    // Calls `perRow` with each row in the order of the result.
    template <class F>
    void each(Sql sql, std::initializer_list<SqlValue> values, F&& perRow) {
        Use use(*this, sql, values);
        try {
            while (use.statement().step()) {
                const Row row(use.statement());
                perRow(row);
            }
        } catch (const SQLite::Exception& e) {
            failed(e, sql);
        }
    }
    // The first column of the first row, or none when there is no row.
    std::optional<SqlValue> value(Sql sql, std::initializer_list<SqlValue> values = {});
    qint64 lastInsertId() const;
    QString path() const;
    SQLite::Database& handle() { return *db_; }

    // Raises SQLite's failure through the error trap; a file that SQLite finds damaged is named in
    // words that say what to do.
    [[noreturn]] static void fail(const SQLite::Exception& e, const Sql& sql, const QString& file = {});

    // True while a transaction is open on this connection.
    bool inTransaction() const;
    // Runs `check` once, before the first statement that would change the file; it may end the
    // run, and then nothing is written.
    void beforeFirstWrite(std::function<void()> check) { beforeFirstWrite_ = std::move(check); }

    // A second, read-only connection to the same file, for work on another thread. Its failures
    // are thrown as SQLite::Exception, for the thread that waits for the work to raise.
    std::unique_ptr<Database> reader() const;

private:
    friend class Transaction;
    [[noreturn]] void failed(const SQLite::Exception& e, const Sql& sql) const;
    bool raises_ = true;
    std::function<void()> beforeFirstWrite_;
    struct Cached {
        std::unique_ptr<Statement> statement;
        bool inUse = false;
    };
    // A prepared statement for one use: kept prepared for the next use of the same text, unless
    // it is already in use further up the stack.
    class Use {
    public:
        Use(Database& db, const Sql& sql, std::initializer_list<SqlValue> values);
        ~Use();
        Statement& statement() { return *statement_; }

    private:
        Cached* slot_ = nullptr;
        Statement* statement_ = nullptr;
        std::unique_ptr<Statement> own_;
    };
    std::unique_ptr<SQLite::Database> db_;
    std::map<const char*, Cached> cache_;
};

// Reading that runs on another thread, on a connection of its own, while the caller goes on with
// this one. `wait` gives the result, or raises the reading's database failure on the caller's
// thread, through the caller's trap. While this connection holds changes not yet committed,
// which another connection would not see, the reading runs on this one, inside `wait`.
template <class T>
class ReadAside {
public:
    ReadAside(Database& db, std::function<T(Database&)> work) : db_(db), work_(std::move(work)) {
        if (db.inTransaction()) return;
        reader_ = db.reader();
        result_ = std::async(std::launch::async, [this] { return work_(*reader_); });
    }
    ReadAside(const ReadAside&) = delete;
    ReadAside& operator=(const ReadAside&) = delete;
    ~ReadAside() {
        if (result_.valid()) result_.wait();
    }
    // Once only.
    T wait(Sql where = Sql{""}) {
        if (!reader_) return work_(db_);
        try {
            return result_.get();
        } catch (const SQLite::Exception& e) {
            Database::fail(e, where);
        }
    }

private:
    Database& db_;
    std::function<T(Database&)> work_;
    std::unique_ptr<Database> reader_;
    std::future<T> result_;
};

// A change made of several statements: it rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db, Sql where = Sql{""});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit(Sql where = Sql{""});

private:
    Database& db_;
    bool open_ = false;
};

}  // namespace platform
