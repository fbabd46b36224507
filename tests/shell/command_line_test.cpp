// The program answers its command line before it reads or makes anything: run with a fresh home,
// it leaves that home as empty as it found it.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* arguments;  // separated by spaces
    const char* platform;   // QT_QPA_PLATFORM; empty for none
    int status;
    QString out;  // the standard output
    QString err;
    bool help = false;  // the output is the help text, which starts with `out`
};

// The names in a folder, at any depth.
QStringList contents(const QString& folder) {
    QStringList names;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        names.append(entry.fileName());
        if (entry.isDir()) names.append(contents(entry.filePath()));
    }
    return names;
}

TEST(CommandLine, IsAnsweredBeforeAnyFileIsMade) {
    const QString program = QStringLiteral(PELLOR_PROGRAM);
    const QString usage = QStringLiteral("Usage: %1 [options]\n").arg(program);
    const QString noDisplay =
        QStringLiteral("pellor: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    const QString unknown = QStringLiteral("Unknown option 'bogus'.\n") + usage;
    const QString version = QStringLiteral("Pellor Reservation " PELLOR_VERSION_TEXT "\n");
    const Case cases[] = {
        {"help", "--help", "", 0, usage, {}, true},
        {"short help", "-h", "", 0, usage, {}, true},
        {"version", "--version", "", 0, version, {}},
        {"help after Qt's options", "-style fusion -reverse --help", "", 0, usage, {}, true},
        {"unknown option", "--bogus", "offscreen", 2, {}, unknown},
        {"unknown option after Qt's -platform", "-platform offscreen --bogus", "", 2, {}, unknown},
        {"stray argument", "stray", "offscreen", 2, {}, QStringLiteral("Unexpected argument 'stray'.\n") + usage},
        {"no display", "", "", 1, {}, noDisplay},
        {"X11 without a display", "", "xcb", 1, {}, noDisplay},
        {"Wayland without a display", "", "wayland", 1, {}, noDisplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        QTemporaryDir runtime;
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("HOME"), home.path());
        for (const char* xdg : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            env.insert(QString::fromLatin1(xdg), home.filePath(QString::fromLatin1(xdg).toLower()));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (*c.platform) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        QProcess run;
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(home.path());
        run.start(program, QString::fromLatin1(c.arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), c.status);
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        if (c.help)
            EXPECT_TRUE(out.startsWith(c.out) && out.contains(QStringLiteral("--version"))) << out.toStdString();
        else
            EXPECT_EQ(out, c.out);
        EXPECT_EQ(QString::fromUtf8(run.readAllStandardError()), c.err);
        EXPECT_EQ(contents(home.path()), QStringList());
        EXPECT_EQ(contents(runtime.path()), QStringList());
    }
}

}  // namespace
