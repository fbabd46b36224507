#pragma once
// The program as `main` puts it together, for a driver that works it from the inside: the user's
// folders from HOME and XDG_*, a fixed day and an English (United States) locale, and prompts,
// dialogs and open requests handed in by the driver. Nothing opens outside the program.

#include "core/context.h"
#include "platform/clock.h"
#include "platform/open_request.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "widgets/ui.h"

#include <QLocale>

#include <memory>

// The program's icons, linked in as resources.
inline void initResources() { Q_INIT_RESOURCE(icons); }

namespace drivers {

struct Program {
    Program(core::Prompter& prompts, widgets::Modal& modal)
        : ctx(settings, state, clock, regional, open, paths, prompts), ui{ctx, modal} {}

    platform::Paths paths = platform::Paths::forUser();
    platform::SettingsStore store{paths.configFolder};
    core::Settings settings{store, QStringLiteral("pellor")};
    core::Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    core::ModuleState state;
    platform::FixedClock clock{QDateTime(QDate(2026, 12, 29), QTime(9, 30))};
    platform::RecordingOpenRequest open;
    core::Context ctx;
    widgets::Ui ui;
};

}  // namespace drivers
