#pragma once
// Tours: their capacity, price, charge basis, tax rate, notes and stored weekly recurrence.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace store {

struct TourName {
    core::Id id = 0;
    QString name;
};

// Every tour in the order of its id.
std::vector<TourName> tourNames(platform::Database& db);
qint64 tourCount(platform::Database& db);

struct TourListed {
    core::Id id = 0;
    QString name;
    QString notes;  // empty for none
};

// Every tour by name, with its notes.
std::vector<TourListed> listedTours(platform::Database& db);

// What a tour hands on to its departures.
struct TourValues {
    QString name;
    qint64 minPeople = 0;
    qint64 maxPeople = 0;
    QString notes;
    QString chargeForEach;
    core::Money unitPrice;
    core::Id taxRateId = 1;
};

struct TourRecord {
    core::Id id = 0;
    TourValues values;
    core::Id commissionId = 1;
    // None when the tour's tax rate no longer exists.
    std::optional<core::Id> taxRateFound;
};

std::optional<TourRecord> tour(platform::Database& db, core::Id id);

// A weekly recurrence as a tour keeps it. Weekdays run from Monday (0) to Sunday (6).
struct Recurrence {
    QDateTime start;
    QDateTime end;
    qint64 duration = 1;
    qint64 recurEvery = 1;
    std::array<bool, 7> weekdays{};
};

// Appends a tour with no commission account; with a recurrence it is marked as recurring and
// keeps it, otherwise the recurrence columns keep their defaults.
core::Id addTour(platform::Database& db, const TourValues& values, const std::optional<Recurrence>& recurrence);

// Writes the tour and hands its capacity, price, charge basis and notes to every one of its
// departures, in two statements. The caller holds the transaction.
void updateTour(platform::Database& db, core::Id id, const TourValues& values);

void deleteTour(platform::Database& db, core::Id id);
qint64 departureCount(platform::Database& db, core::Id tour);

// The stored recurrence; none when the tour has none (or does not exist).
std::optional<Recurrence> tourRecurrence(platform::Database& db, core::Id id);
void storeRecurrence(platform::Database& db, core::Id id, const Recurrence& recurrence);

std::optional<QString> tourNotes(platform::Database& db, core::Id id);
void setTourNotes(platform::Database& db, core::Id id, const QString& notes);

}  // namespace store
