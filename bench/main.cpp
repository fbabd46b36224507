// Times the work of the program on a one-year and a ten-year ledger in one run.
//
//     pellor_bench FOLDER            makes the two ledgers in FOLDER (once) and times both
//     pellor_bench FOLDER --thirty   makes the thirty-year ledger too (once), for the whole-ledger reads
//     pellor_bench --memory LEDGER   loads the main window on LEDGER, shows the reports view and
//                                    exports every reservation, and prints the peak memory after each,
//                                    in kilobytes; a question or message ends it with status 3
//     pellor_bench --export LEDGER FILE  writes every reservation of LEDGER to FILE, to compare the
//                                    files of two builds

#include "ledger.h"
#include "run.h"
#include "core/context.h"
#include "errors/report.h"
#include "reports/exports.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "widgets/message_box.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString gFolder;

}  // namespace

namespace bench {
QString ledgerFile(int years) {
    return QDir(gFolder).filePath(QStringLiteral("%1y/db.sqlite").arg(years));
}
}  // namespace bench

namespace {

using bench::ledgerFile;
using bench::Run;
using bench::kLastDay;

// The load as the user waits for it, up to the day's arrivals listed. The window's end, which
// waits for the reading of every page that goes on aside, is not timed.
void MainWindowLoad(benchmark::State& state) {
    const QString ledger = ledgerFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto run = std::make_unique<Run>(ledger);
        auto main = std::make_unique<shell::MainWindow>(run->ui);
        main->load();
        benchmark::DoNotOptimize(main->arrivals->gArrivals->rows());
        state.PauseTiming();
        main.reset();
        run.reset();
        state.ResumeTiming();
    }
}

void ShowArrivals(benchmark::State& state) {
    Run run(ledgerFile(static_cast<int>(state.range(0))));
    shell::MainWindow main(run.ui);
    main.load();
    for (auto _ : state) {
        main.ShowArrivals();
        benchmark::DoNotOptimize(main.arrivals->gArrivals->rows());
    }
}

BENCHMARK(MainWindowLoad)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowArrivals)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    Q_INIT_RESOURCE(icons);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's application, with its style, as the program's start makes it.
    shell::Application app(argc, argv);
    errors::setErrorPresenter([](const QString& title, const QString& text) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(title), qPrintable(text));
    });
    if (argc >= 3 && QByteArray(argv[1]) == "--memory") {
        Run run(QString::fromLocal8Bit(argv[2]), bench::Questions::EndTheRun);
        const auto peak = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_maxrss;
        };
        shell::MainWindow main(run.ui);
        main.load();
        // Shown, the window reads every page of the file aside, as at the program's start: the
        // peak is taken once that reading is over (0.3 s on a ten-year ledger).
        main.show();
        QEventLoop settle;
        QTimer::singleShot(1500, &settle, &QEventLoop::quit);
        settle.exec();
        std::printf("%ld", peak());
        main.mnuReports_Click();
        std::printf(" %ld", peak());
        QTemporaryDir out;
        if (reports::exportReservations(run.ctx, out.filePath(QStringLiteral("reservations.csv"))) !=
            reports::ExportOutcome::Written)
            return 3;
        std::printf(" %ld\n", peak());
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--export") {
        Run run(QString::fromLocal8Bit(argv[2]), bench::Questions::EndTheRun);
        run.ctx.setDatabase(platform::Database::open(QString::fromLocal8Bit(argv[2])));
        return reports::exportReservations(run.ctx, QString::fromLocal8Bit(argv[3])) == reports::ExportOutcome::Written
                   ? 0
                   : 3;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: pellor_bench FOLDER [benchmark options]\n");
        return 2;
    }
    gFolder = QString::fromLocal8Bit(argv[1]);
    bool thirty = false;
    for (int a = 2; a < argc; ++a)
        if (QByteArray(argv[a]) == "--thirty") {
            thirty = true;
            std::copy(argv + a + 1, argv + argc, argv + a);
            --argc;
            break;
        }
    std::vector<std::pair<int, bench::LedgerSize>> ledgers{{1, bench::oneYear()}, {10, bench::tenYears()}};
    if (thirty) ledgers.emplace_back(30, bench::thirtyYears());
    for (const auto& [years, size] : ledgers) {
        const QString file = ledgerFile(years);
        if (QFileInfo::exists(file)) continue;
        QDir().mkpath(QFileInfo(file).absolutePath());
        std::fprintf(stderr, "Making the %d-year ledger...\n", years);
        bench::makeLedger(file, QStringLiteral(PELLOR_SOURCE_DIR) + QStringLiteral("/data/schema.sql"), size, kLastDay);
    }
    int benchArgc = argc - 1;
    argv[1] = argv[0];
    benchmark::Initialize(&benchArgc, argv + 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
