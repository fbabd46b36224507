// The exports and the finance summary on each ledger, each beside SQLite's own reading of the same
// rows: every booked departure with its booking, customer and custom-field choice, each table read
// in the order it is stored; and every invoice line of an existing booking with the commissions.

#include "run.h"
#include "sqlite_alone.h"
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

void ExportReservationsSqliteAlone(benchmark::State& state) {
    bench::sqliteAlone(state, {"SELECT BookingID, TourInstanceID FROM BookingTourInstance",
                               "SELECT ID, FromDate, ToDate FROM TourInstance",
                               "SELECT ID, CustomerID, BookingUDFID, Notes, NoAdults, PaymentMethod, CreditCardNo, "
                               "CreditCardExpiry, CreditCardType FROM Booking",
                               "SELECT ID, FirstName, LastName, Address1, Address2, City, State, PostCode, Country, "
                               "Phone, Email, SubmittedDate, BusinessName FROM Customer",
                               "SELECT ID, Name FROM BookingUDF"});
}

void FinanceSummary(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    for (auto _ : state) benchmark::DoNotOptimize(store::financeFigures(run.ctx.db()));
}

// The lines of existing bookings, the items and the commission accounts with their sums, as the
// summary reads them.
void FinanceSummarySqliteAlone(benchmark::State& state) {
    bench::sqliteAlone(state, {"SELECT l.ItemID, l.Amount, l.Quantity, l.TaxRateName, l.TaxRatePercentage "
                               "FROM InvoiceLine l JOIN Booking b ON b.ID = l.BookingID",
                               "SELECT ID, Name FROM Item",
                               "SELECT CommissionID, SUM(CommissionAmount) FROM Booking GROUP BY CommissionID",
                               "SELECT CommissionID, SUM(Amount) FROM CommissionPayment GROUP BY CommissionID",
                               "SELECT ID, Name FROM Commission"});
}

BENCHMARK(ExportReservations)->Apply(bench::wholeLedger);
BENCHMARK(ExportReservationsSqliteAlone)->Apply(bench::wholeLedger);
BENCHMARK(FinanceSummary)->Apply(bench::wholeLedger);
BENCHMARK(FinanceSummarySqliteAlone)->Apply(bench::wholeLedger);

}  // namespace
