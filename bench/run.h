#pragma once
// A run of the program on one ledger, made as main() makes it, for the benchmarks of every part.

#include "core/context.h"
#include "widgets/message_box.h"
#include "widgets/modal.h"
#include "widgets/ui.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace bench {

inline const QDate kLastDay(2026, 12, 29);

// The ledger of `years` (1 or 10) years, made before the benchmarks run.
QString ledgerFile(int years);

struct Run {
    explicit Run(const QString& ledger) : store(settingsDir.path()) {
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
    core::Context ctx{settings, state, clock, regional, open, paths, prompts};
    widgets::ExecModal modal;
    widgets::Ui ui{ctx, modal};
};

}  // namespace bench
