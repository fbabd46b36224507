// Pellor Reservation: the program's start.

#include "core/context.h"
#include "errors/exception_filter.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "widgets/message_box.h"
#include "widgets/modal.h"

#include <QFileInfo>
#include <QIcon>

#include <sys/prctl.h>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    // Card digits pass through this process's memory: it leaves no core dump, whatever the shell
    // that started it allows.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    Q_INIT_RESOURCE(icons);
    shell::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellor Reservation"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pellor.svg")));
    QApplication::setDesktopFileName(QStringLiteral("org.pellor.Reservation"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() >= 3 && arguments[1] == QLatin1String(errors::kShowFaultArgument))
        return shell::showFaultReport(arguments[2]);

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
