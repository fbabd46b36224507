#include "shell/startup.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "shell/splash.h"
#include "shell/tip_dialog.h"
#include "widgets/colours.h"
#include "widgets/grid_layout.h"

#include <QFile>
#include <QStyle>
#include <QMessageBox>

namespace shell {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The style chosen for the desktop (or on the command line), wrapped.
    setStyle(new widgets::ReadableIndicatorStyle(style()->name()));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    errors::guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void installErrorWindow() {
    errors::setErrorPresenter([](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
        box.setObjectName(QStringLiteral("ApplicationError"));
        box.setTextFormat(Qt::PlainText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.exec();
    });
}

void Main(widgets::Ui& ui, MainWindow& main) {
    errors::InitErrorTrapping();
    const errors::Trap trap{"modMain"};
    bool t = false;
    qint64 ShowAtStartup = 0;
    trap.locals(NAMED(t, ShowAtStartup));
    auto& settings = ui.ctx.settings;
    // A settings file that cannot be read is named before anything is shown or written.
    if (const QString problem = settings.readProblem(); !problem.isEmpty()) {
        ui.ctx.prompts.tell(problem, core::Icon::Critical);
        errors::endProgram();
    }

    {
        Splash splash([&main] { main.load(); });
        ui.modal.exec(splash);
    }
    main.load();
    main.showMaximized();

    ShowAtStartup = settings.get(core::setting::ShowTipsAtStartup);
    if (ShowAtStartup != 0) ui.modal.exec(main.tipDialog().prepare());

    t = settings.get(core::setting::FirstRun);
    settings.set(core::setting::FirstRun, false);
    if (t) main.FirstRun();

    main.restoreCustomerWidths();
}

int showFaultReport(const QString& file) {
    QFile report(file);
    QString text;
    if (report.open(QIODevice::ReadOnly)) text = QString::fromUtf8(report.readAll()).trimmed();
    text += QStringLiteral("\r\n\r\nThe report was saved as ") + file;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return 1;
}

}  // namespace shell
