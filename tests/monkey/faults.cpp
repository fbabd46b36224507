// Kills the program while it writes, at moments drawn from a seed, and checks the database that
// it leaves after each kill.
//
//   pellor_faults [SEED [KILLS]]   kills a booking's road to its confirmation KILLS times (50 by
//                                  default), then a year's generation of departures as often
//   pellor_faults work KIND        (the program killed) works KIND, "confirm" or "generate", over
//                                  and over in the user's folders
//
// The killed program is this executable, started afresh for every kill in a temporary HOME: it
// puts the main window together as `main` does and works its real widgets offscreen.

#include "invariants.h"
#include "input.h"
#include "program.h"

#include "booking/booking_view.h"
#include "booking/step_customer.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "tours/tour_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace {

// Says yes to every question and OK to every message, as a user in a hurry does.
class YesPrompter final : public core::Prompter {
public:
    core::Answer ask(const QString&, core::Buttons buttons, core::Icon, const QString&) override {
        return buttons == core::Buttons::YesNo || buttons == core::Buttons::YesNoCancel ? core::Answer::Yes
                                                                                          : core::Answer::Ok;
    }
};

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
    widgets::ExecModal modal;
    drivers::Program p(prompts, modal);
    errors::guarded([&] {
        shell::MainWindow main(p.ui);
        main.load();
        main.show();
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
        for (int n = 0;; ++n) kind == QLatin1String("confirm") ? bookingRoad(main, departure, n) : generation(p, main, n);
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

// Starts the work, kills it `after` µs past its start, and checks the database it leaves.
void killOnce(const std::string& self, const char* kind, std::chrono::microseconds after, const QString& database,
              Tally& tally) {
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
    errors::guarded([&] {
        auto db = platform::Database::open(database);
        broken = drivers::brokenInvariants(*db);
        if (QLatin1String(kind) == QLatin1String("generate")) broken += drivers::partialGenerations(*db);
    });
    if (broken.isEmpty() && errors::lastReportFile().isEmpty()) return;
    ++tally.failures;
    std::printf("  kill %d of the %s work at %lld µs: %s\n", tally.kills, kind,
                static_cast<long long>(after.count()), qPrintable(broken.join(QStringLiteral("; "))));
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
    // The moment of each kill: within the first rounds of the work, a round being a booking's
    // road or a generation.
    const struct {
        const char* kind;
        int roundMs;
    } works[] = {{"confirm", 240}, {"generate", 120}};
    for (const auto& w : works) {
        QTemporaryDir home;
        if (!home.isValid()) die(QStringLiteral("no temporary folder"));
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            qputenv(v, (home.path() + QLatin1Char('/') + QString::fromLatin1(v)).toUtf8());
        qputenv("HOME", home.path().toUtf8());
        const QString database = home.path() + QStringLiteral("/XDG_DATA_HOME/pellor/db.sqlite");
        Tally tally;
        std::uniform_int_distribution<int> moment(0, w.roundMs * 1000);
        for (int i = 0; i < kills; ++i)
            killOnce(self, w.kind, std::chrono::microseconds(moment(random)), database, tally);
        const bool confirm = QLatin1String(w.kind) == QLatin1String("confirm");
        const qint64 stored = confirm ? count(database, "SELECT COUNT(*) FROM Booking WHERE CustomerID <> 0")
                                      : count(database, "SELECT COUNT(*) FROM Tour WHERE IsRecurrance = 1");
        std::printf("%s: %d kills, %d inside a transaction, %lld %s stored, %d with a broken database\n", w.kind,
                    tally.kills, tally.insideWrites, static_cast<long long>(stored),
                    confirm ? "bookings with their customer" : "generations", tally.failures);
        failures += tally.failures;
        if (tally.insideWrites == 0) {
            std::printf("%s: no kill came inside a transaction\n", w.kind);
            ++failures;
        }
    }
    std::printf("pellor_faults: seed %u: %s\n", seed, failures == 0 ? "every database sound" : "FAILED");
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
