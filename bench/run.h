#pragma once
// A run of the program on one ledger, made as main() makes it, for the benchmarks of every part.

#include "core/context.h"
#include "widgets/message_box.h"
#include "widgets/modal.h"
#include "widgets/ui.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

inline const QDate kLastDay(2026, 12, 29);

// The ledger of `years` (1, 10 or 30) years, made before the benchmarks run.
QString ledgerFile(int years);

// The sizes a whole-ledger read is timed on: one, ten and thirty years. `scripts/bench` leaves
// the thirty years out unless asked for them, since that ledger takes long to make.
inline void wholeLedger(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);
}

// A prompter for a run that nobody watches: a question or message is printed and ends the run,
// since no measure taken after it would be the program's usual work.
struct EndingPrompter : core::Prompter {
    core::Answer ask(const QString& text, core::Buttons, core::Icon, const QString&) override {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::fflush(nullptr);
        std::_Exit(3);
    }
};

enum class Questions { Shown, EndTheRun };

struct Run {
    explicit Run(const QString& ledger, Questions questions = Questions::Shown)
        : store(settingsDir.path()),
          ctx{settings, state, clock, regional, open, paths,
              questions == Questions::Shown ? static_cast<core::Prompter&>(prompts) : ending} {
        paths.programFolder = QStringLiteral(PELLOR_SOURCE_DIR) + QStringLiteral("/data");
        paths.dataFolder = QFileInfo(ledger).absolutePath();
        paths.configFolder = settingsDir.path();
        paths.documentsFolder = settingsDir.filePath(QStringLiteral("documents"));
        settings.setText(QStringLiteral("DBPath"), paths.dataFolder + QLatin1Char('/'));
    }
    QTemporaryDir settingsDir;
    platform::Paths paths;
    platform::SettingsStore store;
    core::Settings settings{store, QStringLiteral("pellor")};
    core::Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    core::ModuleState state;
    platform::FixedClock clock{QDateTime(kLastDay, QTime(9, 0))};
    platform::RecordingOpenRequest open;
    widgets::MessageBoxPrompter prompts;
    EndingPrompter ending;
    core::Context ctx;
    widgets::ExecModal modal;
    widgets::Ui ui{ctx, modal};
};

}  // namespace bench
