#pragma once
// The numbers typed into the tour screens: read in the regional form and range-checked before
// anything is stored.

#include "core/context.h"
#include "core/prompts.h"
#include "core/regional.h"
#include "widgets/date_picker.h"
#include "widgets/selection.h"
#include "widgets/typed_boxes.h"

#include <QLineEdit>

#include <optional>

namespace tours {

using widgets::roundedWhole;

struct WholeRange {
    qint64 low;
    qint64 high;
    QString what;  // "number of people", as the refusal names it
    QString unit;  // "a number", "a number of weeks"
};

inline constexpr qint64 kMaxCount = 32767;

// Reads a count from its box. A box that holds no number is set to "0" and read as 0; a number
// outside the range is refused with a message, the focus goes to the box and none is given.
std::optional<qint64> readCount(const core::Regional& regional, core::Prompter& prompts, QLineEdit& box,
                                const WholeRange& range);

WholeRange peopleRange();
WholeRange recurRange();
WholeRange durationRange();

// The days of one departure, read and checked: a return before the departure is refused with its
// message, the focus goes to the departure and none is given. A return on the departure day passes.
struct DepartureDays {
    QDate departure;
    QDate back;
};
std::optional<DepartureDays> readDepartureDays(core::Prompter& prompts, widgets::DatePicker& departure,
                                               widgets::DatePicker& back);

// The boxes of a weekly recurrence, read and checked: the last day after the first, then the
// interval and the length. The first refusal's message is shown and none is given.
struct RecurrenceEntry {
    QDate start;
    QDate end;
    qint64 recurEvery;
    qint64 duration;
};
std::optional<RecurrenceEntry> readRecurrence(const core::Regional& regional, core::Prompter& prompts,
                                              widgets::DatePicker& start, widgets::DatePicker& end, QLineEdit& recur,
                                              QLineEdit& duration);

// The charge bases, in the order the boxes list them.
QStringList chargeBases();
void fillChargeBases(widgets::ComboBox& box);

// "None" (id 1), with the wizard's "Add Tax..." (id -1) after it, then every other rate by name,
// shown as its name, a blank, its percentage and "%".
void fillTaxRates(widgets::ComboBox& box, core::Context& ctx, bool withAddTax);

}  // namespace tours
