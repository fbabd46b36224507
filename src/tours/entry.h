#pragma once
// The boxes of the tour screens and the checks their entries share: counts, prices, names and
// notes, a departure's two days and a weekly recurrence.

#include "core/context.h"
#include "store/tax_rates.h"
#include "tours/add_tour_record.h"
#include "core/prompts.h"
#include "core/regional.h"
#include "widgets/date_picker.h"
#include "widgets/notes_box.h"
#include "widgets/selection.h"
#include "widgets/text_columns.h"
#include "widgets/typed_boxes.h"

#include <QLineEdit>

#include <array>
#include <optional>

namespace tours {

// The most characters that a tour's or a tax rate's name holds, and a tour's notes.
inline constexpr int kNameLength = widgets::kTextLength;
inline constexpr int kNotesLength = widgets::kNotesLength;

// The bounds of a count and the words of its refusal.
struct WholeRange {
    qint64 low;
    qint64 high;
    QString what;  // "number of people", as the refusal names it
    QString unit;  // "a number", "a number of weeks"
};

inline constexpr qint64 kMaxCount = 32767;

WholeRange peopleRange();
WholeRange recurRange();
WholeRange durationRange();

// A box for a count: a number in the regional form, taken to the nearest whole number (an exact
// half to the even one). Text that holds no number is read as 0 and the box then shows "0"; a
// number beyond `range` is refused with a message that names the range.
widgets::WholeBox* countBox(const QString& name, const core::Regional& regional, const WholeRange& range);
// A box for a tour's unit price, with four decimals kept.
widgets::MoneyBox* priceBox(const QString& name, const core::Regional& regional);
// Reads a price box as `TypedBox::commit` does; an empty box is no price and is refused too.
bool commitPrice(widgets::MoneyBox& box, core::Prompter& prompts);


// The days of one departure, read and checked: a date that is no date, or a return before the
// departure, is refused with its message, the focus goes to the box and none is given. A return
// on the departure day passes.
struct DepartureDays {
    QDate departure;
    QDate back;
};
std::optional<DepartureDays> readDepartureDays(core::Prompter& prompts, widgets::DatePicker& departure,
                                               widgets::DatePicker& back);

// The boxes of a weekly recurrence, read and checked: the two dates, the last day after the
// first, then the interval and the length, and last the bounds of one generation (its years,
// its departures, the last day a date holds). The first refusal's message is shown and none is
// given.
struct RecurrenceEntry {
    QDate start;
    QDate end;
    qint64 recurEvery;
    qint64 duration;
};
std::optional<RecurrenceEntry> readRecurrence(core::Context& ctx, widgets::DatePicker& start, widgets::DatePicker& end,
                                              widgets::WholeBox& recur, widgets::WholeBox& duration,
                                              const std::array<bool, 7>& weekdays);

// Makes the departures of the record's recurrence in the caller's transaction, with a progress
// dialog of that caption over `parent` that shows where they take more than a second. False when
// the user cancelled: the caller then lets its transaction roll back.
bool makeDepartures(platform::Database& db, const AddTourRecord& record, const QString& caption, QWidget* parent);

// The charge bases, in the order the boxes list them.
QStringList chargeBases();
void fillChargeBases(widgets::ComboBox& box);

// "None" (id 1), with the wizard's "Add Tax..." (id -1) after it, then every other rate by name,
// shown as its name, a blank, its percentage and "%". A stored rate that is among `offered` shows
// the name and percentage given there: taxes entered and not yet stored.
void fillTaxRates(widgets::ComboBox& box, core::Context& ctx, bool withAddTax,
                  const std::vector<store::TaxRate>& offered = {});

}  // namespace tours
