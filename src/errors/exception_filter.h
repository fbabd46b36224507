#pragma once
// Processor faults (a bad address, an illegal instruction, a division by zero in machine code, an
// abort) are not errors that a trap can catch. Their handlers write a report naming the innermost
// armed trap, start a fresh copy of the program to show it, and end the run.

#include <QString>

#include <cstdint>

namespace errors {

// The exception codes that a fault is known by, and their names.
QString GetExceptionName(std::uint32_t code);
// The error number reported for a code: the masked code plus 10000.
constexpr qint32 exceptionErrorNumber(std::uint32_t code) { return static_cast<qint32>((code & 0x8EFu) | 10000u); }

// The code of a fault signal; `stackOverflow` when the faulting address lies in the stack's guard.
std::uint32_t exceptionCodeForSignal(int signal, int signalCode, bool stackOverflow);

// Installs the handlers, on an alternate stack, for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT.
// `showCommand` is the program that shows a fault report: it is started as `showCommand
// --show-fault FILE`; when it is empty, nothing is started.
void installFaultHandlers(const QString& showCommand);

// The first argument that asks a fresh process to show a fault report.
inline constexpr const char* kShowFaultArgument = "--show-fault";

}  // namespace errors
