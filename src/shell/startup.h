#pragma once
// The start of a run: the splash screen, the main window, the tip of the day and the first-run
// questions, and the error report's window.

#include "shell/main_window.h"
#include "widgets/ui.h"

#include <QApplication>

namespace shell {

// Catches what a handler let through, so that no exception crosses Qt's event loop, and draws
// with the desktop's style, its check boxes kept readable on a dark palette.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the report of a failed run in the "Application Error" window.
void installErrorWindow();

// Runs the start-up sequence; the main window is up when it returns.
void Main(widgets::Ui& ui, MainWindow& main);

// Shows a report that the handler of a processor fault wrote, in a fresh process. Returns the exit
// status.
int showFaultReport(const QString& file);

}  // namespace shell
