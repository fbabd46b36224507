#pragma once
// The one connection to the database file, and the few helpers that run a statement with its
// values and walk its rows. Every failure of the database is raised through the error trap, with
// the line of the statement that the caller wrote.

#include <QDateTime>
#include <QString>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <variant>

namespace platform {

// The text of a statement and the source line of the caller that wrote it.
struct Sql {
    const char* text;
    int line;
    Sql(const char* statement, int callerLine = __builtin_LINE()) : text(statement), line(callerLine) {}  // NOLINT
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

    void bind(SQLite::Statement& statement, int index) const;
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
    explicit Row(SQLite::Statement& statement) : s_(statement) {}
    bool isNull(int column) const;
    qint64 integer(int column) const;  // 0 for NULL
    double real(int column) const;     // 0 for NULL
    QString text(int column) const;    // empty for NULL
    QDateTime dateTime(int column) const;  // invalid for NULL or text that is no date
    SqlValue value(int column) const;

private:
    SQLite::Statement& s_;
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
            while (use.statement().executeStep()) {
                const Row row(use.statement());
                perRow(row);
            }
        } catch (const SQLite::Exception& e) {
            fail(e, sql);
        }
    }
    // The first column of the first row, or none when there is no row.
    std::optional<SqlValue> value(Sql sql, std::initializer_list<SqlValue> values = {});
    qint64 lastInsertId() const;
    QString path() const;
    SQLite::Database& handle() { return *db_; }

    [[noreturn]] static void fail(const SQLite::Exception& e, const Sql& sql);

private:
    friend class Transaction;
    // A prepared statement for one use: kept prepared for the next use of the same text, unless
    // it is already in use further up the stack.
    class Use {
    public:
        Use(Database& db, const Sql& sql, std::initializer_list<SqlValue> values);
        ~Use();
        SQLite::Statement& statement() { return *statement_; }

    private:
        Database& db_;
        SQLite::Statement* statement_ = nullptr;
        std::unique_ptr<SQLite::Statement> own_;
        bool cached_ = false;
    };
    struct Cached {
        std::unique_ptr<SQLite::Statement> statement;
        bool inUse = false;
    };
    std::unique_ptr<SQLite::Database> db_;
    std::map<const char*, Cached> cache_;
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
