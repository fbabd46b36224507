#include "tours/recurrence.h"

#include "errors/trap.h"

#include <algorithm>

namespace tours {

namespace {
QDateTime wallClock(const QDate& day, const QTime& time) { return QDateTime(day, time, Qt::UTC); }
}  // namespace

WeeklyWalk::WeeklyWalk(const store::Recurrence& r)
    : r_(r),
      step_(7 * std::clamp<qint64>(r.recurEvery, 1, kMaxRecurEvery)),
      length_(std::max<qint64>(r.duration - 1, 0)) {
    sToday = wallClock(r.start.date(), r.start.time());
    sTemp = sToday;
}

bool WeeklyWalk::next(Span& span) {
    const QDate first = r_.start.date();
    const QDate last = r_.end.date();
    if (!first.isValid() || !last.isValid()) return false;
    const QTime time = r_.start.time();
    for (;;) {
        // The day that gave the last departure is left only now, so that its values stay
        // readable while that departure is stored.
        if (started_) {
            sToday = sToday.addDays(1);
            ++day;
        }
        started_ = true;
        if (day > 7 || sToday.date() > last) {
            sToday = sTemp.addDays(step_);
            sTemp = sToday;
            day = 1;
        }
        const QDate d = sToday.date();
        if (d > last) {
            started_ = false;
            return false;
        }
        // dayOfWeek: 1 Monday .. 7 Sunday, whatever the first day of the user's week.
        if (d == first || r_.weekdays[static_cast<size_t>(d.dayOfWeek() - 1)]) {
            Duration = wallClock(d.addDays(length_), time);
            span = {sToday, Duration};
            return true;
        }
    }
}

std::vector<Span> weeklyDepartures(const store::Recurrence& r) {
    std::vector<Span> spans;
    WeeklyWalk walk(r);
    for (Span span; walk.next(span);) spans.push_back(span);
    return spans;
}

qint64 departureCount(const store::Recurrence& r) {
    qint64 count = 0;
    WeeklyWalk walk(r);
    for (Span span; walk.next(span);) ++count;
    return count;
}

std::optional<Refusal> generationRefusal(const store::Recurrence& r) {
    const QDate first = r.start.date();
    const QDate last = r.end.date();
    if (last > first.addYears(kMaxGenerationYears)) return Refusal{Beyond::Years};
    // Within the years a walk is a few thousand days.
    const qint64 count = departureCount(r);
    if (count > kMaxGeneratedDepartures) return Refusal{Beyond::Departures, count};
    // The latest return is that of a departure on the end day.
    if (last.addDays(std::max<qint64>(r.duration - 1, 0)) > kLastStoredDay) return Refusal{Beyond::LastDay};
    return std::nullopt;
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

core::Id AddTourInstance(platform::Database& db, const store::NewDeparture& d) {
    const QDateTime& dtDeparture = d.from;
    const QDateTime& dtReturn = d.to;
    const core::Id& TourID = d.tourId;
    const QString& Notes = d.notes;
    const qint64& MaxPeople = d.maxPeople;
    const qint64& MinPeople = d.minPeople;
    const bool& IsMany = d.isMany;
    const QString& ChargeForEach = d.chargeForEach;
    const core::Money& UnitPrice = d.unitPrice;
    const errors::Trap trap{
        "frmMain", NAMED(dtDeparture, dtReturn, TourID, Notes, MaxPeople, MinPeople, IsMany, ChargeForEach, UnitPrice)};
    return store::addDeparture(db, d);
}

bool CreateManyTourInstances(platform::Database& db, const AddTourRecord& s, const Advance& advance) {
    const errors::Trap trap{"frmMain", {}, "CreateManyTourInstances"};
    const QDateTime ValidFromDate = s.WizAdd_Many_Start;
    const QDateTime ValidToDate = s.WizAdd_Many_End;
    WeeklyWalk walk(recordRecurrence(s));
    const QDateTime& sToday = walk.sToday;
    const QDateTime& sTemp = walk.sTemp;
    const qint64& day = walk.day;
    const QDateTime& Duration = walk.Duration;
    trap.locals(NAMED(ValidFromDate, ValidToDate, sToday, sTemp, day, Duration));
    store::NewDeparture d;
    d.tourId = s.WizAdd_TourID;
    d.notes = s.WizAdd_Notes;
    d.maxPeople = s.WizAdd_MaxPeople;
    d.minPeople = s.WizAdd_MinPeople;
    d.isMany = true;
    d.chargeForEach = s.WizAdd_ChargePer;
    d.unitPrice = s.WizAdd_UnitPrice;
    qint64 made = 0;
    for (Span span; walk.next(span);) {
        d.from = span.from;
        d.to = span.to;
        AddTourInstance(db, d);
        if (advance && !advance(++made)) return false;
    }
    return true;
}

}  // namespace tours
