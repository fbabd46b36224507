#include "tours/entry.h"

#include "errors/guard.h"
#include "store/tax_rates.h"
#include "tours/recurrence.h"
#include "widgets/progress_dialog.h"

#include <algorithm>

namespace tours {

WholeRange peopleRange() { return {0, kMaxCount, QObject::tr("number of people"), QObject::tr("a number")}; }
// Zero and a negative interval, down to the least 16-bit number, make a departure every week.
WholeRange recurRange() {
    return {-kMaxCount - 1, kMaxRecurEvery, QObject::tr("recurrence"), QObject::tr("a number of weeks")};
}
WholeRange durationRange() { return {0, kMaxCount, QObject::tr("duration"), QObject::tr("a number of days")}; }

widgets::WholeBox* countBox(const QString& name, const core::Regional& regional, const WholeRange& range) {
    auto* box = new widgets::WholeBox(name, regional, widgets::WholeBox::Rule::Rounded);
    box->setNoNumberIsZero(true);
    box->setRange(range.low, range.high);
    box->setRangeMessage(QObject::tr("The %1 entered is out of range. Please enter %2 from %3 to %4 to continue.")
                             .arg(range.what, range.unit, regional.number(range.low), regional.number(range.high)));
    return box;
}

namespace {
QString noPriceMessage() {
    return QObject::tr("The unit price entered is not a number. Please enter a unit price to continue.");
}
}  // namespace

widgets::MoneyBox* priceBox(const QString& name, const core::Regional& regional) {
    auto* box = new widgets::MoneyBox(name, regional, widgets::MoneyBox::Rounding::Price);
    box->setNoValueMessage(noPriceMessage());
    return box;
}

bool commitPrice(widgets::MoneyBox& box, core::Prompter& prompts) {
    if (!box.text().trimmed().isEmpty()) return box.commit(prompts);
    box.setValue(box.value());  // the price it held comes back
    prompts.tell(noPriceMessage(), core::Icon::Critical);
    box.setFocus();
    box.selectAll();
    return false;
}

bool makeDepartures(platform::Database& db, const AddTourRecord& record, const QString& caption, QWidget* parent) {
    widgets::ProgressDialog progress(caption, QObject::tr("Making the departures..."),
                                     departureCount(recordRecurrence(record)), parent);
    return CreateManyTourInstances(db, record, [&progress](qint64 made) { return progress.advance(made); });
}

QStringList chargeBases() { return {QObject::tr("Per Person per Tour"), QObject::tr("Per Tour")}; }

void fillChargeBases(widgets::ComboBox& box) {
    box.clear();
    for (const QString& basis : chargeBases()) box.addEntry(basis);
}

void fillTaxRates(widgets::ComboBox& box, core::Context& ctx, bool withAddTax,
                  const std::vector<store::TaxRate>& offered) {
    box.clear();
    box.addEntry(QObject::tr("None"), 1);
    if (withAddTax) box.addEntry(QObject::tr("Add Tax..."), -1);
    std::vector<store::TaxRate> rates = store::listedTaxRates(ctx.db());
    for (auto& rate : rates)
        for (const auto& entered : offered)
            if (entered.id == rate.id) rate = entered;
    // Listed by name, as the names are shown.
    std::stable_sort(rates.begin(), rates.end(),
                     [](const store::TaxRate& a, const store::TaxRate& b) { return a.name < b.name; });
    for (const auto& rate : rates)
        box.addEntry(rate.name + QLatin1Char(' ') + ctx.regional.percentage(rate.percentage) + QLatin1Char('%'),
                     rate.id);
}

std::optional<DepartureDays> readDepartureDays(core::Prompter& prompts, widgets::DatePicker& departure,
                                               widgets::DatePicker& back) {
    if (!widgets::TypedBox::commitAll({&departure, &back}, prompts)) return std::nullopt;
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

std::optional<RecurrenceEntry> readRecurrence(core::Context& ctx, widgets::DatePicker& start, widgets::DatePicker& end,
                                              widgets::WholeBox& recur, widgets::WholeBox& duration,
                                              const std::array<bool, 7>& weekdays) {
    auto& prompts = ctx.prompts;
    if (!widgets::TypedBox::commitAll({&start, &end}, prompts)) return std::nullopt;
    if (end.value() <= start.value()) {
        prompts.tell(QObject::tr("The end date is before or the same as the start date. Please set the end date "
                                 "after the start date to continue."),
                     core::Icon::Critical);
        start.setFocus();
        return std::nullopt;
    }
    if (!widgets::TypedBox::commitAll({&recur, &duration}, prompts)) return std::nullopt;
    const RecurrenceEntry entry{start.value(), end.value(), recur.value(), duration.value()};
    const auto refusal = generationRefusal(
        {QDateTime(entry.start, QTime(0, 0)), QDateTime(entry.end, QTime(0, 0)), entry.duration, entry.recurEvery, weekdays});
    if (!refusal) return entry;
    const auto& regional = ctx.regional;
    const QString years = regional.number(qint64{kMaxGenerationYears});
    const QString most = regional.number(kMaxGeneratedDepartures);
    QWidget* focus = &end;
    switch (refusal->beyond) {
        case Beyond::Years:
            prompts.tell(QObject::tr("The end date is more than %1 years after the start date. Departures can be made "
                                     "for at most %1 years at a time. Please set an earlier end date to continue.")
                             .arg(years),
                         core::Icon::Critical);
            break;
        case Beyond::Departures:
            prompts.tell(QObject::tr("These dates would make %1 departures, but at most %2 can be made at a time. "
                                     "Please set an earlier end date, fewer days or more weeks between them to "
                                     "continue.")
                             .arg(regional.number(refusal->count), most),
                         core::Icon::Critical);
            break;
        case Beyond::LastDay:
            prompts.tell(QObject::tr("The last departure would return after %1. Please set an earlier end date or a "
                                     "shorter duration to continue.")
                             .arg(regional.shortDate(kLastStoredDay)),
                         core::Icon::Critical);
            focus = &duration;
            break;
    }
    focus->setFocus();
    return std::nullopt;
}

}  // namespace tours
