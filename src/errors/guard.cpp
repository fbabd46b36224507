#include "errors/guard.h"

namespace errors {

void tellRefusal(const Refusal& refusal) noexcept {
    try {
        presentError(QStringLiteral("Pellor Reservation"), refusal.text());
    } catch (const ProgramEnded&) {
    } catch (...) {
        std::_Exit(1);
    }
}

void endWithError(std::exception_ptr error) noexcept {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const TrappedError& trapped) {
            reportAndEnd(trapped.report());
        } catch (const std::bad_alloc&) {
            auto r = takeUnwoundReport().value_or(Report{});
            r.number = number::kOutOfMemory;
            r.description = QStringLiteral("Out of memory");
            reportAndEnd(std::move(r));
        } catch (const std::exception& e) {
            auto r = takeUnwoundReport().value_or(Report{});
            if (r.module.isEmpty()) r.module = QStringLiteral("Pellor");
            r.description = QString::fromUtf8(e.what());
            reportAndEnd(std::move(r));
        } catch (...) {
            auto r = takeUnwoundReport().value_or(Report{});
            if (r.module.isEmpty()) r.module = QStringLiteral("Pellor");
            reportAndEnd(std::move(r));
        }
    } catch (const ProgramEnded&) {
        // Tests end the run by throwing; the handler is over.
    } catch (...) {
        std::_Exit(1);
    }
}

}  // namespace errors
