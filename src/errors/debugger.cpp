#include "errors/debugger.h"

#include "errors/report.h"

#include <QCoreApplication>

namespace errors {

namespace {
bool gDebuggerPresent = false;
bool gHasDebugSession = false;
}  // namespace

bool TrapClient::Initialize(qint32 clientType) {
    (void)clientType;
    if (initialised_) return false;
    initialised_ = true;
    // The debugger counts as installed when its install count reads as a number other than 0.
    // Nothing on this platform records one, so the reading is 0.
    const qint64 installCount = 0;
    gDebuggerPresent = installCount != 0;
    return gDebuggerPresent;
}

qint32 TrapClient::OnQuery(qint32 query, QString& answer) const {
    switch (query) {
        case 1: answer = QCoreApplication::applicationName(); return 1;
        case 2: answer = QCoreApplication::applicationFilePath(); return 1;
        case 3: answer = versionText(); return 1;
        case 4: answer = GetProgramCommandLine(QCoreApplication::arguments().join(QLatin1Char(' '))); return 1;
        default: answer.clear(); return -6;
    }
}

QString GetProgramCommandLine(const QString& commandLine) {
    QString program;
    QString arguments;
    if (commandLine.startsWith(QLatin1Char('"'))) {
        const qsizetype close = commandLine.indexOf(QLatin1Char('"'), 1);
        if (close < 0) return commandLine.mid(1);
        program = commandLine.mid(1, close - 1);
        arguments = commandLine.mid(close + 1);
    } else {
        const qsizetype blank = commandLine.indexOf(QLatin1Char(' '));
        if (blank < 0) return commandLine;
        program = commandLine.left(blank);
        arguments = commandLine.mid(blank);
    }
    qsizetype first = 0;
    while (first < arguments.size() && arguments[first] == QLatin1Char(' ')) ++first;
    arguments = arguments.mid(first);
    return arguments.isEmpty() ? program : program + QLatin1Char(' ') + arguments;
}

qint32 SendDebugMessage(qint32 message, const QString& text, QVariant& data, qint32 timeout, qint32 flags) {
    (void)message, (void)text, (void)data, (void)timeout, (void)flags;
    if (!gDebuggerPresent) return -10;
    return 0;
}

bool InDebugSession() { return gHasDebugSession; }

}  // namespace errors
