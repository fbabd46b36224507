#pragma once
// The departures that run over one day, with the seats booked on each.

#include "core/module_state.h"
#include "platform/database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace store {

struct Arrival {
    core::Id id = 0;
    bool isMany = false;
    qint64 minPeople = 0;
    qint64 maxPeople = 0;
    QDateTime from;
    QDateTime to;
    core::Id tourId = 0;
    QString name;
    qint64 booked = 0;  // guests of the bookings linked to it; children take no seat
};

// Every departure that starts before the next day and ends on or after the start of `day`,
// newest first, ties broken by the later return. One query.
std::vector<Arrival> departuresOn(platform::Database& db, const QDate& day);

}  // namespace store
