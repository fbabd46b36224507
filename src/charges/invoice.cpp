#include "charges/invoice.h"

namespace charges {

qint64 nightsOf(const store::TourLineSource& departure) {
    if (!departure.from.isValid() || !departure.to.isValid()) return 0;
    return departure.from.date().daysTo(departure.to.date());
}

TourLine tourLine(const store::TourLineSource& d, qint64 guests, const core::Regional& regional) {
    TourLine line;
    line.amount = d.unitPrice;
    if (d.chargeForEach == QLatin1String("Per Tour")) line.quantity = 1;
    else if (d.chargeForEach == QLatin1String("Per Person per Tour")) line.quantity = guests;
    else line.quantity = nightsOf(d);
    line.name = d.tourName + QStringLiteral(" booking from ") + regional.shortDate(d.from) + QStringLiteral(" to ") +
                regional.shortDate(d.to);
    return line;
}

std::optional<core::Id> AddBookingItemToInvoice(platform::Database& db, core::Id booking,
                                                const store::TourLineSource& departure, qint64 guests,
                                                const core::Regional& regional) {
    const TourLine line = tourLine(departure, guests, regional);
    return store::AddNewInvoiceLineToDB(db, booking, store::kTourItem, line.quantity, line.name, line.amount,
                                        departure.taxName, departure.taxPercentage);
}

}  // namespace charges

namespace charges {
std::optional<qint64> wholeQuantity(const QString& text, const core::Regional& regional) {
    const auto number = regional.normalisedNumber(text);
    if (!number) return std::nullopt;
    // Ten-thousandths carry the fraction far enough to round it exactly.
    const auto scaled = core::Money::fromDecimalText(*number);
    if (!scaled) return std::nullopt;
    const qint64 units = scaled->units();
    qint64 whole = units / core::Money::kUnitsPerWhole;
    qint64 rest = units % core::Money::kUnitsPerWhole;
    if (rest < 0) {
        whole -= 1;
        rest += core::Money::kUnitsPerWhole;
    }
    if (2 * rest > core::Money::kUnitsPerWhole || (2 * rest == core::Money::kUnitsPerWhole && whole % 2 != 0)) whole += 1;
    if (whole > INT32_MAX || whole < INT32_MIN) return std::nullopt;
    return whole;
}
}  // namespace charges
