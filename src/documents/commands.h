#pragma once
// The commands that print: the booking confirmation, a booking's receipt and a departure's
// manifest. Each writes a new filled document and hands it to the desktop.

#include "core/context.h"
#include "documents/route.h"

namespace documents {

// "Print Confirmation" of the booking view's last step; nothing for no booking (0).
void printConfirmation(core::Context& ctx, core::Id booking);
// "Print Receipt": the receipt of `booking`.
Written printReceipt(core::Context& ctx, core::Id booking);
// "Print Manifest": the manifest of `departure`.
Written printManifest(core::Context& ctx, core::Id departure);

}  // namespace documents
