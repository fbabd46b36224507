#pragma once
// The link to an outside trace debugger. No debugger client library exists on this platform, so
// the client finds no debugger installed and the link stays silent.

#include <QString>
#include <QVariant>

namespace errors {

class TrapClient {
public:
    // True when the debugger is installed and the link was set up; works once an instance.
    bool Initialize(qint32 clientType);
    // The debugger's questions: 1 title, 2 executable, 3 version, 4 command line; -6 for others.
    qint32 OnQuery(qint32 query, QString& answer) const;

private:
    bool initialised_ = false;
};

// Rebuilds a command line as the debugger is told it: the program without quotes, then the
// arguments after one blank.
QString GetProgramCommandLine(const QString& commandLine);

// -10 when no debugger is present, which is always the case here.
qint32 SendDebugMessage(qint32 message, const QString& text, QVariant& data, qint32 timeout, qint32 flags);
bool InDebugSession();

}  // namespace errors
