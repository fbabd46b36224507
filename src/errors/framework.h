#pragma once
// Set-up of the error framework, the notices that objects give when they load and unload, and
// the global text of every report.

#include <QString>

namespace errors {

struct FrameworkState {
    bool trapHasInitialised = false;
    QString trapComponentID;  // never assigned; listed in every global dump
    // The program started to show a fault report: the program itself, set by its start. Left
    // empty elsewhere (tests, benchmarks), a fault's report is written and nothing is started.
    QString faultViewer;
};
FrameworkState& frameworkState();

// Sets the framework up once a run: the debugger client, and the handlers of processor faults.
void InitErrorTrapping();

// The first statements of every load event: the debugger notice and the framework set-up.
void loadNotice(const char* objectName, int kind, qint16& trapInstanceID);
// The last statement before every unload event ends.
void NotifyObjectUnload(const char* objectName, qint16 trapInstanceID);

inline constexpr int kKindClass = 1;
inline constexpr int kKindWindow = 3;
inline constexpr int kKindControl = 4;

// modMain's variables followed by the error module's own.
QString DumpGlobalVariables();

}  // namespace errors
