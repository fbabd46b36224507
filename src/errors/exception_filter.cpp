#include "errors/exception_filter.h"

#include "errors/report.h"
#include "errors/trap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace errors {

namespace {

struct Name {
    std::uint32_t code;
    const char* name;
};
constexpr Name kNames[] = {
    {0x80000001u, "Guard Page Violation"},      {0x80000002u, "Data Type Misalignment"},
    {0x80000003u, "Breakpoint"},                {0x80000004u, "Single Step"},
    {0xC0000005u, "Access Violation"},          {0xC0000006u, "In Page Error"},
    {0xC0000008u, "Invalid Handle"},            {0xC000001Du, "Illegal Instruction"},
    {0xC0000025u, "Non Continuable Exception"}, {0xC0000026u, "Invalid Disposition"},
    {0xC000008Cu, "Array Bounds Exceeded"},     {0xC000008Du, "Float Denormal Operand"},
    {0xC000008Eu, "Divide By Zero"},            {0xC000008Fu, "Floating Point Inexact Result"},
    {0xC0000090u, "Invalid Operation"},         {0xC0000091u, "Float Overflow"},
    {0xC0000092u, "Float Stack Check"},         {0xC0000093u, "Float Underflow"},
    {0xC0000094u, "Integer Divide By Zero"},    {0xC0000095u, "Integer Overflow"},
    {0xC0000096u, "Privileged Instruction"},    {0xC00000FDu, "Stack Overflow"},
    {0xC000013Au, "Control-C Exit"},
};

const char* knownName(std::uint32_t code) {
    for (const auto& n : kNames)
        if (n.code == code) return n.name;
    return nullptr;
}

// Everything the handler needs is prepared here, so that it only copies bytes and calls the
// few functions that are safe inside a signal handler.
constexpr size_t kPath = 4096;
char gReportPath[kPath];
char gShowProgram[kPath];
char gAltStack[1 << 16];
std::uintptr_t gStackTop = 0;
std::uintptr_t gStackLimit = 0;

struct Buffer {
    char text[8192];
    size_t used = 0;
    void add(const char* s) {
        while (s && *s && used + 1 < sizeof text) text[used++] = *s++;
    }
    void add(long long n) {
        char digits[24];
        int i = 0;
        const bool negative = n < 0;
        unsigned long long u = negative ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
        do digits[i++] = static_cast<char>('0' + u % 10); while ((u /= 10) != 0);
        if (negative) add("-");
        while (i > 0 && used + 1 < sizeof text) text[used++] = digits[--i];
    }
};

void onFault(int signal, siginfo_t* info, void*) {
    const auto address = reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr);
    const bool overflow = signal == SIGSEGV && gStackTop != 0 && address < gStackTop &&
                          address + 65536 >= gStackTop - gStackLimit;
    const std::uint32_t code = exceptionCodeForSignal(signal, info ? info->si_code : 0, overflow);
    const char* name = knownName(code);
    const Trap* trap = Trap::innermost();

    Buffer b;
    b.add("Pellor has encountered a problem. We are sorry for the inconvenience.\r\n\r\n");
    b.add("Module: ");
    b.add(trap ? trap->module() : "Pellor");
    b.add("\r\nProcedure: ");
    b.add(trap ? trap->procedure() : "Main");
    b.add("\r\nLine Number: ");
    b.add(static_cast<long long>(trap ? statementNumber(trap->armedLine()) : 0));
    b.add("\r\n\r\n");
    b.add(name ? name : "Unknown");
    b.add(" (");
    b.add(static_cast<long long>(exceptionErrorNumber(code)));
    b.add(")\r\nSource: trapExceptionFilter\r\n");

    const int fd = ::open(gReportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        size_t done = 0;
        while (done < b.used) {
            const ssize_t n = ::write(fd, b.text + done, b.used - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::close(fd);
        if (gShowProgram[0] && ::fork() == 0) {
            char argument[] = "--show-fault";
            char* argv[] = {gShowProgram, argument, gReportPath, nullptr};
            ::execv(gShowProgram, argv);
            ::_exit(127);
        }
    }
    ::_exit(128 + signal);
}

void copy(char* target, const QByteArray& text) {
    const size_t n = std::min(static_cast<size_t>(text.size()), kPath - 1);
    std::memcpy(target, text.constData(), n);
    target[n] = '\0';
}

}  // namespace

QString GetExceptionName(std::uint32_t code) {
    if (const char* name = knownName(code)) return QString::fromLatin1(name);
    return QStringLiteral("Unknown (&H") + QString::number(code, 16).toUpper().rightJustified(8, QLatin1Char('0')) +
           QLatin1Char(')');
}

std::uint32_t exceptionCodeForSignal(int signal, int signalCode, bool stackOverflow) {
    switch (signal) {
        case SIGSEGV: return stackOverflow ? 0xC00000FDu : 0xC0000005u;
        case SIGBUS: return signalCode == BUS_ADRALN ? 0x80000002u : 0xC0000006u;
        case SIGILL: return signalCode == ILL_PRVOPC ? 0xC0000096u : 0xC000001Du;
        case SIGFPE:
            switch (signalCode) {
                case FPE_INTDIV: return 0xC0000094u;
                case FPE_INTOVF: return 0xC0000095u;
                case FPE_FLTDIV: return 0xC000008Eu;
                case FPE_FLTOVF: return 0xC0000091u;
                case FPE_FLTUND: return 0xC0000093u;
                case FPE_FLTRES: return 0xC000008Fu;
                case FPE_FLTSUB: return 0xC000008Cu;
                default: return 0xC0000090u;
            }
        case SIGABRT: return 0xC0000025u;
        default: return 0xE0000000u | static_cast<std::uint32_t>(signal);
    }
}

void installFaultHandlers(const QString& showCommand) {
    const QString folder = reportFolder();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    copy(gReportPath, QFile::encodeName(QDir(folder).filePath(
                          QStringLiteral("fault-%1.txt").arg(QCoreApplication::applicationPid()))));
    copy(gShowProgram, QFile::encodeName(showCommand));

    int marker = 0;
    gStackTop = reinterpret_cast<std::uintptr_t>(&marker);
    rlimit limit{};
    if (::getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) gStackLimit = limit.rlim_cur;
    else gStackLimit = 8u << 20;

    stack_t stack{};
    stack.ss_sp = gAltStack;
    stack.ss_size = sizeof gAltStack;
    ::sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = &onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) ::sigaction(signal, &action, nullptr);
}

}  // namespace errors
