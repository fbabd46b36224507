#pragma once
// The plain-text checkout receipt of a booking and the recalculation of a tip from the sub-total.
// Nothing in the program's screens invokes them: they are kept as operations of their own.

#include "charges/booking_money.h"
#include "core/context.h"
#include "documents/route.h"

namespace documents {

// `o` followed by `sAdd` and a line end.
void AddLine(QString& o, const QString& sAdd);

// The text of the receipt: "Checkout Receipt", then the booking's figures when the booking
// exists, then its customer's contact block when it has one.
QString checkoutReceiptText(core::Context& ctx, core::Id booking);
// Writes the receipt as a new text file in the documents folder and hands it to the desktop,
// which opens it in the user's text editor.
Written printCheckoutReceipt(core::Context& ctx, core::Id booking);

// A tip of the setting "Tip" percent of the sub-total, and the sub-total with it; no tax enters
// this total. Both by the one money rule, rounded to `decimals`.
struct RecalculatedTotal {
    core::Money tip;
    core::Money totalPayable;
};
RecalculatedTotal recalculateTotalPayable(const charges::LineSums& lines, const core::Settings& settings, int decimals);

}  // namespace documents
