#pragma once
// The departures of a weekly recurrence, and the values that the add-tour record hands to them.

#include "tours/add_tour_record.h"
#include "platform/database.h"
#include "store/departures.h"
#include "store/tours.h"

#include <vector>

namespace tours {

// The largest interval in weeks whose step of days stays within the range that the interval is
// kept in.
inline constexpr qint64 kMaxRecurEvery = 4681;

struct Span {
    QDateTime from;
    QDateTime to;
};

// The departures of a weekly recurrence, in date order. The weeks are seven-day windows from the
// start day; every `recurEvery` weeks (below 1: every week) a window adds a departure on each
// flagged weekday, and the start day always has one. A departure may start on the end day.
// Each lasts `duration` days counted inclusively (below 1: it returns on its own day) and keeps
// the start's time of day, as wall-clock time that no change of daylight saving moves.
std::vector<Span> weeklyDepartures(const store::Recurrence& recurrence);

// The recurrence held in the add-tour record.
store::Recurrence recordRecurrence(const AddTourRecord& record);
void setRecordRecurrence(AddTourRecord& record, const store::Recurrence& recurrence);

// Appends the departures of the record's recurrence for the record's tour, with its notes,
// limits, charge basis and price, each marked as generated. The caller holds the transaction.
void CreateManyTourInstances(platform::Database& db, const AddTourRecord& record);

}  // namespace tours
