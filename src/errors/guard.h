#pragma once
// The one place where errors stop: every handler that Qt calls runs through `guarded`, so that
// no exception crosses a Qt frame. By the time an error arrives here the stack has unwound and
// every open transaction has rolled back; the report is shown and the run ends.

#include "errors/report.h"
#include "errors/trap.h"

#include <QObject>

#include <functional>
#include <new>
#include <type_traits>

namespace errors {

// Reports an error that reached a Qt frame and ends the run.
void endWithError(std::exception_ptr error) noexcept;
// Shows a refusal's message; the run goes on.
void tellRefusal(const Refusal& refusal) noexcept;

template <class F>
void guarded(F&& work) noexcept {
    const HandlerChain chain;
    forgetUnwoundReport();
    try {
        std::forward<F>(work)();
    } catch (const ProgramEnded&) {
        // The run has ended (only tests get here): nothing more runs in this handler.
    } catch (const Refusal& refusal) {
        tellRefusal(refusal);
    } catch (...) {
        endWithError(std::current_exception());
    }
}

// Connects a signal to a member function or a callable, through `guarded`. The slot may take the
// signal's arguments or none.
template <class Sender, class Signal, class Receiver, class Slot>
QMetaObject::Connection on(Sender* sender, Signal signal, Receiver* receiver, Slot slot) {
    return QObject::connect(sender, signal, receiver, [receiver, slot](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Slot>) {
                if constexpr (std::is_invocable_v<Slot, Receiver*, decltype(args)...>)
                    std::invoke(slot, receiver, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(slot, receiver);
            } else {
                (void)receiver;
                if constexpr (std::is_invocable_v<Slot, decltype(args)...>)
                    std::invoke(slot, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(slot);
            }
        });
    });
}

}  // namespace errors
