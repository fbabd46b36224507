#include "errors/debugger.h"
#include "errors/exception_filter.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "errors/trap.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

using errors::Trap;
using errors::TrappedError;

const QString B = QStringLiteral("\r\n");

int gLine = 0;

void failingProcedure(qint64 booking, const QString& name) {
    const Trap trap{"modMain", NAMED(booking, name)};
    int n = 7;
    trap.locals(NAMED(n));
    gLine = __LINE__ + 1;
    errors::raise(9, QStringLiteral("Subscript out of range"));
}

TEST(Trap, RecordsTheInnermostTrapWithItsVariables) {
    errors::registerModuleDump("modMain", [] { return QStringLiteral("<m>1</m>") + B; });
    try {
        failingProcedure(70000, QStringLiteral("<b>"));
        FAIL() << "no error raised";
    } catch (const TrappedError& e) {
        const auto& r = e.report();
        EXPECT_EQ(r.module, QStringLiteral("modMain"));
        EXPECT_EQ(r.procedure, QStringLiteral("failingProcedure"));
        EXPECT_EQ(r.number, 9);
        EXPECT_EQ(r.line, 5 * gLine);
        EXPECT_EQ(r.parameterText, "    <booking>70000</booking>" + B + "    <name>&lt;b&gt;</name>" + B);
        EXPECT_EQ(r.localText, "    <n>7</n>" + B);
        EXPECT_EQ(r.moduleText, "<m>1</m>" + B);
    }
    errors::unregisterModuleDump("modMain");
    EXPECT_EQ(errors::errorRecord().trapErrorNumber, 9);
    EXPECT_EQ(errors::errorRecord().trapErrorLine, 5 * gLine);
}

TEST(Trap, AProcedureWithoutVariablesReportsNone) {
    const auto run = [] {
        const Trap trap{"frmTip", {}, "Form_Load"};
        errors::raise(13, QStringLiteral("Type mismatch"));
    };
    try {
        run();
    } catch (const TrappedError& e) {
        EXPECT_EQ(e.report().localText, QStringLiteral("{None}"));
        EXPECT_EQ(e.report().moduleText, QStringLiteral("{None}"));
        EXPECT_EQ(e.report().parameterText, QStringLiteral("{None}"));
    }
}

TEST(Trap, AForeignExceptionIsReportedForTheProcedureItLeft) {
    test::Fixture f;
    const auto procedure = [](int count) {
        const Trap trap{"frmMain", NAMED(count), "Form_Resize"};
        throw std::runtime_error("vector too long");
    };
    EXPECT_TRUE(test::endsTheRun(f, [&] { procedure(3); }));
    ASSERT_EQ(f.errorTexts.size(), 1u);
    EXPECT_TRUE(f.errorTexts[0].contains(QStringLiteral("Module: frmMain")));
    EXPECT_TRUE(f.errorTexts[0].contains(QStringLiteral("Procedure: Form_Resize")));
    EXPECT_TRUE(f.errorTexts[0].contains(QStringLiteral("vector too long")));
}

TEST(ReportError, WithoutTheLibraryShowsTheSevenLineMessage) {
    test::Fixture f;
    errors::setReportFolder(QStringLiteral("/proc/no-such-folder/errors"));
    qint32 number = 9, line = 10;
    QString module = "modMain", procedure = "SaveGridLayout", description = "Subscript out of range";
    QString locals = "{None}", moduleText = "{None}", params = "{None}";
    EXPECT_EQ(errors::ReportError(number, module, procedure, description, line, locals, moduleText, params), QString());
    ASSERT_EQ(f.errorTitles.size(), 1u);
    EXPECT_EQ(f.errorTitles[0], QStringLiteral("Application Error"));
    EXPECT_EQ(f.errorTexts[0], "Pellor has encountered a problem. We are sorry for the inconvenience." + B + B +
                                   "Module: modMain" + B + "Procedure: SaveGridLayout" + B + "Line Number: 10" + B +
                                   B + "Subscript out of range (9)");
    EXPECT_TRUE(errors::messageText("m", "p", 0, "d", -2147220504).endsWith(QStringLiteral("d (-2147220504)")));
}

TEST(ReportError, TheLibraryKeepsTheReportInAPrivateFile) {
    test::Fixture f;
    qint32 number = 3021, line = 45;
    QString module = "frmMain", procedure = "Form_Load", description = "no such table: DatabaseVersion";
    QString locals = "{None}", moduleText = "{None}", params = "{None}";
    EXPECT_EQ(errors::ReportError(number, module, procedure, description, line, locals, moduleText, params), QString());
    const QString file = errors::lastReportFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    QFile report(file);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Application: Pellor")));
    EXPECT_TRUE(text.contains(QStringLiteral("Version: ") + errors::versionText()));
    for (const char* tag : {"<Variables>", "<LocalVariables>", "</LocalVariables>", "<ModuleVariables>",
                            "</ModuleVariables>", "<GlobalVariables>", "</GlobalVariables>", "</Variables>",
                            "<Parameters>", "</Parameters>"})
        EXPECT_TRUE(text.contains(QLatin1String(tag))) << tag;
    EXPECT_TRUE(text.contains("<LocalVariables>" + B + "{None}</LocalVariables>"));
    EXPECT_TRUE(text.contains(QStringLiteral("<trapHasInitialised>")));
    ASSERT_EQ(f.errorTexts.size(), 1u);
    EXPECT_TRUE(f.errorTexts[0].contains(file));
    EXPECT_EQ(errors::versionText(), QStringLiteral("1.11.1"));
}

TEST(ExceptionFilter, NamesAndNumbers) {
    struct Case {
        std::uint32_t code;
        const char* name;
        qint32 number;
    };
    for (const Case& c : {Case{0xC0000005u, "Access Violation", 10005}, Case{0xC0000094u, "Integer Divide By Zero", 10132},
                          Case{0xC000001Du, "Illegal Instruction", 10013}, Case{0xC00000FDu, "Stack Overflow", 10237},
                          Case{0xC0000090u, "Invalid Operation", 10128},
                          Case{0xE0000001u, "Unknown (&HE0000001)", 10001}, Case{0x0000ABCDu, "Unknown (&H0000ABCD)", 12253}}) {
        EXPECT_EQ(errors::GetExceptionName(c.code), QLatin1String(c.name));
        EXPECT_EQ(errors::exceptionErrorNumber(c.code), c.number) << c.name;
    }
    EXPECT_EQ(errors::exceptionCodeForSignal(SIGSEGV, 0, false), 0xC0000005u);
    EXPECT_EQ(errors::exceptionCodeForSignal(SIGSEGV, 0, true), 0xC00000FDu);
    EXPECT_EQ(errors::exceptionCodeForSignal(SIGFPE, FPE_INTDIV, false), 0xC0000094u);
}

TEST(Debugger, TheLinkIsSilent) {
    errors::TrapClient client;
    EXPECT_FALSE(client.Initialize(1));
    EXPECT_FALSE(client.Initialize(1));
    QVariant data;
    EXPECT_EQ(errors::SendDebugMessage(500, QStringLiteral("frmMain,3"), data, 2000, 0), -10);
    EXPECT_FALSE(errors::InDebugSession());
    QString answer = QStringLiteral("kept");
    EXPECT_EQ(client.OnQuery(7, answer), -6);
    EXPECT_EQ(answer, QString());
    EXPECT_EQ(client.OnQuery(3, answer), 1);
    EXPECT_EQ(answer, errors::versionText());
}

TEST(Debugger, CommandLine) {
    EXPECT_EQ(errors::GetProgramCommandLine(QStringLiteral("\"/opt/p q/pellor\"  a b")), QStringLiteral("/opt/p q/pellor a b"));
    EXPECT_EQ(errors::GetProgramCommandLine(QStringLiteral("\"/opt/pellor\"")), QStringLiteral("/opt/pellor"));
    EXPECT_EQ(errors::GetProgramCommandLine(QStringLiteral("pellor   -x")), QStringLiteral("pellor -x"));
    EXPECT_EQ(errors::GetProgramCommandLine(QStringLiteral("pellor")), QStringLiteral("pellor"));
}

TEST(Framework, SetUpOnceAndTheGlobalDump) {
    errors::InitErrorTrapping();
    errors::InitErrorTrapping();
    EXPECT_TRUE(errors::frameworkState().trapHasInitialised);
    errors::registerModuleDump("modMain", [] { return QStringLiteral("<first>1</first>") + B; });
    const QString global = errors::DumpGlobalVariables();
    errors::unregisterModuleDump("modMain");
    EXPECT_TRUE(global.startsWith("<first>1</first>" + B + "    <trapComponentID></trapComponentID>" + B +
                                  "    <trapHasInitialised>True</trapHasInitialised>" + B));
    EXPECT_TRUE(global.contains(QStringLiteral("<trapErrorSource>")));
    // A fault handler was installed; restore the default so that the test runner reports its own faults.
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
    std::signal(SIGFPE, SIG_DFL);
    std::signal(SIGILL, SIG_DFL);
    std::signal(SIGBUS, SIG_DFL);
}

}  // namespace

namespace {

TEST(ExceptionFilter, AFaultWritesAReportNamingTheArmedTrap) {
    test::Fixture f;
    const QString folder = f.folder() + QStringLiteral("/faults");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        errors::setReportFolder(folder);
        errors::installFaultHandlers(QStringLiteral("/bin/true"));
        const errors::Trap trap{"modMain", {}, "FaultyProcedure"};
        ::kill(::getpid(), SIGILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGILL);
    QFile report(folder + QStringLiteral("/fault-%1.txt").arg(child));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Module: modMain")));
    EXPECT_TRUE(text.contains(QStringLiteral("Procedure: FaultyProcedure")));
    EXPECT_TRUE(text.contains(QStringLiteral("Illegal Instruction (10013)")));
    EXPECT_EQ(QFileInfo(report).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

}  // namespace
