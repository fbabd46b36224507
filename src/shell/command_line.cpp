#include "shell/command_line.h"

#include "errors/exception_filter.h"

#include <QCoreApplication>

#include <cstdio>

namespace shell {

namespace {

QCommandLineOption hidden(QCommandLineOption option) {
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

}  // namespace

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays help on command-line options.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Displays version information.")),
      platform_(hidden({QStringLiteral("platform"), QString(), QStringLiteral("name")})),
      display_(hidden({QStringLiteral("display"), QString(), QStringLiteral("name")})),
      showFault_(hidden({QString::fromLatin1(errors::kShowFaultArgument).mid(2), QString(), QStringLiteral("file")})) {
    // Qt's options are written with one dash (-platform offscreen, -reverse): read so, "-reverse"
    // is never taken for -r -e -v ...
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(QStringLiteral("Tours, departures and bookings for a small tour operator."));
    parser_.addOptions({help_, version_, platform_, display_, showFault_});
}

void CommandLine::answerHelpAndVersion(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    // Qt's own options are unknown to the parser here; the options that it knows are still read.
    parser_.parse(arguments);
    if (!parser_.isSet(help_) && !parser_.isSet(version_)) return;
    // Only so that the usage line names the program as it was called; it reads and makes nothing.
    const QCoreApplication names(argc, argv);
    if (parser_.isSet(version_)) parser_.showVersion();
    parser_.showHelp();
}

bool CommandLine::displayAvailable() const {
    const QString platform =
        parser_.isSet(platform_) ? parser_.value(platform_) : qEnvironmentVariable("QT_QPA_PLATFORM");
    // A list of plugins ("wayland;xcb") is tried in order; "name:options" passes options to one.
    for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland"))) return true;
    }
    return parser_.isSet(display_) || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool CommandLine::accept(const QStringList& arguments) {
    QString problem;
    if (!parser_.parse(arguments))
        problem = parser_.errorText();
    else if (!parser_.positionalArguments().isEmpty())
        problem = QStringLiteral("Unexpected argument '%1'.").arg(parser_.positionalArguments().constFirst());
    if (problem.isEmpty()) return true;
    const QString usage = parser_.helpText().section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "%s\n%s\n", qPrintable(problem), qPrintable(usage));
    return false;
}

QString CommandLine::faultReport() const {
    return parser_.value(showFault_);
}

}  // namespace shell
