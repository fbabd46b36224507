#pragma once
// The departures of a weekly recurrence, and the values that the add-tour record hands to them.

#include "tours/add_tour_record.h"
#include "platform/database.h"
#include "store/departures.h"
#include "store/tours.h"

#include <functional>
#include <optional>
#include <vector>

namespace tours {

// The largest interval in weeks whose step of days stays within the range that the interval is
// kept in.
inline constexpr qint64 kMaxRecurEvery = 4681;

struct Span {
    QDateTime from;
    QDateTime to;
};

// Walks the departures of a weekly recurrence in date order. The weeks are seven-day windows from
// the start day; every `recurEvery` weeks (below 1: every week) a window adds a departure on each
// flagged weekday, and the start day always has one. A departure may start on the end day.
// Each lasts `duration` days counted inclusively (below 1: it returns on its own day) and keeps
// the start's time of day, as wall-clock time that no change of daylight saving moves.
class WeeklyWalk {
public:
    explicit WeeklyWalk(const store::Recurrence& recurrence);
    // The next departure; false once the walk has passed the end day.
    bool next(Span& span);

    // The day walked, the first day of its seven-day window, its place in the window (1 to 7)
    // and its return: those of the departure that `next` gave last.
    QDateTime sToday;
    QDateTime sTemp;
    qint64 day = 1;
    QDateTime Duration;

private:
    store::Recurrence r_;
    qint64 step_;
    qint64 length_;
    bool started_ = false;
};

// The departures of a weekly recurrence, in date order.
std::vector<Span> weeklyDepartures(const store::Recurrence& recurrence);
// How many departures the recurrence makes; it walks every day of the span.
qint64 departureCount(const store::Recurrence& recurrence);

// The bounds of one generation: its end day at most this many years after its start day, and
// at most this many departures made. Within them a generation is one short transaction on a
// local disk; ten years of a daily tour are made in two goes.
inline constexpr int kMaxGenerationYears = 20;
inline constexpr qint64 kMaxGeneratedDepartures = 5000;
// The last day that a stored date can hold.
inline const QDate kLastStoredDay{9999, 12, 31};

// Why a recurrence may not be generated, with the bound it passes.
enum class Beyond { Years, Departures, LastDay };
struct Refusal {
    Beyond beyond;
    qint64 count = 0;  // the departures it would make, for `Departures`
};
std::optional<Refusal> generationRefusal(const store::Recurrence& recurrence);

// Told how many departures have been made so far; false stops the generation.
using Advance = std::function<bool(qint64 made)>;

// The recurrence held in the add-tour record.
store::Recurrence recordRecurrence(const AddTourRecord& record);
void setRecordRecurrence(AddTourRecord& record, const store::Recurrence& recurrence);

// Appends one departure and gives its id.
core::Id AddTourInstance(platform::Database& db, const store::NewDeparture& departure);

// Appends the departures of the record's recurrence for the record's tour, with its notes,
// limits, charge basis and price, each marked as generated. The caller holds the transaction and
// commits it only when the generation was not stopped: false when `advance` stopped it.
bool CreateManyTourInstances(platform::Database& db, const AddTourRecord& record, const Advance& advance = {});

}  // namespace tours
