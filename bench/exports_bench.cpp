// The exports and the finance summary on each ledger, each beside SQLite's own scan of the same
// rows: every booked departure with its booking, customer and custom-field choice, and every
// invoice line of an existing booking.

#include "run.h"
#include "reports/exports.h"
#include "store/exports.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using bench::ledgerFile;
using bench::Run;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Steps through a statement and touches every column, as the cheapest reader would.
qint64 scan(platform::Database& db, const char* sql) {
    platform::Statement s(db.handle().getHandle(), sql);
    qint64 bytes = 0;
    while (s.step()) {
        const int columns = sqlite3_column_count(s.handle());
        for (int c = 0; c < columns; ++c) {
            sqlite3_column_text(s.handle(), c);
            bytes += sqlite3_column_bytes(s.handle(), c);
        }
    }
    return bytes;
}

void ExportReservations(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("reservations.csv"));
    const double before = peakMegabytes();
    for (auto _ : state) benchmark::DoNotOptimize(reports::exportReservations(run.ctx, file));
    state.counters["rows"] = static_cast<double>(store::bookedDepartureCount(run.ctx.db()));
    state.counters["peakMB"] = peakMegabytes() - before;
}

void ReservationScan(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    for (auto _ : state)
        benchmark::DoNotOptimize(scan(
            run.ctx.db(),
            "SELECT t.FromDate, t.ToDate, b.Notes, b.NoAdults, b.PaymentMethod, b.CreditCardNo, b.CreditCardExpiry, "
            "b.CreditCardType, c.FirstName, c.LastName, c.Address1, c.Address2, c.City, c.State, c.PostCode, "
            "c.Country, c.Phone, c.Email, c.SubmittedDate, c.BusinessName, u.Name FROM BookingTourInstance bt "
            "JOIN Booking b ON b.ID = bt.BookingID JOIN TourInstance t ON t.ID = bt.TourInstanceID "
            "JOIN Customer c ON c.ID = b.CustomerID JOIN BookingUDF u ON u.ID = b.BookingUDFID"));
}

void FinanceSummary(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(store::financeFigures(run.ctx.db()));
}

void FinanceScan(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    for (auto _ : state)
        benchmark::DoNotOptimize(scan(run.ctx.db(),
                                      "SELECT l.ItemID, l.Amount, l.Quantity, l.TaxRateName, l.TaxRatePercentage "
                                      "FROM InvoiceLine l JOIN Booking b ON b.ID = l.BookingID"));
}

BENCHMARK(ExportReservations)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ReservationScan)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(FinanceSummary)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(FinanceScan)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
