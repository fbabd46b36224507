#include "documents/commands.h"

#include "documents/booking_tags.h"
#include "documents/manifest_tags.h"
#include "errors/trap.h"

namespace documents {

namespace {

std::function<QByteArray(const QByteArray&)> filledBy(std::function<Fill()> make) {
    return [make = std::move(make)](const QByteArray& rtf) {
        const Fill fill = make();
        return fillTemplate(rtf, fill.values, fill.blocks);
    };
}

}  // namespace

void printConfirmation(core::Context& ctx, core::Id booking) {
    const errors::Trap trap{"frmMain", NAMED(booking), "cmdConfirmation_Click"};
    if (booking == 0) return;
    openFilledDocument(ctx, QStringLiteral("BookingConfirmation.rtf"), QStringLiteral("Conf"),
                       filledBy([&] { return bookingFill(ctx, booking); }));
}

Written printReceipt(core::Context& ctx, core::Id booking) {
    const errors::Trap trap{"frmManifest", NAMED(booking), "cmdPrintReceipt_Click"};
    return openFilledDocument(ctx, QStringLiteral("BookingReceipt.rtf"), QStringLiteral("Rec"),
                              filledBy([&] { return bookingFill(ctx, booking); }));
}

Written printManifest(core::Context& ctx, core::Id departure) {
    const errors::Trap trap{"frmManifest", NAMED(departure), "cmdPrintManifest_Click"};
    return openFilledDocument(ctx, QStringLiteral("TourManifest.rtf"), QStringLiteral("Rec"),
                              filledBy([&] { return manifestFill(ctx, departure); }));
}

}  // namespace documents
