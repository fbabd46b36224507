// The reports view on each ledger: opening it with every statistic and the default chart, each
// graph type, and, as the limit beside the whole-ledger statistics, SQLite alone stepping through
// the rows that they read.

#include "run.h"
#include "sqlite_alone.h"
#include "shell/main_window.h"
#include "store/reports.h"

#include <benchmark/benchmark.h>

namespace {

using bench::ledgerFile;
using bench::Run;

void ReportsOpen(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    for (auto _ : state) {
        main.mnuReports_Click();
        benchmark::DoNotOptimize(main.reportsView->figureLabels.size());
    }
}

void graph(benchmark::State& state, int type) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    main.reportsView->dtReport->setValue(bench::kLastDay.addDays(-3));
    main.reportsView->cboGraphType->select(type);
    for (auto _ : state) {
        main.reportsView->RefreshGraph(type);
        benchmark::DoNotOptimize(main.reportsView->c->points().size());
    }
}
void ReportsGraphMonth(benchmark::State& state) { graph(state, 0); }
void ReportsGraphYear(benchmark::State& state) { graph(state, 1); }
void ReportsGraphWeek(benchmark::State& state) { graph(state, 2); }
void ReportsGraphRevenue(benchmark::State& state) { graph(state, 3); }

// The whole-ledger statistics as the program reads them, and SQLite alone stepping the same rows.
void StatisticsDays(benchmark::State& state) {
    auto db = platform::Database::open(ledgerFile(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(store::bookedDays(*db).size());
}
// The same rows as the whole ledger's days: its bookings, departures with their stored starts, and
// links.
void StatisticsDaysSqliteAlone(benchmark::State& state) {
    bench::sqliteAlone(state, {"SELECT ID, NoAdults FROM Booking",
                               "SELECT ID, FromDate FROM TourInstance WHERE FromDate IS NOT NULL",
                               "SELECT BookingID, TourInstanceID FROM BookingTourInstance"});
}

BENCHMARK(ReportsOpen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportsGraphMonth)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportsGraphYear)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportsGraphWeek)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportsGraphRevenue)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(StatisticsDays)->Apply(bench::wholeLedger);
BENCHMARK(StatisticsDaysSqliteAlone)->Apply(bench::wholeLedger);

}  // namespace
