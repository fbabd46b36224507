// Kills the program while it writes, at moments drawn from a seed, and checks the database, the
// settings files and the documents that it leaves after each kill.
//
//   pellor_faults [SEED [KILLS]]   kills a booking's road to its confirmation KILLS times (50 by
//                                  default), then a year's generation of departures, the settings
//                                  dialog's OK, the set-up wizard's finish and the writing of a
//                                  large document as often
//   pellor_faults work KIND        (the program killed) works KIND, "confirm", "generate",
//                                  "settings", "setup" or "document", over and over in the user's
//                                  folders; "start" starts the program once and ends
//
// The killed program is this executable, started afresh for every kill in a temporary HOME: it
// puts the main window together as `main` does and works its real widgets offscreen.

#include "invariants.h"
#include "input.h"
#include "program.h"

#include "booking/booking_view.h"
#include "booking/step_customer.h"
#include "config/settings_dialog.h"
#include "config/setup_wizard.h"
#include "documents/route.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "store/tax_rates.h"
#include "tours/tour_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

namespace {

// Says yes to every question and OK to every message, as a user in a hurry does; but no to
// adding a tour, which the set-up wizard asks until it hears no.
class YesPrompter final : public core::Prompter {
public:
    core::Answer ask(const QString& text, core::Buttons buttons, core::Icon, const QString&) override {
        if (text.contains(QLatin1String("add a tour")) || text.contains(QLatin1String("add another tour")))
            return core::Answer::No;
        return buttons == core::Buttons::YesNo || buttons == core::Buttons::YesNoCancel ? core::Answer::Yes
                                                                                          : core::Answer::Ok;
    }
};

// Shows each dialog and has `work` fill it and press its button, as a user does, in place of
// waiting on it; without `work` the dialog runs as in the program.
class WorkingModal final : public widgets::Modal {
public:
    std::function<void(QDialog&)> work;
    int exec(QDialog& dialog) override {
        if (!work) return widgets::ExecModal().exec(dialog);
        dialog.show();
        work(dialog);
        return dialog.result();
    }
};

// The two sets of values that the settings works save in turn, each an OK changing every one of
// them: the values as the settings file keeps them, by key.
using Values = std::map<QString, QString>;
const Values& savedValues(int set) {
    static const Values values[] = {
        {{QStringLiteral("PostCode"), QStringLiteral("Post Code")},
         {QStringLiteral("SalesTaxName"), QStringLiteral("Tax A")},
         {QStringLiteral("SalesTaxPercentage"), QStringLiteral("7")},
         {QStringLiteral("SalesTaxName2"), QStringLiteral("Levy A")},
         {QStringLiteral("SalesTaxPercentage2"), QStringLiteral("1.5")}},
        {{QStringLiteral("PostCode"), QStringLiteral("Zip Code")},
         {QStringLiteral("SalesTaxName"), QStringLiteral("Tax B")},
         {QStringLiteral("SalesTaxPercentage"), QStringLiteral("9")},
         {QStringLiteral("SalesTaxName2"), QStringLiteral("Levy B")},
         {QStringLiteral("SalesTaxPercentage2"), QStringLiteral("2.25")}},
    };
    return values[set % 2];
}

// The settings dialog given the values of set `n` and its OK pressed.
void settingsOk(widgets::Ui& ui, WorkingModal& modal, QWidget* parent, int n) {
    const Values& v = savedValues(n);
    modal.work = [&](QDialog& d) {
        auto& s = dynamic_cast<config::SettingsDialog&>(d);
        s.cmdPostcode->select(n % 2);
        s.txtSalesTaxName->setText(v.at(QStringLiteral("SalesTaxName")));
        s.txtSalesTax->setText(v.at(QStringLiteral("SalesTaxPercentage")));
        s.chkEnableTax2->setChecked(true);
        s.txtSalesTaxName2->setText(v.at(QStringLiteral("SalesTaxName2")));
        s.txtSalesTax2->setText(v.at(QStringLiteral("SalesTaxPercentage2")));
        s.cmdOk->click();
    };
    config::mnuConfigureTerminology_Click(ui, parent);
}

// The set-up wizard worked from its regional page to its finish with the values of set `n`.
void setUpFinish(widgets::Ui& ui, WorkingModal& modal, QWidget* parent, int n) {
    const Values& v = savedValues(n);
    modal.work = [&](QDialog& d) {
        if (auto* regional = dynamic_cast<config::RegionalPage*>(&d)) {
            regional->cmdPostcode->select(n % 2);
            regional->txtSalesTaxName->setText(v.at(QStringLiteral("SalesTaxName")));
            regional->chkEnableTax2->setChecked(true);
            regional->txtSalesTaxName2->setText(v.at(QStringLiteral("SalesTaxName2")));
        } else if (auto* charges = dynamic_cast<config::ChargesPage*>(&d)) {
            charges->txtSalesTax->setText(v.at(QStringLiteral("SalesTaxPercentage")));
            charges->txtSalesTax2->setText(v.at(QStringLiteral("SalesTaxPercentage2")));
        }
        dynamic_cast<widgets::WizardPage&>(d).cmdNext->click();
    };
    ui.ctx.state.WizConfig_ShowWelcome = false;
    config::SetUpRecord record;
    config::mnuConfigureWizard_Click(ui, record, {}, parent);
}

// The document that the document work writes over and over: large, its end marked.
QByteArray largeDocument() {
    QByteArray text = "{\\rtf1 ";
    while (text.size() < 16 * 1024 * 1024) text += "Harbour cruise for two, with lunch on the island.\\par\r\n";
    return text + "}\r\n";
}

[[noreturn]] void die(const QString& text) {
    std::fprintf(stderr, "pellor_faults: %s\n", qPrintable(text));
    std::exit(2);
}

// One booking from step 0 to its confirmation, on the one departure of the database.
void bookingRoad(shell::MainWindow& main, core::Id departure, int n) {
    auto& view = *main.bookingView;
    drivers::startBooking(main, departure, QStringLiteral("Zoë"));
    auto& contact = view.customerStep->contact;
    contact.txtLastname->setFocus();
    drivers::typeText(contact.txtLastname, QStringLiteral("O'Brien %1").arg(n));
    for (int step = 1; step <= 3; ++step) drivers::click(view.cmdNext[0]);
}

// A new tour given a year of daily departures through the recurring departures dialog.
void generation(drivers::Program& p, shell::MainWindow& main, int n) {
    auto& db = p.ctx.db();
    db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID, MinPeople, MaxPeople) VALUES (?, 1, 1, 1, 20)",
           {QStringLiteral("Daily walk %1").arg(n)});
    tours::RecurringDeparturesDialog dialog(p.ui, main.addTourRecord, db.lastInsertId());
    dialog.dtStart->setValue(QDate(2027, 1, 1));
    dialog.dtEnd->setValue(QDate(2027, 12, 31));
    dialog.txtDuration->setValue(1);
    dialog.txtRecur->setValue(1);
    dialog.lstList->mark({true, true, true, true, true, true, true});
    drivers::click(dialog.cmdOK);
}

int work(int argc, char* argv[], const QString& kind) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    drivers::printOnlyFailures();
    QApplication app(argc, argv);
    initResources();
    YesPrompter prompts;
    WorkingModal modal;
    drivers::Program p(prompts, modal);
    errors::guarded([&] {
        shell::MainWindow main(p.ui);
        main.load();
        main.show();
        if (kind == QLatin1String("start")) std::exit(0);
        auto& db = p.ctx.db();
        if (kind == QLatin1String("confirm") && !db.value("SELECT 1 FROM TourInstance")) {
            db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID) VALUES ('Harbour Cruise', 2, 1)");
            db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MinPeople, MaxPeople, ChargeForEach, "
                   "UnitPrice) VALUES (?, '2027-01-05 09:00:00', '2027-01-05 17:00:00', 1, 1000000000, "
                   "'Per Person per Tour', 400000)",
                   {db.lastInsertId()});
        }
        const core::Id departure = db.value("SELECT MAX(ID) FROM TourInstance")->toInteger();
        // Told when the work starts; the kill is timed from here.
        const char ready = 'R';
        if (write(STDOUT_FILENO, &ready, 1) != 1) return;
        // The set of values a settings work begins with is the one that the last killed work did
        // not save, so that every OK changes every value.
        const int first = p.settings.text(QStringLiteral("SalesTaxName"), {}) == QLatin1String("Tax A") ? 1 : 0;
        const QByteArray document = kind == QLatin1String("document") ? largeDocument() : QByteArray();
        for (int n = 0;; ++n) {
            if (kind == QLatin1String("confirm")) bookingRoad(main, departure, n);
            else if (kind == QLatin1String("generate")) generation(p, main, n);
            else if (kind == QLatin1String("settings")) settingsOk(p.ui, modal, &main, first + n);
            else if (kind == QLatin1String("setup")) setUpFinish(p.ui, modal, &main, first + n);
            else documents::writeAndOpen(p.ctx, QStringLiteral("Conf"), QStringLiteral(".rtf"), document);
        }
    });
    return 3;
}

// A journal with its header left behind: the kill came inside a transaction.
bool hotJournal(const QString& database) {
    QFile journal(database + QStringLiteral("-journal"));
    return journal.open(QIODevice::ReadOnly) && journal.read(8).size() == 8;
}

struct Tally {
    int kills = 0;
    int insideWrites = 0;
    int failures = 0;
};

// Runs this program's work `kind` and waits for it to end by itself: its exit status, or -1.
int runWork(const std::string& self, const char* kind) {
    const pid_t child = fork();
    if (child < 0) die(QStringLiteral("no fork"));
    if (child == 0) {
        execl(self.c_str(), self.c_str(), "work", kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the work, kills it `after` µs past its start, and checks with `check` what it leaves:
// the faults found, none when sound.
void killOnce(const std::string& self, const char* kind, std::chrono::microseconds after, const QString& database,
              const std::function<QStringList()>& check, Tally& tally) {
    int ready[2];
    if (pipe(ready) != 0) die(QStringLiteral("no pipe"));
    const pid_t child = fork();
    if (child < 0) die(QStringLiteral("no fork"));
    if (child == 0) {
        dup2(ready[1], STDOUT_FILENO);
        close(ready[0]);
        execl(self.c_str(), self.c_str(), "work", kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ready[1]);
    pollfd p{ready[0], POLLIN, 0};
    char byte = 0;
    if (poll(&p, 1, 60000) != 1 || read(ready[0], &byte, 1) != 1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        die(QStringLiteral("the %1 work did not start").arg(QString::fromLatin1(kind)));
    }
    close(ready[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status))
        die(QStringLiteral("the %1 work ended by itself before its kill, with status %2")
                .arg(QString::fromLatin1(kind))
                .arg(WEXITSTATUS(status)));
    ++tally.kills;
    if (hotJournal(database)) ++tally.insideWrites;
    QStringList broken;
    errors::guarded([&] { broken = check(); });
    if (broken.isEmpty() && errors::lastReportFile().isEmpty()) return;
    ++tally.failures;
    std::printf("  kill %d of the %s work at %lld µs: %s\n", tally.kills, kind,
                static_cast<long long>(after.count()), qPrintable(broken.join(QStringLiteral("; "))));
}

// The database after a kill: sound, and nothing of a booking or a generation stored in part.
QStringList databaseFaults(const QString& database, bool generation) {
    auto db = platform::Database::open(database);
    QStringList broken = drivers::brokenInvariants(*db);
    if (generation) broken += drivers::partialGenerations(*db);
    return broken;
}

// The values of `keys` that a settings file holds ("" for a missing one).
Values storedValues(const QString& file, const Values& keys) {
    QSettings settings(file, QSettings::IniFormat);
    Values stored;
    for (const auto& [key, value] : keys)
        stored[key] = settings.value(QStringLiteral("Config/") + key, QString()).toString();
    return stored;
}

// Files in `folder` that are none of `kept`.
QStringList strayFiles(const QString& folder, const QStringList& kept) {
    QStringList stray;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!kept.contains(name)) stray << name;
    return stray;
}

// After a kill of a settings work: the settings file holds the values it held before the work
// started (`before`), or those of one OK, never a mix; the database's two taxes are those of one
// OK; once the program has started again the file's copies of them are the database's, and no
// temporary or lock file is left. `before` is then what the next kill's work starts from.
QStringList settingsFaults(const std::string& self, const QString& home, const QString& database, Values& before) {
    const QString folder = home + QStringLiteral("/XDG_CONFIG_HOME/pellor");
    const QString file = folder + QStringLiteral("/Quorvel Pellor.ini");
    QStringList broken;
    const Values stored = storedValues(file, savedValues(0));
    if (stored != before && stored != savedValues(0) && stored != savedValues(1)) {
        QStringList mixed;
        for (const auto& [key, value] : stored) mixed << key + QLatin1Char('=') + value;
        broken << QStringLiteral("the settings file holds a mix: ") + mixed.join(QStringLiteral(", "));
    }
    if (const int status = runWork(self, "start"); status != 0)
        return broken << QStringLiteral("the next start ended with status %1").arg(status);
    auto db = platform::Database::open(database);
    const Values after = [&] {
        // A copy that the file does not hold is read as its default, which the start leaves unwritten.
        Values v = storedValues(file, savedValues(0));
        const Values defaults = {{QStringLiteral("SalesTaxName"), QStringLiteral("Sales Tax")},
                                 {QStringLiteral("SalesTaxPercentage"), QStringLiteral("10")},
                                 {QStringLiteral("SalesTaxName2"), QStringLiteral("Sales Tax2")},
                                 {QStringLiteral("SalesTaxPercentage2"), QStringLiteral("10")}};
        before = v;
        for (const auto& [key, fallback] : defaults)
            if (v.at(key).isEmpty()) v[key] = fallback;
        return v;
    }();
    const auto rate = [&](core::Id id) {
        const auto row = store::taxRate(*db, id);
        return row ? std::pair(row->name, row->percentage.decimalText()) : std::pair(QString(), QString());
    };
    const auto [name, percentage] = rate(2);
    const auto [name2, percentage2] = rate(3);
    for (const int set : {0, 1}) {
        const Values& v = savedValues(set);
        if (name == v.at(QStringLiteral("SalesTaxName")) &&
            (percentage != v.at(QStringLiteral("SalesTaxPercentage")) ||
             name2 != v.at(QStringLiteral("SalesTaxName2")) || percentage2 != v.at(QStringLiteral("SalesTaxPercentage2"))))
            broken << QStringLiteral("the database's taxes are a mix: %1 %2, %3 %4").arg(name, percentage, name2, percentage2);
    }
    if (after.at(QStringLiteral("SalesTaxName")) != name ||
        after.at(QStringLiteral("SalesTaxPercentage")) != percentage ||
        after.at(QStringLiteral("SalesTaxName2")) != name2 ||
        after.at(QStringLiteral("SalesTaxPercentage2")) != percentage2)
        broken << QStringLiteral("after the next start the settings' taxes are not the database's: %1 %2, %3 %4 "
                                 "against %5 %6, %7 %8")
                      .arg(after.at(QStringLiteral("SalesTaxName")), after.at(QStringLiteral("SalesTaxPercentage")),
                           after.at(QStringLiteral("SalesTaxName2")), after.at(QStringLiteral("SalesTaxPercentage2")),
                           name, percentage, name2, percentage2);
    const QStringList stray =
        strayFiles(folder, {QStringLiteral("Quorvel Pellor.ini"), QStringLiteral("pellor.ini")});
    if (!stray.isEmpty()) broken << QStringLiteral("left in the settings folder: ") + stray.join(QStringLiteral(", "));
    return broken;
}

// After a kill of the document work: every document under a document's name is whole, and at
// most the temporary of the write that was killed is left. The documents checked are removed.
QStringList documentFaults(const QString& home, const QByteArray& whole) {
    const QDir folder(home + QStringLiteral("/XDG_DATA_HOME/pellor/documents"));
    QStringList broken;
    int temporaries = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (name.startsWith(QLatin1Char('.'))) {
            ++temporaries;
            continue;
        }
        QFile document(folder.filePath(name));
        if (!document.open(QIODevice::ReadOnly) || document.readAll() != whole)
            broken << QStringLiteral("%1 is cut short (%2 of %3 bytes)").arg(name).arg(document.size()).arg(whole.size());
        document.close();
        QFile::remove(folder.filePath(name));
    }
    if (temporaries > 1) broken << QStringLiteral("%1 temporaries left").arg(temporaries);
    return broken;
}

qint64 count(const QString& database, platform::Sql sql) {
    qint64 n = -1;
    errors::guarded([&] { n = platform::Database::open(database)->value(sql)->toInteger(); });
    return n;
}

int killAll(const std::string& self, quint32 seed, int kills) {
    std::printf("pellor_faults: seed %u, %d kills of each work\n", seed, kills);
    std::fflush(stdout);
    std::mt19937 random(seed);
    errors::setProgramEnd([] { throw errors::ProgramEnded{}; });
    int failures = 0;
    const QByteArray document = largeDocument();
    // The moment of each kill: within the first rounds of the work, a round being a booking's
    // road, a generation, an OK, a finish or a document written.
    const struct {
        const char* kind;
        int roundMs;
    } works[] = {{"confirm", 240}, {"generate", 120}, {"settings", 60}, {"setup", 60}, {"document", 120}};
    for (const auto& w : works) {
        QTemporaryDir home;
        if (!home.isValid()) die(QStringLiteral("no temporary folder"));
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            qputenv(v, (home.path() + QLatin1Char('/') + QString::fromLatin1(v)).toUtf8());
        qputenv("HOME", home.path().toUtf8());
        const QString database = home.path() + QStringLiteral("/XDG_DATA_HOME/pellor/db.sqlite");
        const QLatin1String kind(w.kind);
        const bool confirm = kind == QLatin1String("confirm");
        const bool settings = kind == QLatin1String("settings") || kind == QLatin1String("setup");
        Values before = savedValues(0);
        for (auto& [key, value] : before) value.clear();
        const std::function<QStringList()> check = [&]() -> QStringList {
            if (kind == QLatin1String("document")) return documentFaults(home.path(), document);
            QStringList broken = databaseFaults(database, kind == QLatin1String("generate"));
            if (settings) broken += settingsFaults(self, home.path(), database, before);
            return broken;
        };
        Tally tally;
        std::uniform_int_distribution<int> moment(0, w.roundMs * 1000);
        for (int i = 0; i < kills; ++i)
            killOnce(self, w.kind, std::chrono::microseconds(moment(random)), database, check, tally);
        if (settings || kind == QLatin1String("document")) {
            std::printf("%s: %d kills, %d inside a transaction, %d with a fault\n", w.kind, tally.kills,
                        tally.insideWrites, tally.failures);
        } else {
            const qint64 stored = confirm ? count(database, "SELECT COUNT(*) FROM Booking WHERE CustomerID <> 0")
                                          : count(database, "SELECT COUNT(*) FROM Tour WHERE IsRecurrance = 1");
            std::printf("%s: %d kills, %d inside a transaction, %lld %s stored, %d with a broken database\n", w.kind,
                        tally.kills, tally.insideWrites, static_cast<long long>(stored),
                        confirm ? "bookings with their customer" : "generations", tally.failures);
            if (tally.insideWrites == 0) {
                std::printf("%s: no kill came inside a transaction\n", w.kind);
                ++failures;
            }
        }
        failures += tally.failures;
    }
    std::printf("pellor_faults: seed %u: %s\n", seed, failures == 0 ? "every database, settings file and document sound" : "FAILED");
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string(argv[1]) == "work") return work(argc, argv, QString::fromLatin1(argv[2]));
    QCoreApplication app(argc, argv);
    const quint32 seed = argc > 1 ? static_cast<quint32>(std::stoul(argv[1])) : std::random_device{}();
    const int kills = argc > 2 ? std::stoi(argv[2]) : 50;
    return killAll(QCoreApplication::applicationFilePath().toStdString(), seed, kills);
}
