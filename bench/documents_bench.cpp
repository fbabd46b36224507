// The printed documents on the two ledgers, each to the written file: a booking's confirmation,
// and the manifest of a departure that sixty bookings share.

#include "documents/commands.h"
#include "platform/database.h"
#include "run.h"
#include "shell/main_window.h"

#include <benchmark/benchmark.h>

namespace {

using bench::ledgerFile;
using bench::Run;

void Confirmation(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    auto& db = run.ctx.db();
    const core::Id booking =
        db.value("SELECT BookingID FROM InvoiceLine WHERE ID = (SELECT MAX(ID) / 2 FROM InvoiceLine)")->toInteger();
    for (auto _ : state) documents::printConfirmation(run.ctx, booking);
}

void Manifest(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    auto& db = run.ctx.db();
    // Sixty bookings of the ledger's own customers on one departure, each with two lines; rolled
    // back when the benchmark ends, so the ledger stays as it was.
    platform::Transaction change{db};
    const core::Id departure = db.value("SELECT MAX(ID) / 2 FROM TourInstance")->toInteger();
    for (int i = 0; i < 60; ++i) {
        db.run("INSERT INTO Booking (CustomerID, NoAdults, Tip, AmountPayed) VALUES ((SELECT MAX(ID) / 3 + ? FROM Customer), 2, "
               "0, 100000)",
               {i});
        const core::Id b = db.lastInsertId();
        db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {b, departure});
        db.run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
               "VALUES (?, 1, 2, 'Tour', 450000, 'Sales Tax', 10), (?, 3, 1, 'Lunch', 125000, 'Sales Tax', 10)",
               {b, b});
    }
    for (auto _ : state) benchmark::DoNotOptimize(documents::printManifest(run.ctx, departure).file);
}

}  // namespace

BENCHMARK(Confirmation)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Manifest)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
