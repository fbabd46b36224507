#include "store/tours.h"

namespace store {

qint64 tourCount(platform::Database& db) { return db.value("SELECT COUNT(*) FROM Tour")->toInteger(); }

std::vector<TourName> tourNames(platform::Database& db) {
    std::vector<TourName> tours;
    db.each("SELECT ID, Name FROM Tour ORDER BY ID", {},
            [&tours](const platform::Row& r) { tours.push_back({r.integer(0), r.text(1)}); });
    return tours;
}

std::vector<TourListed> listedTours(platform::Database& db) {
    std::vector<TourListed> tours;
    db.each("SELECT ID, Name, Notes FROM Tour ORDER BY Name, ID", {},
            [&tours](const platform::Row& r) { tours.push_back({r.integer(0), r.text(1), r.text(2)}); });
    return tours;
}

std::optional<TourRecord> tour(platform::Database& db, core::Id id) {
    std::optional<TourRecord> found;
    db.each("SELECT t.ID, t.Name, t.MinPeople, t.MaxPeople, t.Notes, t.ChargeForEach, t.UnitPrice, t.TaxRateID, "
            "t.CommissionID, r.ID FROM Tour t LEFT JOIN TaxRate r ON r.ID = t.TaxRateID WHERE t.ID = ?",
            {id}, [&found](const platform::Row& r) {
                TourRecord t;
                t.id = r.integer(0);
                t.values = {r.text(1), r.integer(2), r.integer(3), r.text(4), r.text(5),
                            core::Money::fromUnits(r.integer(6)), r.integer(7)};
                t.commissionId = r.integer(8);
                if (!r.isNull(9)) t.taxRateFound = r.integer(9);
                found = t;
            });
    return found;
}

core::Id addTour(platform::Database& db, const TourValues& v, const std::optional<Recurrence>& rec) {
    if (!rec) {
        db.run("INSERT INTO Tour (Name, MinPeople, MaxPeople, Notes, ChargeForEach, UnitPrice, TaxRateID, "
               "IsRecurrance, CommissionID) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 1)",
               {v.name, v.minPeople, v.maxPeople, v.notes, v.chargeForEach, v.unitPrice, v.taxRateId});
        return db.lastInsertId();
    }
    const auto& d = rec->weekdays;
    db.run("INSERT INTO Tour (Name, MinPeople, MaxPeople, Notes, ChargeForEach, UnitPrice, TaxRateID, IsRecurrance, "
           "R_StartDate, R_Duration, R_EndDate, R_Pattern, R_RecurEvery, R_Monday, R_Tuesday, R_Wednesday, "
           "R_Thursday, R_Friday, R_Saturday, R_Sunday, CommissionID) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, 'Week', ?, ?, ?, ?, ?, ?, ?, ?, 1)",
           {v.name, v.minPeople, v.maxPeople, v.notes, v.chargeForEach, v.unitPrice, v.taxRateId, rec->start,
            rec->duration, rec->end, rec->recurEvery, d[0], d[1], d[2], d[3], d[4], d[5], d[6]});
    return db.lastInsertId();
}

void updateTour(platform::Database& db, core::Id id, const TourValues& v) {
    db.run("UPDATE Tour SET Name = ?, MinPeople = ?, MaxPeople = ?, UnitPrice = ?, Notes = ?, ChargeForEach = ?, "
           "TaxRateID = ? WHERE ID = ?",
           {v.name, v.minPeople, v.maxPeople, v.unitPrice, v.notes, v.chargeForEach, v.taxRateId, id});
    // A departure that carries the values already is left as it is: renaming a tour writes none of
    // its departures, and a change rewrites only the table pages that hold one to change.
    db.run("UPDATE TourInstance SET MinPeople = ?1, MaxPeople = ?2, UnitPrice = ?3, Notes = ?4, ChargeForEach = ?5 "
           "WHERE TourID = ?6 AND (MinPeople IS NOT ?1 OR MaxPeople IS NOT ?2 OR UnitPrice IS NOT ?3 OR "
           "Notes IS NOT ?4 OR ChargeForEach IS NOT ?5)",
           {v.minPeople, v.maxPeople, v.unitPrice, v.notes, v.chargeForEach, id});
}

void deleteTour(platform::Database& db, core::Id id) { db.run("DELETE FROM Tour WHERE ID = ?", {id}); }

qint64 departureCount(platform::Database& db, core::Id tour) {
    return db.value("SELECT COUNT(*) FROM TourInstance WHERE TourID = ?", {tour})->toInteger();
}

std::optional<Recurrence> tourRecurrence(platform::Database& db, core::Id id) {
    std::optional<Recurrence> found;
    db.each("SELECT IsRecurrance, R_StartDate, R_EndDate, R_RecurEvery, R_Duration, R_Monday, R_Tuesday, "
            "R_Wednesday, R_Thursday, R_Friday, R_Saturday, R_Sunday FROM Tour WHERE ID = ?",
            {id}, [&found](const platform::Row& r) {
                if (r.integer(0) == 0) return;
                Recurrence rec;
                rec.start = r.dateTime(1);
                rec.end = r.dateTime(2);
                rec.recurEvery = r.integer(3);
                rec.duration = r.integer(4);
                for (int d = 0; d < 7; ++d) rec.weekdays[static_cast<size_t>(d)] = r.integer(5 + d) != 0;
                found = rec;
            });
    return found;
}

void storeRecurrence(platform::Database& db, core::Id id, const Recurrence& rec) {
    const auto& d = rec.weekdays;
    db.run("UPDATE Tour SET IsRecurrance = 1, R_Pattern = 'Week', R_RecurEvery = ?, R_Duration = ?, "
           "R_StartDate = ?, R_EndDate = ?, R_Monday = ?, R_Tuesday = ?, R_Wednesday = ?, R_Thursday = ?, "
           "R_Friday = ?, R_Saturday = ?, R_Sunday = ? WHERE ID = ?",
           {rec.recurEvery, rec.duration, rec.start, rec.end, d[0], d[1], d[2], d[3], d[4], d[5], d[6], id});
}

std::optional<QString> tourNotes(platform::Database& db, core::Id id) {
    std::optional<QString> notes;
    db.each("SELECT Notes FROM Tour WHERE ID = ?", {id}, [&notes](const platform::Row& r) { notes = r.text(0); });
    return notes;
}

void setTourNotes(platform::Database& db, core::Id id, const QString& notes) {
    db.run("UPDATE Tour SET Notes = ? WHERE ID = ?", {notes, id});
}

}  // namespace store
