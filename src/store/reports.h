#pragma once
// The reads of the reports view: booked departures grouped by day, the capacity of a day, the
// customer with most bookings, and the invoice lines of the bookings whose departures start in a
// range. A booked departure is a link whose booking and departure both exist; it is dated by the
// departure's start, and a day is the half-open range from its midnight to the next.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace store {

using core::Id;

struct BookedDay {
    QDate day;
    qint64 departures = 0;  // booked departures starting that day
    qint64 guests = 0;      // the sum of their bookings' guests; left 0 with bounds, whose reader is the chart
};
// The days from `first` up to but not including `end` that have booked departures, in day order.
// Without bounds, every day of the ledger, from one pass over each of the three tables; with
// bounds, one pass over the start's index.
std::vector<BookedDay> bookedDays(platform::Database& db, std::optional<QDate> first = {},
                                  std::optional<QDate> end = {});

// The sum of the capacities of the departures starting on `day`; none when no departure starts then.
std::optional<qint64> capacityOn(platform::Database& db, const QDate& day);

struct RecurringCustomer {
    Id id = 0;
    QString firstName;
    QString lastName;
};
// The stored customer with most bookings, at equal counts the lowest id; none without bookings.
std::optional<RecurringCustomer> mostRecurringCustomer(platform::Database& db);

qint64 bookingCount(platform::Database& db);

struct TourEntry {
    Id id = 0;
    QString name;
};
// Every tour in the order of its name.
std::vector<TourEntry> toursByName(platform::Database& db);

// A booking with a departure starting in a range, the earliest such start's day, and one of its
// invoice lines (none for a booking without lines).
struct RevenueLine {
    Id booking = 0;
    QDate firstDay;
    bool hasLine = false;
    qint64 quantity = 0;
    core::Money amount;  // the unit price
};
// Each booking with a departure starting from `first` up to but not including `end` (of `tour`
// alone when one is named), once, with each of its lines; a booking's lines follow one another.
void eachRevenueLine(platform::Database& db, const QDate& first, const QDate& end, std::optional<Id> tour,
                     const std::function<void(const RevenueLine&)>& perLine);

}  // namespace store
