// The booking's work on the two ledgers: step 0's list of a month, the payment step's refresh,
// the totals from the database and the customer search over every customer.

#include "booking/booking_view.h"
#include "booking/customer_search_dialog.h"
#include "charges/booking_totals.h"
#include "run.h"
#include "shell/main_window.h"
#include "store/bookings.h"

#include <benchmark/benchmark.h>

namespace {

using bench::ledgerFile;
using bench::Run;

// A booking with invoice lines, from the middle of the ledger.
core::Id someBooking(platform::Database& db) {
    return db.value("SELECT BookingID FROM InvoiceLine WHERE ID = (SELECT MAX(ID) / 2 FROM InvoiceLine)")->toInteger();
}

void StepZeroMonthList(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    auto& db = run.ctx.db();
    const core::Id booking = someBooking(db);
    for (auto _ : state) {
        const auto rows = store::departuresStartingIn(db, bench::kLastDay.addDays(-31), bench::kLastDay, booking);
        benchmark::DoNotOptimize(rows.size());
    }
}

void PaymentRefresh(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    main.bookingView->DoEditBooking(someBooking(run.ctx.db()));
    for (auto _ : state) {
        main.bookingView->paymentStep->RefreshNewInvoiceItemsList(1, 0);
        benchmark::DoNotOptimize(main.bookingView->gNewInvoice->rows());
    }
}

void CalcTotal(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    const core::Id booking = someBooking(run.ctx.db());
    for (auto _ : state) benchmark::DoNotOptimize(charges::CalcTotal(run.ctx, booking).totalPayable);
}

void CustomerSearchAll(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    booking::CustomerSearchDialog dialog(run.ui, &main);
    dialog.show();
    for (auto _ : state) {
        dialog.RefreshCustomerScreen(1, 0);
        dialog.gcust->viewport()->repaint();
        benchmark::DoNotOptimize(dialog.gcust->rows());
    }
}

BENCHMARK(StepZeroMonthList)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(PaymentRefresh)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CalcTotal)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerSearchAll)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
