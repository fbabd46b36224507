// The customers view on each ledger: the whole customer file, the customers owing money, and a
// search of the find-customer dialog.

#include "run.h"
#include "sqlite_alone.h"
#include "customers/find_customer.h"
#include "shell/main_window.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using bench::ledgerFile;
using bench::Run;

// The memory the process holds now, in megabytes.
double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

void customersList(benchmark::State& state, int list) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    main.customersView->cboCustView->setCurrentIndex(list);
    main.customersView->InitCustomerHeader();
    const double before = residentMegabytes();
    for (auto _ : state) {
        main.mnuCustomersView_Click();
        benchmark::DoNotOptimize(main.customersView->gcust->rows());
    }
    state.counters["rows"] = main.customersView->gcust->rows();
    state.counters["MB"] = residentMegabytes() - before;
}

void CustomersAll(benchmark::State& state) { customersList(state, 0); }
void CustomersOwing(benchmark::State& state) { customersList(state, 1); }

void FindCustomer(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    run.ctx.setDatabase(platform::Database::open(ledgerFile(static_cast<int>(state.range(0)))));
    customers::BookingCommands none;
    customers::FindCustomer find(run.ui, none);
    find.contact.txtLastname->setText(QStringLiteral("Ngu"));
    find.contact.txtPhone->setText(QStringLiteral("555-0004"));
    for (auto _ : state) {
        find.RefreshCustomerScreen(0, 0);
        benchmark::DoNotOptimize(find.gcust->rows());
    }
    state.counters["rows"] = find.gcust->rows();
}

// The same rows as the three lists, read by SQLite alone.
void CustomersAllSqliteAlone(benchmark::State& state) {
    bench::sqliteAlone(state, {"SELECT ID, FirstName, LastName FROM Customer"});
}
void CustomersOwingSqliteAlone(benchmark::State& state) {
    bench::sqliteAlone(state, {"SELECT ID, CustomerID, Tip, AmountPayed FROM Booking WHERE CustomerID <> 0 ORDER BY ID",
                               "SELECT BookingID, Quantity, Amount, TaxRatePercentage FROM InvoiceLine",
                               "SELECT ID, FirstName, LastName FROM Customer"});
}
// The search compares only the two boxes filled in, as the program's does.
void FindCustomerSqliteAlone(benchmark::State& state) {
    bench::sqliteAlone(state, {"SELECT ID, FirstName, LastName FROM Customer WHERE LastName LIKE '%Ngu%' ESCAPE '\\' "
                               "OR Phone LIKE '%555-0004%' ESCAPE '\\'"});
}

BENCHMARK(CustomersAll)->Apply(bench::wholeLedger);
BENCHMARK(CustomersAllSqliteAlone)->Apply(bench::wholeLedger);
BENCHMARK(CustomersOwingSqliteAlone)->Apply(bench::wholeLedger);
BENCHMARK(FindCustomerSqliteAlone)->Apply(bench::wholeLedger);
BENCHMARK(CustomersOwing)->Apply(bench::wholeLedger);
BENCHMARK(FindCustomer)->Apply(bench::wholeLedger);

}  // namespace
