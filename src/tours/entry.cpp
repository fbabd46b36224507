#include "tours/entry.h"

#include "store/tax_rates.h"
#include "tours/recurrence.h"


namespace tours {

std::optional<qint64> readCount(const core::Regional& regional, core::Prompter& prompts, QLineEdit& box,
                                const WholeRange& range) {
    const auto value = roundedWhole(regional, box.text());
    if (!value) {
        box.setText(QStringLiteral("0"));
        return 0;
    }
    if (*value < range.low || *value > range.high) {
        prompts.tell(QObject::tr("The %1 entered is out of range. Please enter %2 from %3 to %4 to continue.")
                         .arg(range.what, range.unit, regional.number(range.low), regional.number(range.high)),
                     core::Icon::Critical);
        box.setFocus();
        return std::nullopt;
    }
    return value;
}

WholeRange peopleRange() { return {0, kMaxCount, QObject::tr("number of people"), QObject::tr("a number")}; }
WholeRange recurRange() { return {0, kMaxRecurEvery, QObject::tr("recurrence"), QObject::tr("a number of weeks")}; }
WholeRange durationRange() { return {0, kMaxCount, QObject::tr("duration"), QObject::tr("a number of days")}; }

QStringList chargeBases() { return {QObject::tr("Per Person per Tour"), QObject::tr("Per Tour")}; }

void fillChargeBases(widgets::ComboBox& box) {
    box.clear();
    for (const QString& basis : chargeBases()) box.addEntry(basis);
}

void fillTaxRates(widgets::ComboBox& box, core::Context& ctx, bool withAddTax) {
    box.clear();
    box.addEntry(QObject::tr("None"), 1);
    if (withAddTax) box.addEntry(QObject::tr("Add Tax..."), -1);
    for (const auto& rate : store::listedTaxRates(ctx.db()))
        box.addEntry(rate.name + QLatin1Char(' ') + ctx.regional.percentage(rate.percentage) + QLatin1Char('%'),
                     rate.id);
}

std::optional<DepartureDays> readDepartureDays(core::Prompter& prompts, widgets::DatePicker& departure,
                                               widgets::DatePicker& back) {
    const DepartureDays days{departure.value(), back.value()};
    if (days.back < days.departure) {
        prompts.tell(QObject::tr("The return date is before or the same as the departure date. Please set the "
                                 "return date after the departure date to continue."),
                     core::Icon::Critical);
        departure.setFocus();
        return std::nullopt;
    }
    return days;
}

std::optional<RecurrenceEntry> readRecurrence(const core::Regional& regional, core::Prompter& prompts,
                                              widgets::DatePicker& start, widgets::DatePicker& end, QLineEdit& recur,
                                              QLineEdit& duration) {
    RecurrenceEntry entry{start.value(), end.value(), 0, 0};
    if (entry.end <= entry.start) {
        prompts.tell(QObject::tr("The end date is before or the same as the start date. Please set the end date "
                                 "after the start date to continue."),
                     core::Icon::Critical);
        start.setFocus();
        return std::nullopt;
    }
    const auto every = readCount(regional, prompts, recur, recurRange());
    if (!every) return std::nullopt;
    const auto days = readCount(regional, prompts, duration, durationRange());
    if (!days) return std::nullopt;
    entry.recurEvery = *every;
    entry.duration = *days;
    return entry;
}

}  // namespace tours
