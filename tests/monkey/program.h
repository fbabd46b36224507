#pragma once
// The program as `main` puts it together, for a driver that works it from the inside: the user's
// folders from HOME and XDG_*, a fixed day and an English (United States) locale, and prompts,
// dialogs and open requests handed in by the driver. Nothing opens outside the program.

#include "input.h"

#include "booking/booking_view.h"
#include "booking/step_customer.h"
#include "core/context.h"
#include "errors/report.h"
#include "platform/clock.h"
#include "platform/open_request.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "widgets/ui.h"

#include <QLocale>

#include <cstdio>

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

// For a driver that runs unwatched: only what could tell why its work failed reaches the terminal,
// Qt's critical messages and the program's error reports, which do not stop the run.
inline void printOnlyFailures() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    errors::setErrorPresenter([](const QString& title, const QString& text) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(title), qPrintable(text));
    });
}

// Starts a new booking and takes it to the customer step, the departure chosen by a click, and
// types `firstName` there.
inline void startBooking(shell::MainWindow& main, core::Id departure, const QString& firstName) {
    auto& view = *main.bookingView;
    main.DoEditBooking(0);
    auto* list = view.lstTours;
    for (int i = 0; i < list->count(); ++i)
        if (list->entryData(i) == departure)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
    click(view.cmdNext[0]);
    auto& contact = view.customerStep->contact;
    contact.txtFirstname->setFocus();
    typeText(contact.txtFirstname, firstName);
}

}  // namespace drivers
