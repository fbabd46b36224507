#pragma once
// The error report: the message of a failed run, the report text with every variable, and the
// error library component that keeps the report for support.

#include "errors/trap.h"

#include <QString>

#include <functional>
#include <memory>

namespace errors {

// How a report reaches the user. shell/ installs a window; without one it goes to standard error.
using ErrorPresenter = std::function<void(const QString& title, const QString& text)>;
void setErrorPresenter(ErrorPresenter presenter);
void presentError(const QString& title, const QString& text);

// What ends the run after a report or a refused database. Tests replace it with one that
// throws `ProgramEnded`, which the catching helper swallows.
struct ProgramEnded {};
void setProgramEnd(std::function<void()> end);
[[noreturn]] void endProgram();

// The folder of the error reports: $XDG_STATE_HOME/pellor/errors unless set.
void setReportFolder(const QString& folder);
QString reportFolder();

// The program's version as the report gives it: major, minor and revision joined by ".".
QString versionText();

// The message shown when no error library can be created.
QString messageText(const QString& module, const QString& procedure, qint32 line, const QString& description,
                    qint32 number);

// The report text handed to the error library.
QString reportText(const QString& localText, const QString& moduleText, const QString& globalText,
                   const QString& parameterText);

// A component created by its identifier, called by member name.
class ErrorLibrary {
public:
    virtual ~ErrorLibrary() = default;
    virtual void ErrorHandler(qint32& number, const QString& application, QString& module, QString& procedure,
                              QString& description, qint32& line, const QString& report,
                              const QString& version) = 0;
    virtual QString Action() const = 0;
};

// The program's own table of components; none when the identifier is unknown or the component
// cannot be made.
std::unique_ptr<ErrorLibrary> createComponent(const QString& identifier);

// Shows or hands on the report. The arguments are taken by reference and left unchanged.
QString ReportError(qint32& number, QString& module, QString& procedure, QString& description, qint32& line,
                    QString& localText, QString& moduleText, QString& parameterText);

// The path of the report file written last, empty when none was written in this run.
QString lastReportFile();

// Reports and ends the run: what every trap does once the stack has unwound.
[[noreturn]] void reportAndEnd(Report report);

}  // namespace errors
