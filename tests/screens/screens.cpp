// Opens each window and dialog of the program, one after another, and saves a picture of the whole
// screen (the window manager's frames with it) while each is up: the main window's five views,
// the booking at each of its steps, every dialog that the menus, the toolbar and the views'
// buttons open, the pages of each wizard, a message box, and the dialogs that no menu reaches.
//
//   pellor_screens OUT small|large
//
// "large" shows the main window maximised, "small" at its smallest size. Each picture is
// OUT/<objectName>.png; a window that was already pictured is not pictured again. A window that
// fails to open is named on standard error and the run goes on. It runs in the user's folders
// (HOME, XDG_*) on a real display: scripts/screens gives it both.

#include "input.h"
#include "program.h"

#include "config/naming_page.h"
#include "config/room_dialog.h"
#include "config/seasons_dialog.h"
#include "config/setup_wizard.h"
#include "config/unit_list_page.h"
#include "booking/step_customer.h"
#include "booking/step_payment.h"
#include "customers/customer_commands.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "reports/quick_view.h"
#include "reports/web_booking.h"
#include "shell/help_viewer.h"
#include "shell/startup.h"
#include "tours/add_tour_wizard.h"
#include "widgets/grid.h"
#include "widgets/list_dialog.h"
#include "widgets/message_box.h"
#include "widgets/progress_dialog.h"
#include "widgets/selection.h"
#include "widgets/wizard.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

QString folder;                  // where the pictures go
std::set<QString> pictured;      // the names pictured so far
int failures = 0;

void complain(const QString& what) {
    ++failures;
    std::fprintf(stderr, "pellor_screens: %s\n", qPrintable(what));
    std::fflush(stderr);
}

QString nameOf(const QWidget& w) {
    return w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
}

// Lets the events run for `ms` milliseconds.
void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits until `w` is on the screen, placed by the window manager and painted. False when it did
// not appear within five seconds.
bool waitShown(QWidget& w) {
    for (int i = 0; i < 100; ++i) {
        if (w.windowHandle() && w.windowHandle()->isExposed()) {
            // The frame and the first paint follow the exposure.
            runEvents(150);
            return true;
        }
        runEvents(50);
    }
    return false;
}

// Names each stop of the window's tab chain that shows nothing of its own to be focused: a bare
// container, a frame, a scroll area or a stack.
void checkTabChain(const QString& name, const QWidget& window) {
    static const std::set<QByteArray> containers = {"QWidget", "QFrame", "QScrollArea", "QStackedWidget",
                                                    "QGroupBox", "QSplitter"};
    const QWidget* w = &window;
    for (int i = 0; i < 1000; ++i) {
        w = w->nextInFocusChain();
        if (w == &window) break;
        if (w->window() != &window || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window) ||
            !w->isEnabled())
            continue;
        if (containers.count(QByteArray(w->metaObject()->className())))
            complain(QStringLiteral("%1: the tab chain stops at %2 (%3)")
                         .arg(name, nameOf(*w), QString::fromLatin1(w->metaObject()->className())));
    }
}

// Saves the screen as `name`.png, once a name, and adds the place of `window` with its frame, in
// pixels of the picture, to windows.txt.
void picture(const QString& name, const QWidget& window) {
    if (pictured.count(name)) return;
    pictured.insert(name);
    checkTabChain(name, window);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!screen->grabWindow(0).save(file)) complain(QStringLiteral("could not save %1").arg(file));
    QFile places(QDir(folder).filePath(QStringLiteral("windows.txt")));
    if (places.open(QIODevice::Append | QIODevice::Text)) {
        const qreal scale = screen->devicePixelRatio();
        const QRect r = window.frameGeometry();
        places.write(QStringLiteral("%1 %2 %3 %4 %5\n")
                         .arg(name)
                         .arg(qRound(r.x() * scale))
                         .arg(qRound(r.y() * scale))
                         .arg(qRound(r.width() * scale))
                         .arg(qRound(r.height() * scale))
                         .toUtf8());
    }
    std::printf("pellor_screens: %s\n", qPrintable(name));
    std::fflush(stdout);
}

// Selects the first row of each list of `view`, so that its buttons have something to work on.
// A list box announces the choice, as a user's click does, so that what hangs on it is filled.
void selectFirstRows(QWidget& view) {
    for (auto* list : view.findChildren<QAbstractItemView*>()) {
        if (!list->isVisible() || !list->model() || list->model()->rowCount() == 0) continue;
        if (auto* box = qobject_cast<widgets::ListBox*>(list))
            box->select(0);
        else if (auto* grid = qobject_cast<widgets::Grid*>(list))
            grid->selectRow(0);
        else
            list->setCurrentIndex(list->model()->index(0, 0));
    }
}

// The buttons that close their window only to lead to the booking view, pictured already, or that
// choose a customer for the booking: they are not pressed.
bool leadsAway(const QPushButton& b) {
    static const QRegularExpression away(QStringLiteral("^(cmdAddReservation|cmdViewDetails|cmdSelect)$"));
    return away.match(b.objectName()).hasMatch();
}

// Fills what a wizard page needs before it lets Next go on: a tour's name, the mailing list's
// file (in the run's own home), the web-booking address, and on the add-tour wizard's dates page a single date the first
// time and many dates the next.
void fillWizardPage(QDialog& page) {
    const QString name = page.objectName();
    auto* txtName = page.findChild<QLineEdit*>(QStringLiteral("txtName"));
    if (txtName && txtName->text().isEmpty()) {
        if (name == QLatin1String("frmWizAdd_Details")) txtName->setText(QStringLiteral("Screens Tour"));
        if (name == QLatin1String("frmWizMailList_File"))
            txtName->setText(QDir::home().filePath(QStringLiteral("mailing.txt")));
        if (name == QLatin1String("frmWizOConfig_Email")) txtName->setText(QStringLiteral("bookings@example.com"));
    }
    static int datesVisits = 0;
    if (name == QLatin1String("frmWizAdd_TourDates")) {
        ++datesVisits;
        const QString choice = QStringLiteral("optTour_%1").arg(datesVisits == 1 ? 1 : 2);
        if (auto* option = page.findChild<QRadioButton*>(choice)) option->setChecked(true);
    }
}

// Shows each dialog for real, pictures it, works it as far as it leads to further windows, and
// closes it.
class ShotModal final : public widgets::Modal {
public:
    int exec(QDialog& dialog) override;
    std::vector<QDialog*> open;
    // The button of the window over the main window that is being pressed: a window that it
    // opens and that was pictured already, from another button, is pictured again under
    // <name>_<button> (Edit Date after Add Date).
    QString opener;

private:
    void work(QDialog& dialog, bool first);
    void press(QAbstractButton* button) {
        if (button && button->isVisible() && button->isEnabled()) drivers::click(button);
    }
};

int ShotModal::exec(QDialog& dialog) {
    const QString name = nameOf(dialog);
    const bool first = !pictured.count(name);
    open.push_back(&dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (!waitShown(dialog))
        complain(QStringLiteral("%1 did not appear").arg(name));
    else if (!first && open.size() == 2 && !opener.isEmpty())
        picture(name + QLatin1Char('_') + opener, dialog);
    else
        picture(name, dialog);
    if (dialog.isVisible()) work(dialog, first);
    if (dialog.isVisible()) dialog.reject();
    open.pop_back();
    return dialog.result();
}

void ShotModal::work(QDialog& dialog, bool first) {
    // Wizard pages: Next through every page, but Cancel on the closing one, so that nothing is
    // saved; Cancel too where a page refuses Next.
    if (auto* page = qobject_cast<widgets::WizardPage*>(&dialog)) {
        fillWizardPage(*page);
        // The closing page is the one whose Next reads Finish.
        if (page->cmdNext->text() != QLatin1String("&Finish")) press(page->cmdNext);
        if (page->isVisible()) press(page->cmdCancel);
        return;
    }
    // Only the windows over the main window lead on, each once.
    if (!first || open.size() > 1) return;
    if (auto* list = qobject_cast<widgets::ListDialog*>(&dialog)) {
        press(list->cmdAdd);
        if (list->isVisible()) press(list->cmdEdit);
        return;
    }
    // Every other button, on the first row of each list, but those that close the dialog; the
    // questions of those that remove something are answered No. The rows are chosen again before
    // each button, since a window opened by the one before may have refilled the lists.
    static const QRegularExpression closing(QStringLiteral("OK|Cancel|Close|Exit|Finish"));
    for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
        if (!dialog.isVisible()) return;
        if (b->window() != &dialog || closing.match(b->objectName()).hasMatch() || leadsAway(*b)) continue;
        selectFirstRows(dialog);
        opener = b->objectName();
        press(b);
        opener.clear();
    }
}

// Shows the first message for real, to be pictured and closed, and answers the rest with the
// answer that changes nothing.
class ShotPrompter final : public core::Prompter {
public:
    core::Answer ask(const QString& text, core::Buttons buttons, core::Icon icon, const QString& title) override {
        if (!shown_) {
            shown_ = true;
            return widgets::MessageBoxPrompter().ask(text, buttons, icon, title);
        }
        switch (buttons) {
            case core::Buttons::Ok: return core::Answer::Ok;
            case core::Buttons::YesNo: return core::Answer::No;
            default: return core::Answer::Cancel;
        }
    }

private:
    bool shown_ = false;
};

// Pictures and closes the windows that the program runs itself (message boxes, file and printer
// dialogs, menus), once they are up.
class Closer {
public:
    explicit Closer(ShotModal& modal) : modal_(modal) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(100);
    }

private:
    void tick() {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || std::find(modal_.open.begin(), modal_.open.end(), dialog) != modal_.open.end()) return;
        if (!dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
        // Two ticks after the exposure, so that the window manager has framed it.
        if (++ticks_[dialog] < 3) return;
        ticks_.erase(dialog);
        picture(nameOf(*dialog), *dialog);
        dialog->reject();
    }
    ShotModal& modal_;
    QTimer timer_;
    std::map<QPointer<QDialog>, int> ticks_;
};

// Runs `work`, reporting a failure under `what`; the run goes on.
void attempt(const QString& what, const std::function<void()>& work) {
    const int before = failures;
    bool ended = true;
    errors::guarded([&] {
        work();
        ended = false;
    });
    if (ended && failures == before) complain(QStringLiteral("%1 ended with an error").arg(what));
}

void pictureMain(shell::MainWindow& main, const QString& name) {
    QApplication::setActiveWindow(&main);
    runEvents(150);
    picture(QStringLiteral("frmMain_") + name, main);
}

// Every command of the menus, the menu bar's order, but those that end the run or only send a key.
std::vector<QAction*> menuCommands(shell::MainWindow& main) {
    std::vector<QAction*> commands;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            else if (!a->isSeparator() && a != main.menus.mnuFileExit && menu != main.menus.mnuEdit)
                commands.push_back(a);
        }
    };
    for (QAction* a : main.menuBar()->actions())
        if (a->menu()) walk(a->menu());
    return commands;
}

// Presses each button of a view on its lists' first rows.
void pressViewButtons(QWidget& view) {
    for (QPushButton* b : view.findChildren<QPushButton*>()) {
        if (leadsAway(*b)) continue;
        selectFirstRows(view);
        if (b->isVisible() && b->isEnabled()) drivers::click(b);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || (qstrcmp(argv[2], "small") != 0 && qstrcmp(argv[2], "large") != 0)) {
        std::fprintf(stderr, "usage: pellor_screens OUT small|large\n");
        return 2;
    }
    shell::Application app(argc, argv);
    initResources();
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const bool small = qstrcmp(argv[2], "small") == 0;

    ShotModal modal;
    ShotPrompter prompts;
    drivers::Program program(prompts, modal);
    errors::setErrorPresenter([](const QString& title, const QString& text) {
        complain(QStringLiteral("an error report \"%1\":\n%2").arg(title, text));
    });
    errors::setProgramEnd([] { throw errors::ProgramEnded{}; });
    Closer closer(modal);

    shell::MainWindow main(program.ui);
    attempt(QStringLiteral("the start"), [&] { shell::Main(program.ui, main); });
    if (!main.isLoaded()) {
        complain(QStringLiteral("the main window did not open"));
        return 1;
    }
    waitShown(main);
    if (small) {
        main.showNormal();
        runEvents(150);
        main.resize(main.minimumSize().expandedTo(main.minimumSizeHint()));
        runEvents(150);
    }

    // The five views; the booking at each step of a stored booking.
    const std::pair<QAction*, const char*> views[] = {{main.menus.mnuCalendarSimple, "arrivals"},
                                                      {main.menus.mnuCalendar, "calendar"},
                                                      {main.menus.mnuCustomersView, "customers"},
                                                      {main.menus.mnuReports, "reports"}};
    for (const auto& [command, name] : views)
        attempt(QLatin1String(name), [&] {
            command->trigger();
            pictureMain(main, QLatin1String(name));
        });
    // The latest booking with a customer and a departure, and its customer.
    std::optional<platform::SqlValue> latest, customer;
    attempt(QStringLiteral("the latest booking"), [&] {
        auto& db = program.ctx.db();
        latest = db.value(
            "SELECT b.ID FROM Booking b WHERE b.CustomerID IN (SELECT ID FROM Customer) "
            "AND EXISTS (SELECT 1 FROM BookingTourInstance t WHERE t.BookingID = b.ID) ORDER BY b.ID DESC LIMIT 1");
        if (latest) customer = db.value("SELECT CustomerID FROM Booking WHERE ID = ?", {*latest});
        if (!customer) complain(QStringLiteral("the ledger holds no booking with a customer and a departure"));
    });
    attempt(QStringLiteral("the booking view"), [&] {
        if (!latest) return;
        main.DoEditBooking(latest->toInteger());
        for (qint64 step = 0; step < 4; ++step) {
            if (main.bookingView->bookingStep() != step) {
                complain(QStringLiteral("the booking did not reach step %1").arg(step + 1));
                return;
            }
            pictureMain(main, QStringLiteral("booking_%1").arg(step + 1));
            // The search for a customer on step 2, an invoice line added and changed on step 3.
            if (step == 1) drivers::click(main.bookingView->customerStep->cmdResSearch);
            if (step == 2) {
                auto& payment = *main.bookingView->paymentStep;
                drivers::click(payment.cmdAddOrderItem);
                payment.gNewInvoice->selectRow(0);
                drivers::click(payment.cmdEditOrderItem);
            }
            if (step < 3) main.bookingView->cmdNext_Click();
        }
    });

    // Every dialog of the menus and the toolbar.
    for (QAction* command : menuCommands(main)) {
        const QString what = command->objectName();
        if (!command->isEnabled()) {
            std::printf("pellor_screens: %s is switched off\n", qPrintable(what));
            continue;
        }
        attempt(what, [&] { command->trigger(); });
        if (main.helpViewer().isVisible()) {
            waitShown(main.helpViewer());
            picture(nameOf(main.helpViewer()), main.helpViewer());
            main.helpViewer().close();
        }
    }
    for (QAction* button : main.toolbar.bar->actions())
        if (!button->isSeparator() && button->isEnabled() && !button->menu())
            attempt(button->text(), [&] { button->trigger(); });
    for (QAction* find : {main.toolbar.findCustomer, main.toolbar.findReservation})
        attempt(find->text(), [&] { find->trigger(); });

    // The views' buttons.
    struct View {
        QAction* command;
        QWidget* view;
    };
    for (const View& v : {View{main.menus.mnuCalendarSimple, main.arrivals},
                          View{main.menus.mnuCalendar, main.calendarView},
                          View{main.menus.mnuCustomersView, main.customersView},
                          View{main.menus.mnuReports, main.reportsView}})
        attempt(v.view->objectName(), [&] {
            v.command->trigger();
            pressViewButtons(*v.view);
        });

    // The windows that no menu reaches.
    auto& ui = program.ui;
    attempt(QStringLiteral("the room dialog"), [&] { config::showRoomDialog(ui, &main, std::nullopt); });
    attempt(QStringLiteral("the seasons dialog"), [&] { config::showSeasonsDialog(ui, &main); });
    // The set-up wizard's own pages, on the record that the wizard fills from the settings.
    attempt(QStringLiteral("the set-up record"), [&] { config::fillSetUpRecord(program.ctx, main.setUp); });
    attempt(QStringLiteral("the unit list page"), [&] {
        config::UnitListPage page(ui, main.setUp, &main);
        page.load();
        modal.exec(page);
    });
    attempt(QStringLiteral("the naming page"), [&] {
        config::NamingPage page(ui, main.setUp, &main);
        page.load();
        modal.exec(page);
    });
    attempt(QStringLiteral("the booking history"), [&] {
        if (!customer) return;
        customers::viewHistory(ui, main.customersView->bookingCommands, customer->toInteger(), &main);
    });
    // The add-tour wizard a second time, to picture the page of many dates.
    attempt(QStringLiteral("the add-tour wizard"), [&] {
        tours::AddTourRecord record;
        tours::AddTourWizard(ui, record, &main).run();
    });
    attempt(QStringLiteral("the quick view"), [&] {
        reports::QuickViewDialog dialog(ui, &main);
        modal.exec(dialog);
    });
    attempt(QStringLiteral("the web-booking pages"), [&] {
        reports::WebBookingRecord record;
        program.ctx.state.WizOConfig_ShowWelcome = true;
        reports::mnuWebConfig_Click(ui, record, &main);
        reports::WebBookingEmailPage email(ui, record, &main);
        email.load();
        modal.exec(email);
        reports::WebBookingProviderPage provider(ui, record, &main);
        provider.load();
        modal.exec(provider);
    });
    attempt(QStringLiteral("the progress dialog"), [&] {
        widgets::ProgressDialog progress(QStringLiteral("Pellor Reservation"), QStringLiteral("Making the departures..."),
                                         100, &main);
        progress.show();
        progress.advance(40);
        if (!waitShown(progress))
            complain(QStringLiteral("the progress dialog did not appear"));
        else
            picture(nameOf(progress), progress);
    });

    std::printf("pellor_screens: %zu windows pictured in %s, %d failures\n", pictured.size(), qPrintable(folder),
                failures);
    std::fflush(stdout);
    // The run ends here: what closing the main window would store is of no use to anyone.
    std::_Exit(failures == 0 ? 0 : 1);
}
