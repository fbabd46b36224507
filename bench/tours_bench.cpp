// The tours' and the calendar's work on the ledgers: a year of daily departures generated for
// one tour, a calendar refill of one page, and a tour edited with all its departures.

#include "run.h"
#include "calendar/calendar_control.h"
#include "store/departures.h"
#include "store/tours.h"
#include "tours/recurrence.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using bench::kLastDay;
using bench::ledgerFile;
using bench::Run;

// A copy of the ledger, so that the writes of a benchmark leave the ledger as it was.
struct Copy {
    explicit Copy(int years) {
        file = dir.filePath(QStringLiteral("db.sqlite"));
        QFile::copy(ledgerFile(years), file);
    }
    QTemporaryDir dir;
    QString file;
};

// Daily departures of tour 1 from the ledger's last day on, for `days` days.
tours::AddTourRecord dailyDepartures(qint64 days) {
    tours::AddTourRecord s;
    s.WizAdd_TourID = 1;
    s.WizAdd_MaxPeople = 20;
    s.WizAdd_MinPeople = 2;
    s.WizAdd_ChargePer = QStringLiteral("Per Tour");
    s.WizAdd_UnitPrice = core::Money::fromWhole(45);
    const QDateTime start(kLastDay, QTime(9, 0));
    tours::setRecordRecurrence(s, {start, start.addDays(days - 1), 1, 1, {true, true, true, true, true, true, true}});
    return s;
}

void GenerateYearOfDepartures(benchmark::State& state) {
    Copy copy(static_cast<int>(state.range(0)));
    Run run(copy.file);
    run.ctx.setDatabase(platform::Database::open(copy.file));
    auto& db = run.ctx.db();
    const tours::AddTourRecord s = dailyDepartures(365);
    // Each run is rolled back, so that every run adds its year to the same ledger.
    for (auto _ : state) {
        platform::Transaction change(db);
        tours::CreateManyTourInstances(db, s);
    }
}

// The largest generation allowed, made and committed as the Tour Dates dialog makes it; the
// departures are removed again between runs, untimed.
void GenerateLargestAllowed(benchmark::State& state) {
    Copy copy(static_cast<int>(state.range(0)));
    Run run(copy.file);
    run.ctx.setDatabase(platform::Database::open(copy.file));
    auto& db = run.ctx.db();
    const tours::AddTourRecord s = dailyDepartures(tours::kMaxGeneratedDepartures);
    const QDateTime start = s.WizAdd_Many_Start;
    for (auto _ : state) {
        platform::Transaction change(db);
        tours::CreateManyTourInstances(db, s);
        change.commit();
        state.PauseTiming();
        platform::Transaction undo(db);
        db.run("DELETE FROM TourInstance WHERE TourID = 1 AND FromDate >= ?", {start});
        undo.commit();
        state.ResumeTiming();
    }
}

void CalendarRefresh(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    calendar::CalendarControl cal(run.ui);
    cal.resize(1400, 800);
    cal.show();
    (void)QTest::qWaitForWindowExposed(&cal);
    cal.Setup();
    cal.InitHeaders();
    for (auto _ : state) {
        cal.Refresh();
        benchmark::DoNotOptimize(cal.departureAt(1, 1));
    }
}

void EditTourWithItsDepartures(benchmark::State& state) {
    Copy copy(static_cast<int>(state.range(0)));
    Run run(copy.file);
    run.ctx.setDatabase(platform::Database::open(copy.file));
    auto& db = run.ctx.db();
    qint64 n = 0;
    for (auto _ : state) {
        platform::Transaction change(db);
        store::updateTour(db, 1, {QStringLiteral("Tour 01"), 2, 20 + (++n % 2), QStringLiteral("edited"),
                                  QStringLiteral("Per Person per Tour"), core::Money::fromWhole(46), 2});
        change.commit();
    }
    state.counters["departures"] = static_cast<double>(store::departureCount(db, 1));
}

BENCHMARK(GenerateYearOfDepartures)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateLargestAllowed)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CalendarRefresh)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(EditTourWithItsDepartures)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
