#pragma once
// The program's own command-line options. Qt's options (-platform, -style, ...) are Qt's: the
// application object takes them off the arguments.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace shell {

class CommandLine {
public:
    CommandLine();

    // Reads the arguments as they were given, before any application object exists. --help and
    // --version are answered here and end the process; nothing else is decided yet, since Qt's
    // options are still among the arguments.
    void answerHelpAndVersion(int argc, char** argv);

    // Whether the platform plugin that Qt will load can start: X11 and Wayland need a display
    // (DISPLAY, WAYLAND_DISPLAY or Qt's -display option), the others (offscreen, minimal, vnc,
    // eglfs, ...) draw without one. The plugin is named by Qt's -platform option, else by
    // QT_QPA_PLATFORM; without either it is X11's.
    bool displayAvailable() const;

    // Reads the arguments that the application object left. An unknown option or a stray argument
    // is named on the standard error with the usage line, and the result is false.
    bool accept(const QStringList& arguments);

    // The report file that a fresh process is asked to show, or an empty text.
    QString faultReport() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption platform_;
    QCommandLineOption display_;
    QCommandLineOption showFault_;
};

}  // namespace shell
