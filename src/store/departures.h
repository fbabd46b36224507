#pragma once
// Departures: the dated runs of a tour, their bookings when one is removed, and the departures
// that the calendar paints.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace store {

struct NewDeparture {
    QDateTime from;
    QDateTime to;
    core::Id tourId = 0;
    QString notes;
    qint64 maxPeople = 0;
    qint64 minPeople = 0;
    bool isMany = false;
    QString chargeForEach;
    core::Money unitPrice;
    core::Id commissionId = 1;  // the row that stands for no commission account
};

// Appends one departure with no discount, the default booking choice and no commission amount,
// and gives its id. Runs one prepared statement, so many calls inside one transaction are cheap.
core::Id addDeparture(platform::Database& db, const NewDeparture& departure);

struct DepartureListed {
    core::Id id = 0;
    bool isMany = false;
    QDateTime from;
    QDateTime to;
    qint64 maxPeople = 0;
    qint64 minPeople = 0;
    QString notes;
};

// A tour's departures, the latest first; of two on one day the later return first.
std::vector<DepartureListed> departuresOf(platform::Database& db, core::Id tour);

struct DepartureDates {
    QDateTime from;
    QDateTime to;
};
std::optional<DepartureDates> departureDates(platform::Database& db, core::Id id);
void moveDeparture(platform::Database& db, core::Id id, const QDate& from, const QDate& to);

// Removes a departure with every booking on it, those bookings' invoice lines and every link of
// those bookings, in one transaction, and gives the bookings removed. Customers stay.
std::vector<core::Id> removeDeparture(platform::Database& db, core::Id id);

// Ids as the JSON array that a statement's `json_each(?)` reads.
QString idArray(const std::vector<core::Id>& ids);

// Whether the tour has a departure running on `day` (from its first to its last day).
bool runsOn(platform::Database& db, core::Id tour, const QDate& day);

struct CalendarDeparture {
    core::Id id = 0;
    QDate from;
    QDate to;
    core::Id tourId = 0;
    QString name;
    qint64 maxPeople = 0;
    qint64 bookings = 0;  // links to bookings
    qint64 adults = 0;    // adults of those bookings; children take no seat
};

// The departures of `tours` that run on a day from `first` to `last`, ordered by departure and
// then return, with their bookings counted in the same pass. One query.
std::vector<CalendarDeparture> calendarDepartures(platform::Database& db, const std::vector<core::Id>& tours,
                                                  const QDate& first, const QDate& last);

}  // namespace store
