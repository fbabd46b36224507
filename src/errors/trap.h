#pragma once
// The error trap that every procedure arms with one line at its top:
//
//     const Trap trap{"modMain", NAMED(booking)};
//
// An error raised while a trap is armed is recorded with the variables of the innermost trap
// while they are still alive, then thrown; the catching helper of guard.h reports it once the
// stack (and with it every open transaction) has unwound, and the program ends.

#include "errors/dump_value.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace errors {

// The last error captured. One record for the run; each capture overwrites it.
struct ErrorRecord {
    qint32 trapErrorNumber = 0;
    QString trapErrorDescription;
    qint32 trapErrorLine = 0;
    QString trapErrorSource;
};
ErrorRecord& errorRecord();

// Variables that a trap can show, held by reference; the names come as one comma-separated text.
class Watches {
public:
    Watches() = default;
    template <class... T>
    Watches(const char* names, const T&... values) : names_(names) {
        items_.reserve(sizeof...(T));
        (items_.push_back({&values, &thunk<T>}), ...);
    }
    // The elements of every variable, or "{None}" when there is none.
    QString text() const;
    bool empty() const { return items_.empty(); }
    void append(const Watches& more);

private:
    template <class T>
    static DumpValue thunk(const void* p) {
        return dumpValue(*static_cast<const T*>(p));
    }
    struct Item {
        const void* value;
        DumpValue (*dump)(const void*);
        int nameList = 0;  // which of `lists_` holds the name
    };
    const char* names_ = "";
    std::vector<Item> items_;
    std::vector<const char*> lists_;
};

// NAMED(a, b) watches the variables a and b under their own names.
#define NAMED(...) ::errors::Watches(#__VA_ARGS__, __VA_ARGS__)

// A report as the trap hands it on: the eight arguments of `ReportError`.
struct Report {
    qint32 number = 0;
    QString module;
    QString procedure;
    QString description;
    qint32 line = 0;
    QString localText = QStringLiteral("{None}");
    QString moduleText = QStringLiteral("{None}");
    QString parameterText = QStringLiteral("{None}");
};

// The name of the procedure that arms a trap: its own name by default. A lambda has none of its
// own (it would read "operator()"), so a trap armed in one must name its procedure; the build
// refuses one that does not.
struct Procedure {
    const char* name;
#if defined(__clang__)
    // Clang (the tools that read the sources) evaluates an immediate call in a default argument
    // where the argument is declared, not where it is used; the compiler of the build checks.
    constexpr Procedure(const char* procedure) : name(procedure) {}  // NOLINT
#else
    consteval Procedure(const char* procedure) : name(procedure) {  // NOLINT
        if (std::string_view(procedure) == "operator()" || std::string_view(procedure).empty())
            throw "a trap armed in a lambda names its procedure";
    }
#endif
};

class Trap {
public:
    explicit Trap(const char* module, Watches parameters = {}, Procedure procedure = __builtin_FUNCTION(),
                  int line = __builtin_LINE(), const char* file = __builtin_FILE());
    ~Trap();
    Trap(const Trap&) = delete;
    Trap& operator=(const Trap&) = delete;

    // Adds locals, declared after the trap, to what the report shows. The line of the call, made in
    // the procedure, is its latest statement known for an error that a callee elsewhere raises.
    void locals(const Watches& watches, int line = __builtin_LINE(), const char* file = __builtin_FILE()) const {
        locals_.append(watches);
        if (statementLine(line, file) == line) statement_ = line;
    }
    // The module-level variables of the object whose procedure this is, for objects of which
    // several may exist; otherwise the module's registered dump is used.
    void moduleVariables(std::function<QString()> dump) const { moduleDump_ = std::move(dump); }

    const char* module() const { return module_; }
    const char* procedure() const { return procedure_; }
    int armedLine() const { return line_; }

    // The report of an error raised at `line` of `file`, made now. An error raised in this
    // procedure's own lines is reported at its line; one raised by a callee elsewhere at the
    // procedure's latest marked statement.
    Report report(qint32 number, const QString& description, int line, const char* file,
                  bool withLocals = true) const;
    // The source line of this procedure that an error raised at `line` of `file` is reported at.
    int statementLine(int line, const char* file) const;

    // The innermost armed trap of this thread, or none.
    static const Trap* innermost();

private:
    const char* module_;
    const char* procedure_;
    int line_;
    const char* file_;
    mutable int statement_;
    Watches parameters_;
    mutable Watches locals_;
    mutable std::function<QString()> moduleDump_;
    const Trap* outer_;
    int uncaught_;
};

// The error that a trap has recorded. Only the catching helper and the document commands,
// which report their own failures, catch it.
class TrappedError : public std::exception {
public:
    explicit TrappedError(Report report) : report_(std::move(report)) {}
    const Report& report() const { return report_; }
    const char* what() const noexcept override { return "trapped error"; }

private:
    Report report_;
};

// An error that the user is told of in plain words: the handler that met it stops, its
// transaction rolls back, the message is shown and the run goes on. For a figure too large to be
// shown, never for a fault of the program.
class Refusal : public std::exception {
public:
    explicit Refusal(QString text) : text_(std::move(text)) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return "refused"; }

private:
    QString text_;
};

// Raises an error: the innermost trap records its variables and the error is thrown.
[[noreturn]] void raise(qint32 number, const QString& description, const QString& source = QStringLiteral("Pellor"),
                        int line = __builtin_LINE(), const char* file = __builtin_FILE());

// A handler entered from the event loop starts a chain of traps of its own: the traps of the
// handler that opened a modal dialog are not the callers of that dialog's handlers, so an error
// there is never reported under them. `guarded` holds one for each handler.
class HandlerChain {
public:
    HandlerChain();
    ~HandlerChain();
    HandlerChain(const HandlerChain&) = delete;
    HandlerChain& operator=(const HandlerChain&) = delete;

private:
    const Trap* outer_;
};

// The statement number that the report quotes for a source line.
constexpr qint32 statementNumber(int sourceLine) { return 5 * sourceLine; }

// Error numbers of the run-time library that the program raises itself.
namespace number {
inline constexpr qint32 kOverflow = 6;
inline constexpr qint32 kOutOfMemory = 7;
inline constexpr qint32 kSubscriptOutOfRange = 9;
inline constexpr qint32 kTypeMismatch = 13;
inline constexpr qint32 kFileNotFound = 53;
inline constexpr qint32 kInternal = 51;
}  // namespace number

// Module-level variables of an object, for the module text of its traps. An object registers its
// dump while it exists; a module without one gives "{None}".
void registerModuleDump(const char* module, std::function<QString()> dump);
void unregisterModuleDump(const char* module);
QString moduleText(const char* module);

// The report made when a foreign exception unwound an armed trap, if any; taken once.
std::optional<Report> takeUnwoundReport();
void forgetUnwoundReport();

}  // namespace errors
