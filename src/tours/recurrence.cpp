#include "tours/recurrence.h"

#include "errors/trap.h"

#include <algorithm>

namespace tours {

namespace {
QDateTime wallClock(const QDate& day, const QTime& time) { return QDateTime(day, time, Qt::UTC); }
}  // namespace

std::vector<Span> weeklyDepartures(const store::Recurrence& r) {
    std::vector<Span> spans;
    const QDate first = r.start.date();
    const QDate last = r.end.date();
    const QTime time = r.start.time();
    if (!first.isValid() || !last.isValid()) return spans;
    const qint64 step = 7 * std::clamp<qint64>(r.recurEvery, 1, kMaxRecurEvery);
    const qint64 length = std::max<qint64>(r.duration - 1, 0);
    for (QDate window = first; window <= last; window = window.addDays(step)) {
        for (int day = 0; day < 7; ++day) {
            const QDate d = window.addDays(day);
            if (d > last) break;
            // dayOfWeek: 1 Monday .. 7 Sunday, whatever the first day of the user's week.
            if (d == first || r.weekdays[static_cast<size_t>(d.dayOfWeek() - 1)])
                spans.push_back({wallClock(d, time), wallClock(d.addDays(length), time)});
        }
    }
    return spans;
}

store::Recurrence recordRecurrence(const AddTourRecord& s) {
    return {s.WizAdd_Many_Start,
            s.WizAdd_Many_End,
            s.WizAdd_Many_Duration,
            s.WizAdd_Many_Recur,
            {s.WizAdd_Many_Monday, s.WizAdd_Many_Tuesday, s.WizAdd_Many_Wednesday, s.WizAdd_Many_Thursday,
             s.WizAdd_Many_Friday, s.WizAdd_Many_Saturday, s.WizAdd_Many_Sunday}};
}

void setRecordRecurrence(AddTourRecord& s, const store::Recurrence& r) {
    s.WizAdd_Many_Start = r.start;
    s.WizAdd_Many_End = r.end;
    s.WizAdd_Many_Duration = r.duration;
    s.WizAdd_Many_Recur = r.recurEvery;
    s.WizAdd_Many_Monday = r.weekdays[0];
    s.WizAdd_Many_Tuesday = r.weekdays[1];
    s.WizAdd_Many_Wednesday = r.weekdays[2];
    s.WizAdd_Many_Thursday = r.weekdays[3];
    s.WizAdd_Many_Friday = r.weekdays[4];
    s.WizAdd_Many_Saturday = r.weekdays[5];
    s.WizAdd_Many_Sunday = r.weekdays[6];
}

void CreateManyTourInstances(platform::Database& db, const AddTourRecord& s) {
    const QDateTime ValidFromDate = s.WizAdd_Many_Start;
    const QDateTime ValidToDate = s.WizAdd_Many_End;
    const errors::Trap trap{"frmMain", {}, "CreateManyTourInstances"};
    trap.locals(NAMED(ValidFromDate, ValidToDate));
    store::NewDeparture d;
    d.tourId = s.WizAdd_TourID;
    d.notes = s.WizAdd_Notes;
    d.maxPeople = s.WizAdd_MaxPeople;
    d.minPeople = s.WizAdd_MinPeople;
    d.isMany = true;
    d.chargeForEach = s.WizAdd_ChargePer;
    d.unitPrice = s.WizAdd_UnitPrice;
    for (const Span& span : weeklyDepartures(recordRecurrence(s))) {
        d.from = span.from;
        d.to = span.to;
        store::addDeparture(db, d);
    }
}

}  // namespace tours
