#include "customers/customer_commands.h"

#include "customers/booking_history.h"
#include "customers/customer_dialog.h"

namespace customers {

namespace {
bool isCustomer(core::Id id) {
    return id != 0 && id != -1;
}
}  // namespace

std::optional<core::Id> editCustomer(widgets::Ui& ui, std::optional<core::Id> customer, QWidget* parent,
                                     core::Id booking) {
    CustomerDialog dialog(ui, customer, booking, parent);
    ui.modal.exec(dialog);
    return dialog.saved();
}

void editSelectedCustomer(widgets::Ui& ui, core::Id selected, QWidget* parent) {
    if (isCustomer(selected)) editCustomer(ui, selected, parent);
}

HistoryOutcome viewHistory(widgets::Ui& ui, const BookingCommands& commands, core::Id selected, QWidget* parent) {
    if (!isCustomer(selected)) return {};
    BookingHistory history(ui, selected, commands, parent);
    ui.modal.exec(history);
    const HistoryOutcome outcome = history.outcome();
    if (outcome.answer == booking::SummaryAnswer::Cancel && commands.cancelBooking)
        commands.cancelBooking(outcome.booking);
    return outcome;
}

}  // namespace customers
