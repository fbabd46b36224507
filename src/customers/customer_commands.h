#pragma once
// The commands that the customers view and Find Customer share, each on the customer of the
// grid's current row. A row without a customer (0, or -1) opens nothing.

#include "customers/booking_commands.h"
#include "widgets/ui.h"

#include <optional>

class QWidget;

namespace customers {

// Opens "Customer Details" on `customer`, none for a new one; gives the id of the customer it
// saved, none when it was cancelled. A new customer becomes the customer of `booking`, the booking
// in progress, when that booking has none yet.
std::optional<core::Id> editCustomer(widgets::Ui& ui, std::optional<core::Id> customer, QWidget* parent,
                                     core::Id booking = 0);

// View/Edit Customer: the selected customer's details.
void editSelectedCustomer(widgets::Ui& ui, core::Id selected, QWidget* parent);

// View History: the selected customer's booking history. A cancel confirmed there is carried out
// here; an edit is left to the caller with the outcome.
HistoryOutcome viewHistory(widgets::Ui& ui, const BookingCommands& commands, core::Id selected, QWidget* parent);

}  // namespace customers
