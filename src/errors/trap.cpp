#include "errors/trap.h"

#include <map>
#include <optional>
#include <string_view>

namespace errors {

namespace {
thread_local const Trap* tInnermost = nullptr;
thread_local std::optional<Report> tUnwound;

std::map<QString, std::function<QString()>>& moduleDumps() {
    static std::map<QString, std::function<QString()>> dumps;
    return dumps;
}
}  // namespace

ErrorRecord& errorRecord() {
    static ErrorRecord record;
    return record;
}

QString Watches::text() const {
    if (items_.empty()) return QStringLiteral("{None}");
    QString out;
    // Names are split once per list; each item takes the next name of its own list.
    std::vector<QStringList> split;
    split.push_back(QString::fromUtf8(names_).split(QLatin1Char(',')));
    for (const char* l : lists_) split.push_back(QString::fromUtf8(l).split(QLatin1Char(',')));
    std::vector<int> next(split.size(), 0);
    for (const auto& item : items_) {
        auto& names = split[static_cast<size_t>(item.nameList)];
        const int i = next[static_cast<size_t>(item.nameList)]++;
        const QString name = i < names.size() ? names[i].trimmed() : QStringLiteral("?");
        out += FormatVariable(name, item.dump(item.value));
    }
    return out;
}

void Watches::append(const Watches& more) {
    if (more.items_.empty()) return;
    lists_.push_back(more.names_);
    const int list = static_cast<int>(lists_.size());
    for (auto item : more.items_) {
        item.nameList = list;
        items_.push_back(item);
    }
}

Trap::Trap(const char* module, Watches parameters, Procedure procedure, int line, const char* file)
    : module_(module),
      procedure_(procedure.name),
      line_(line),
      file_(file),
      statement_(line),
      parameters_(std::move(parameters)),
      outer_(tInnermost),
      uncaught_(std::uncaught_exceptions()) {
    tInnermost = this;
}

Trap::~Trap() {
    // A foreign exception (not raised through `raise`) is passing: record this procedure as the
    // place of the error, once. Locals may already be gone, so only the parameters are shown.
    if (std::uncaught_exceptions() > uncaught_ && !tUnwound) {
        tUnwound = report(number::kInternal, QStringLiteral("Internal error"), statement_, file_, false);
    }
    tInnermost = outer_;
}

const Trap* Trap::innermost() { return tInnermost; }

HandlerChain::HandlerChain() : outer_(tInnermost) { tInnermost = nullptr; }
HandlerChain::~HandlerChain() { tInnermost = outer_; }

int Trap::statementLine(int line, const char* file) const {
    // A line of the same file below the arming line is this procedure's own (the lambdas and
    // helpers written inside it included); any other is a callee's, which the report never quotes.
    const bool own = file != nullptr && std::string_view(file) == std::string_view(file_) && line >= line_;
    return own ? line : statement_;
}

Report Trap::report(qint32 number, const QString& description, int line, const char* file, bool withLocals) const {
    Report r;
    r.number = number;
    r.module = QString::fromUtf8(module_);
    r.procedure = QString::fromUtf8(procedure_);
    r.description = description;
    r.line = statementNumber(statementLine(line, file));
    r.localText = withLocals ? locals_.text() : QStringLiteral("{None}");
    r.moduleText = moduleDump_ ? moduleDump_() : moduleText(module_);
    r.parameterText = parameters_.text();
    return r;
}

void raise(qint32 number, const QString& description, const QString& source, int line, const char* file) {
    auto& record = errorRecord();
    const Trap* trap = Trap::innermost();
    record.trapErrorNumber = number;
    record.trapErrorDescription = description;
    record.trapErrorLine = statementNumber(trap ? trap->statementLine(line, file) : line);
    record.trapErrorSource = source;
    Report r;
    if (trap) {
        r = trap->report(number, description, line, file);
    } else {
        r.number = number;
        r.module = QStringLiteral("Pellor");
        r.procedure = QStringLiteral("Main");
        r.description = description;
        r.line = statementNumber(line);
    }
    // The record is made: the traps that the error now passes on its way out add nothing to it.
    tUnwound = r;
    throw TrappedError(std::move(r));
}

void registerModuleDump(const char* module, std::function<QString()> dump) {
    moduleDumps()[QString::fromUtf8(module)] = std::move(dump);
}

void unregisterModuleDump(const char* module) { moduleDumps().erase(QString::fromUtf8(module)); }

QString moduleText(const char* module) {
    const auto it = moduleDumps().find(QString::fromUtf8(module));
    return it == moduleDumps().end() ? QStringLiteral("{None}") : it->second();
}

void forgetUnwoundReport() { tUnwound.reset(); }

std::optional<Report> takeUnwoundReport() {
    auto r = std::move(tUnwound);
    tUnwound.reset();
    return r;
}

}  // namespace errors
