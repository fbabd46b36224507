// Pellor Reservation: the program's start.

#include "core/context.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "widgets/message_box.h"
#include "widgets/modal.h"
#include "widgets/svg_icon.h"

#include <QFileInfo>
#include <QIcon>

#include <cstdio>

#include <sys/prctl.h>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    // Card digits pass through this process's memory: it leaves no core dump, whatever the shell
    // that started it allows.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    QApplication::setApplicationName(QStringLiteral("Pellor Reservation"));
    QApplication::setApplicationVersion(QStringLiteral(PELLOR_VERSION_TEXT));
    // Nothing is read or made before the command line is answered and a display is known.
    shell::CommandLine options;
    options.answerHelpAndVersion(argc, argv);
    if (!options.displayAvailable()) {
        std::fputs("pellor: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
        return 1;
    }
    Q_INIT_RESOURCE(icons);
    shell::Application app(argc, argv);
    if (!options.accept(QApplication::arguments())) return 2;
    QApplication::setWindowIcon(widgets::svgIcon(QStringLiteral(":/icons/pellor.svg")));
    QApplication::setDesktopFileName(QStringLiteral("org.pellor.Reservation"));
    if (const QString report = options.faultReport(); !report.isEmpty()) return shell::showFaultReport(report);

    const platform::Paths paths = platform::Paths::forUser();
    platform::SettingsStore store(paths.configFolder);
    core::Settings settings(store, QFileInfo(QApplication::applicationFilePath()).completeBaseName());
    core::Regional regional;
    core::ModuleState state;
    platform::SystemClock clock;
    platform::DesktopOpenRequest open;
    widgets::MessageBoxPrompter prompts;
    store.writeFailed = [&prompts](const QString& message) { prompts.tell(message, core::Icon::Exclamation); };
    core::Context ctx(settings, state, clock, regional, open, paths, prompts);
    widgets::ExecModal modal;
    widgets::Ui ui{ctx, modal};
    shell::installErrorWindow();
    errors::frameworkState().faultViewer = QApplication::applicationFilePath();

    std::unique_ptr<shell::MainWindow> main;
    errors::guarded([&] {
        main = std::make_unique<shell::MainWindow>(ui);
        prompts.setParent(main.get());
        shell::Main(ui, *main);
    });
    return main ? QApplication::exec() : 1;
}
