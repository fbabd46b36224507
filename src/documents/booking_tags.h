#pragma once
// The booking tags of the confirmation, the receipts and the manifest: what a document says of
// one booking, its customer and its invoice lines.

#include "core/context.h"
#include "documents/rtf_fill.h"
#include "store/customers.h"

namespace documents {

// The values of a fill and its row blocks.
struct Fill {
    Values values;
    std::vector<RowBlock> blocks;
};

// The booking's tags and the "<itemlist>" block of its invoice lines. Every tag is given a
// value: one the booking has none for (no customer, no booking row) is empty. The money is that
// of the payment step, by the one money rule; the card columns are not read.
Fill bookingFill(core::Context& ctx, core::Id booking);
// Every booking tag empty, and the "<itemlist>" block with no rows.
Fill emptyBookingFill();

// The customer's contact details on one line, the separators kept where a column is empty.
QString contactLine(const store::Customer& c);
// The customer tags of `c` (empty texts for a customer that is not there).
void addCustomerTags(Values& values, const store::Customer& c);

}  // namespace documents
