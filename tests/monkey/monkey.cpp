// Works every window of the program at random, from a seed that it prints: clicks on buttons,
// lists, grids and labels, typing of awkward text, keys and access keys, cutting, copying and
// pasting with whatever the clipboard holds (nothing, text, a picture, a list of files), drops of
// the same, menu commands, random answers to every message, and the same inside every dialog that
// opens. It stops at the first error report, crash, hang of over ten seconds or broken database
// rule, and prints the actions that led there.
//
//   pellor_monkey SEED ACTIONS [MINUTES]   stops after ACTIONS actions, or after MINUTES minutes
//                                          where ACTIONS is 0
//
// It runs offscreen unless QT_QPA_PLATFORM names another platform (xcb, on a display), and in the
// user's folders (HOME, XDG_*): scripts/monkey gives it temporary ones.

#include "invariants.h"
#include "input.h"
#include "program.h"

#include "errors/guard.h"
#include "errors/report.h"
#include "shell/startup.h"
#include "tours/recurrence.h"
#include "widgets/card_number_box.h"
#include "widgets/wizard.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// The actions ended so far.
std::atomic<qint64> progress{0};

// The last actions, and the messages and dialogs that they opened, under the number of their
// action, kept where a signal handler can print them.
class Trail {
public:
    void add(const QString& text) {
        const QByteArray bytes = QStringLiteral("#%1 %2").arg(progress.load() + 1).arg(text).toUtf8().left(kWidth - 2);
        auto& entry = entries_[static_cast<size_t>(count_ % kKept)];
        std::memcpy(entry.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        entry[static_cast<size_t>(bytes.size())] = '\n';
        entry[static_cast<size_t>(bytes.size()) + 1] = '\0';
        ++count_;
    }
    // Async-signal-safe.
    void print() const {
        const char head[] = "The last actions:\n";
        if (write(STDERR_FILENO, head, sizeof head - 1) < 0) return;
        const qint64 first = count_ > kKept ? count_ - kKept : 0;
        for (qint64 i = first; i < count_; ++i) {
            const auto& entry = entries_[static_cast<size_t>(i % kKept)];
            if (write(STDERR_FILENO, entry.data(), std::strlen(entry.data())) < 0) return;
        }
    }

private:
    static constexpr int kKept = 40;
    static constexpr int kWidth = 200;
    std::array<std::array<char, kWidth>, kKept> entries_{};
    qint64 count_ = 0;
};

Trail trail;

[[noreturn]] void fail(const QString& why) {
    std::fflush(stdout);
    std::fprintf(stderr, "\npellor_monkey FAILED after %lld actions: %s\n", static_cast<long long>(progress.load()),
                 qPrintable(why));
    trail.print();
    _exit(1);
}

void onCrash(int signal) {
    char text[] = "\npellor_monkey FAILED: the program crashed (signal   )\n";
    // The signal's number, in the room left for it.
    char* digits = std::strstr(text, "   )");
    digits[1] = static_cast<char>('0' + signal / 10 % 10);
    digits[2] = static_cast<char>('0' + signal % 10);
    if (write(STDERR_FILENO, text, sizeof text - 1) < 0) _exit(4);
    trail.print();
    // Where it crashed, as offsets into the program that addr2line turns into functions.
    const char head[] = "The calls:\n";
    if (write(STDERR_FILENO, head, sizeof head - 1) < 0) _exit(4);
    void* calls[64];
    backtrace_symbols_fd(calls, backtrace(calls, 64), STDERR_FILENO);
    ::signal(signal, SIG_DFL);
    _exit(4);
}

// Fails the run when no action has ended for ten seconds.
void watch() {
    std::thread([] {
        qint64 seen = -1;
        auto since = std::chrono::steady_clock::now();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const qint64 now = progress.load();
            if (now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(10)) {
                const char text[] = "\npellor_monkey FAILED: no action ended for ten seconds (a hang)\n";
                if (write(STDERR_FILENO, text, sizeof text - 1) < 0) _exit(3);
                trail.print();
                _exit(3);
            }
        }
    }).detach();
}

QString nameOf(const QObject* o) {
    if (!o) return QStringLiteral("nothing");
    const QString name = o->objectName();
    return QString::fromLatin1(o->metaObject()->className()) + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

QString shortText(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.size() > 60 ? text.left(57) + QStringLiteral("...") : text;
}

class Monkey;

// Answers every message at random among its buttons.
class RandomPrompter final : public core::Prompter {
public:
    explicit RandomPrompter(std::mt19937& random) : random_(random) {}
    core::Answer ask(const QString& text, core::Buttons buttons, core::Icon, const QString&) override {
        std::vector<core::Answer> answers;
        switch (buttons) {
            case core::Buttons::Ok: answers = {core::Answer::Ok}; break;
            case core::Buttons::OkCancel: answers = {core::Answer::Ok, core::Answer::Cancel}; break;
            case core::Buttons::YesNo: answers = {core::Answer::Yes, core::Answer::No}; break;
            case core::Buttons::YesNoCancel:
                answers = {core::Answer::Yes, core::Answer::No, core::Answer::Cancel};
                break;
        }
        const core::Answer a = answers[std::uniform_int_distribution<size_t>(0, answers.size() - 1)(random_)];
        static const char* const names[] = {"OK", "Cancel", "Yes", "No"};
        trail.add(QStringLiteral("message \"%1\": %2").arg(shortText(text), QLatin1String(names[int(a)])));
        return a;
    }

private:
    std::mt19937& random_;
};

// Runs each dialog that the program opens, works it at random and closes it if it is still open.
class RandomModal final : public widgets::Modal {
public:
    int exec(QDialog& dialog) override;
    Monkey* monkey = nullptr;
};

class Monkey {
public:
    Monkey(quint32 seed, qint64 actions, qint64 minutes) : random(seed), limit_(actions), minutes_(minutes) {}

    // The program to work, from its start-up on.
    void attach(shell::MainWindow& main, drivers::Program& program) {
        main_ = &main;
        program_ = &program;
        clock_.start();
    }
    void run();
    // Works `window` until it closes or its share of actions is spent.
    void workDialog(QDialog& dialog);
    bool spent() const;
    qint64 departures() { return program_->ctx.db().value("SELECT COUNT(*) FROM TourInstance")->toInteger(); }
    void checkGeneration(qint64 before, int result);

    std::mt19937 random;
    std::vector<QDialog*> open;
    std::map<QString, int> dialogs;  // how often each dialog opened
    int generations = 0;              // generations that stored departures

private:
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }
    template <class T>
    T* pick(const std::vector<T*>& from) { return from.empty() ? nullptr : from[static_cast<size_t>(below(int(from.size())))]; }
    void act(QWidget& window);
    void afterAction();
    void typeInto(QWidget* box);
    void clickItem(QAbstractItemView* view);
    void key(QWidget& window);
    void clipboardKey(QWidget* to);
    void drop(QWidget* on);
    QMimeData* someData(QString* what);
    void menuCommand();
    void checkDatabase(const char* when, bool wholeFile);

    qint64 limit_;
    qint64 minutes_;
    QElapsedTimer clock_;
    shell::MainWindow* main_ = nullptr;
    drivers::Program* program_ = nullptr;
};

int RandomModal::exec(QDialog& dialog) {
    if (monkey) ++monkey->dialogs[dialog.objectName()];
    trail.add(QStringLiteral("dialog %1 \"%2\" opens").arg(nameOf(&dialog), dialog.windowTitle()));
    if (!monkey || monkey->open.size() >= 4 || monkey->spent()) {
        dialog.reject();
        return dialog.result();
    }
    // A generation of departures stores all of them or none.
    const bool generation = dialog.objectName() == QLatin1String("frmAddManyTourDates");
    const qint64 before = generation ? monkey->departures() : 0;
    monkey->workDialog(dialog);
    trail.add(QStringLiteral("dialog %1 closed with %2").arg(nameOf(&dialog)).arg(dialog.result()));
    if (generation) monkey->checkGeneration(before, dialog.result());
    return dialog.result();
}

bool Monkey::spent() const {
    return limit_ > 0 ? progress.load() >= limit_ : clock_.isValid() && clock_.elapsed() >= minutes_ * 60000;
}

const QStringList& texts() {
    static const QStringList all = [] {
        QStringList t{QStringLiteral("12345678901234567890"), QStringLiteral("999999999999999"),
                      QStringLiteral("3,5"), QStringLiteral("2.5"), QStringLiteral("1,000.5"),
                      QStringLiteral("1.234,56"), QStringLiteral("1e308"), QStringLiteral("-7"), QStringLiteral("0"),
                      QStringLiteral("33.335"), QStringLiteral("2 adults"), QStringLiteral("15 Jan 2027"),
                      QStringLiteral("1/15/2027"), QStringLiteral("2027-01-15"), QStringLiteral("15.01.2027"),
                      QStringLiteral("31/12/2026"), QStringLiteral("2/30/2027"), QStringLiteral("12/25/27"),
                      QStringLiteral("O'Zoë \"翔太\" }\\par <b><fax>, 5%"), QStringLiteral("ann@example.org"),
                      QStringLiteral("&&x"), QString(), QStringLiteral(" "),
                      // Values that pass, so that the monkey gets past a step or a wizard page.
                      QStringLiteral("Ann"), QStringLiteral("Harbour Walk"), QStringLiteral("4"),
                      QStringLiteral("12/30/2026"), QStringLiteral("40.00"), QStringLiteral("4111 1111 1111 1111")};
        t << QString(400, QLatin1Char('W')) << QStringLiteral("O'Zoë \"翔太\" }\\par <b><fax>, 5% ").repeated(12);
        return t;
    }();
    return all;
}

void Monkey::typeInto(QWidget* box) {
    const QString text = texts()[below(int(texts().size()))];
    box->setFocus();
    trail.add(QStringLiteral("type \"%1\" into %2").arg(shortText(text), nameOf(box)));
    // Over the whole box most of the time, at the cursor otherwise.
    if (below(4) != 0) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    drivers::typeText(box, text);
}

void Monkey::clickItem(QAbstractItemView* view) {
    auto* model = view->model();
    if (!model || model->rowCount(view->rootIndex()) == 0) {
        trail.add(QStringLiteral("click the empty %1").arg(nameOf(view)));
        drivers::click(view->viewport());
        return;
    }
    const QModelIndex index = model->index(below(model->rowCount(view->rootIndex())),
                                           below(model->columnCount(view->rootIndex())), view->rootIndex());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    const bool twice = below(4) == 0;
    trail.add(QStringLiteral("%1 row %2 column %3 of %4")
                  .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"))
                  .arg(index.row())
                  .arg(index.column())
                  .arg(nameOf(view)));
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void Monkey::key(QWidget& window) {
    QWidget* to = QApplication::focusWidget();
    if (!to || to->window() != &window) to = &window;
    if (below(4) == 0) {
        clipboardKey(to);
        return;
    }
    static const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Return, "Enter"}, {Qt::Key_Escape, "Escape"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Shift+Tab"},
        {Qt::Key_Down, "Down"},    {Qt::Key_Up, "Up"},         {Qt::Key_Space, "Space"}, {Qt::Key_Delete, "Delete"}};
    if (below(3) == 0) {
        const auto letter = static_cast<Qt::Key>(Qt::Key_A + below(26));
        trail.add(QStringLiteral("Alt+%1 on %2").arg(QChar(char('A' + (letter - Qt::Key_A))), nameOf(to)));
        QTest::keyClick(to, letter, Qt::AltModifier);
        return;
    }
    const auto& [k, name] = keys[below(int(std::size(keys)))];
    trail.add(QStringLiteral("%1 on %2").arg(QLatin1String(name), nameOf(to)));
    QTest::keyClick(to, k);
}

// What a clipboard or a drag may hold: nothing at all, text, a picture or a list of files.
QMimeData* Monkey::someData(QString* what) {
    auto* data = new QMimeData;
    switch (below(4)) {
        case 0: *what = QStringLiteral("nothing"); break;
        case 1: {
            const QString text = texts()[below(int(texts().size()))];
            data->setText(text);
            *what = QStringLiteral("the text \"%1\"").arg(shortText(text));
            break;
        }
        case 2: {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            data->setImageData(picture);
            *what = QStringLiteral("a picture");
            break;
        }
        default:
            data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/booking list.csv")),
                           QUrl(QStringLiteral("https://example.org/a?b=c"))});
            *what = QStringLiteral("two files");
            break;
    }
    return data;
}

// Cut, copy or paste on the focused control; before a paste the clipboard may be given up, so
// that nobody owns it, or given something new.
void Monkey::clipboardKey(QWidget* to) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (below(3) == 0) {
        if (below(2) == 0) {
            trail.add(QStringLiteral("give up the clipboard"));
            clipboard->clear();
        } else {
            QString what;
            QMimeData* data = someData(&what);
            trail.add(QStringLiteral("put %1 on the clipboard").arg(what));
            clipboard->setMimeData(data);
        }
    }
    static const std::tuple<Qt::Key, Qt::KeyboardModifiers, const char*> keys[] = {
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"}};
    const auto& [k, modifiers, name] = keys[below(int(std::size(keys)))];
    trail.add(QStringLiteral("%1 on %2").arg(QLatin1String(name), nameOf(to)));
    QTest::keyClick(to, k, modifiers);
}

// Drags something onto `on` from outside the program and lets it go there.
void Monkey::drop(QWidget* on) {
    QString what;
    std::unique_ptr<QMimeData> data(someData(&what));
    auto* area = qobject_cast<QAbstractScrollArea*>(on);
    QWidget* target = area ? area->viewport() : on;
    const QPoint at = target->rect().center();
    trail.add(QStringLiteral("drop %1 on %2").arg(what, nameOf(on)));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &dropped);
}

void Monkey::menuCommand() {
    std::vector<QAction*> actions;
    std::vector<QMenu*> menus;
    for (QAction* a : main_->menuBar()->actions())
        if (a->menu()) menus.push_back(a->menu());
    while (!menus.empty()) {
        QMenu* m = menus.back();
        menus.pop_back();
        for (QAction* a : m->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            else if (!a->isSeparator() && a->isEnabled() && a != main_->menus.mnuFileExit)
                actions.push_back(a);
        }
    }
    if (QAction* a = pick(actions)) {
        trail.add(QStringLiteral("menu %1 \"%2\"").arg(a->objectName(), a->text()));
        a->trigger();
    }
}

void Monkey::act(QWidget& window) {
    if (window.isWindow()) QApplication::setActiveWindow(&window);
    std::vector<QWidget*> buttons;
    std::vector<QWidget*> boxes;
    std::vector<QAbstractItemView*> views;
    std::vector<QComboBox*> combos;
    std::vector<QWidget*> others;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QAbstractButton*>(w))
            buttons.push_back(w);
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            combos.push_back(c);
            if (c->isEditable()) boxes.push_back(c);
        } else if ((qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
                    !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
                   qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<widgets::CardNumberBox*>(w) ||
                   qobject_cast<QPlainTextEdit*>(w) ||
                   qobject_cast<QTextEdit*>(w))
            boxes.push_back(w);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w))
            views.push_back(v);
        else if (qobject_cast<QLabel*>(w))
            others.push_back(w);
    }
    const bool isMain = &window == main_;
    switch (below(isMain ? 8 : 7)) {
        case 0:
        case 1:
            if (QWidget* b = pick(buttons)) {
                trail.add(QStringLiteral("click %1 \"%2\"")
                              .arg(nameOf(b), static_cast<QAbstractButton*>(b)->text()));
                drivers::click(b);
                return;
            }
            [[fallthrough]];
        case 2:
        case 3:
            if (QWidget* b = pick(boxes)) {
                typeInto(b);
                return;
            }
            [[fallthrough]];
        case 4:
            if (auto* v = pick(views)) {
                clickItem(v);
                return;
            }
            [[fallthrough]];
        case 5:
            if (below(2) == 0) {
                if (auto* c = pick(combos); c && c->count() > 0) {
                    const int i = below(c->count());
                    trail.add(QStringLiteral("choose \"%1\" in %2").arg(c->itemText(i), nameOf(c)));
                    c->setCurrentIndex(i);
                    return;
                }
            } else if (QWidget* l = pick(others)) {
                trail.add(QStringLiteral("click %1 \"%2\"").arg(nameOf(l), shortText(static_cast<QLabel*>(l)->text())));
                drivers::click(l);
                return;
            }
            [[fallthrough]];
        case 6:
            if (below(8) == 0) {
                std::vector<QWidget*> targets = boxes;
                targets.insert(targets.end(), views.begin(), views.end());
                if (QWidget* t = pick(targets)) {
                    drop(t);
                    return;
                }
            }
            key(window);
            return;
        default: menuCommand(); return;
    }
}

// What every action is followed by: the main window stays up, and unexpected windows are noted.
void Monkey::afterAction() {
    const qint64 done = progress.fetch_add(1) + 1;
    if (!main_->isVisible()) {
        trail.add(QStringLiteral("the main window closed: shown again"));
        main_->show();
    }
    // The rules after every action, so that the trail ends at the one that broke them; the whole
    // file now and then.
    checkDatabase("during the run", done % 1000 == 0);
}

void Monkey::checkDatabase(const char* when, bool wholeFile) {
    auto& db = program_->ctx.db();
    if (db.inTransaction()) return;
    QStringList broken = drivers::brokenInvariants(db, wholeFile);
    // The booking in progress is one that exists: Add Reservation resumes it. A dialog over the
    // main window may leave it to be ended once it closes.
    if (const core::Id held = main_->bookingView->bookingId();
        open.empty() && held != 0 && !db.value("SELECT 1 FROM Booking WHERE ID = ?", {held}))
        broken << QStringLiteral("the booking view holds booking %1, which is gone").arg(held);
    if (!broken.isEmpty())
        fail(QStringLiteral("the database broke %1: %2").arg(QLatin1String(when), broken.join(QStringLiteral("; "))));
}

void Monkey::checkGeneration(qint64 before, int result) {
    const qint64 added = departures() - before;
    const auto all = static_cast<qint64>(tours::weeklyDepartures(tours::recordRecurrence(main_->addTourRecord)).size());
    if (added != 0 && (result != QDialog::Accepted || added != all))
        fail(QStringLiteral("a generation stored %1 departures of its %2").arg(added).arg(all));
    if (added != 0) ++generations;
}

void Monkey::workDialog(QDialog& dialog) {
    open.push_back(&dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QCoreApplication::processEvents();
    const int budget = below(40);
    for (int i = 0; i < budget && dialog.isVisible() && !spent(); ++i) {
        act(dialog);
        afterAction();
        QCoreApplication::processEvents();
    }
    // No page of a wizard answers Escape: its Cancel ends the wizard.
    if (auto* page = qobject_cast<widgets::WizardPage*>(&dialog); page && page->isVisible()) {
        trail.add(QStringLiteral("Cancel on the wizard page %1").arg(nameOf(&dialog)));
        page->cmdCancel->click();
        QCoreApplication::processEvents();
    }
    if (dialog.isVisible()) {
        trail.add(QStringLiteral("Escape on the dialog %1").arg(nameOf(&dialog)));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    if (dialog.isVisible()) dialog.reject();
    open.pop_back();
}

void seed(platform::Database& db) {
    db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID, MinPeople, MaxPeople, ChargeForEach, UnitPrice) "
           "VALUES ('Harbour Cruise', 2, 1, 1, 12, 'Per Person per Tour', 400000)");
    const qint64 cruise = db.lastInsertId();
    db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID, MinPeople, MaxPeople, ChargeForEach, UnitPrice) "
           "VALUES ('Glacier Walk', 1, 1, 2, 3, 'Per Tour', 1500000)");
    const qint64 walk = db.lastInsertId();
    for (int day = -3; day < 12; ++day) {
        const QDate d = QDate(2026, 12, 29).addDays(day);
        db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MinPeople, MaxPeople, ChargeForEach, UnitPrice) "
               "VALUES (?, ?, ?, 1, ?, 'Per Person per Tour', 400000)",
               {day % 2 ? cruise : walk, QDateTime(d, QTime(9, 0)), QDateTime(d.addDays(day % 3), QTime(17, 0)),
                day % 2 ? 12 : 2});
    }
    db.run("INSERT INTO Item (Name, SaleAmount, TaxRateID, IsDefault) VALUES ('Lunch', 125000, 1, 1)");
    db.run("INSERT INTO Customer (FirstName, LastName, Email) VALUES ('Ann', 'Lee', 'ann@example.org')");
}

void Monkey::run() {
    // A window that the program runs itself (a file dialog, a context menu) is closed, so that the
    // run goes on.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [this] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            trail.add(QStringLiteral("close the pop-up %1").arg(nameOf(popup)));
            popup->close();
        }
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog && std::find(open.begin(), open.end(), dialog) == open.end()) {
            trail.add(QStringLiteral("close the window %1 that the program ran itself").arg(nameOf(dialog)));
            dialog->reject();
        }
    });
    closer.start(200);
    while (!spent()) {
        act(*main_);
        afterAction();
        QCoreApplication::processEvents();
    }
    checkDatabase("by the end", true);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pellor_monkey SEED ACTIONS [MINUTES]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    shell::Application app(argc, argv);
    initResources();
    const quint32 seedNumber = static_cast<quint32>(std::stoul(argv[1]));
    const qint64 actions = std::stoll(argv[2]);
    const qint64 minutes = argc > 3 ? std::stoll(argv[3]) : 0;
    std::printf("pellor_monkey: seed %u, %s, on %s\n", seedNumber,
                qPrintable(actions > 0 ? QStringLiteral("%1 actions").arg(actions)
                                       : QStringLiteral("%1 minutes").arg(minutes)),
                qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);

    Monkey monkey(seedNumber, actions, minutes);
    RandomPrompter prompts(monkey.random);
    RandomModal modal;
    modal.monkey = &monkey;
    drivers::Program program(prompts, modal);
    errors::setErrorPresenter([](const QString& title, const QString& text) {
        fail(QStringLiteral("an error report \"%1\":\n%2").arg(title, text));
    });
    errors::setProgramEnd([] { fail(QStringLiteral("the program ended its run")); });
    watch();

    std::unique_ptr<shell::MainWindow> main;
    errors::guarded([&] {
        main = std::make_unique<shell::MainWindow>(program.ui);
        main->load();
        seed(program.ctx.db());
        monkey.attach(*main, program);
        shell::Main(program.ui, *main);
    });
    if (!main) fail(QStringLiteral("the main window did not open"));
    // The first backtrace loads what it needs; a signal handler must find it loaded.
    void* first[1];
    backtrace(first, 1);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) signal(s, onCrash);
    errors::guarded([&] { monkey.run(); });
    std::printf("pellor_monkey: seed %u: %lld actions, no error, crash, hang or broken rule\n", seedNumber,
                static_cast<long long>(progress.load()));
    QStringList opened;
    for (const auto& [name, n] : monkey.dialogs) opened << QStringLiteral("%1 %2").arg(name).arg(n);
    std::printf("pellor_monkey: dialogs opened: %s\n", qPrintable(opened.join(QStringLiteral(", "))));
    std::printf("pellor_monkey: %d generations of departures stored whole\n", monkey.generations);
    return 0;
}
