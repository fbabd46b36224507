// Looks for card numbers in a dump of the program's memory, taken once a booking paid by card has
// been confirmed: a number refused by the card check and corrected, then the accepted one, typed on
// the payment step with card validation on, the view left. Neither may be anywhere in the dump, as
// digits or grouped as typed, in UTF-8 or in UTF-16.
//
//   pellor_card_dump        makes two numbers at random, has the program type them, dumps it with
//                           gcore and searches the dump; fails when a number is found
//   pellor_card_dump work   (the dumped program) reads the numbers from its input, types them key
//                           by key, says so on its output, and waits for its input to close
//
// The dumped program is this executable, started afresh in a temporary HOME: it puts the main
// window together as `main` does and works its real widgets on the display it is given
// (offscreen without one; scripts/card-dump gives it a virtual X display). The numbers reach it
// through a pipe, never through its arguments or environment, so that only typing puts them into
// its memory. A third number, which it keeps on purpose, shows that the dump holds its memory.

#include "input.h"
#include "program.h"

#include "booking/booking_view.h"
#include "booking/step_payment.h"
#include "errors/guard.h"
#include "errors/report.h"
#include "platform/card_seal.h"
#include "store/bookings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

[[noreturn]] void die(const QString& text) {
    std::fprintf(stderr, "pellor_card_dump: %s\n", qPrintable(text));
    std::exit(2);
}

// Answers OK to every message and keeps their texts.
class OkPrompter final : public core::Prompter {
public:
    core::Answer ask(const QString& text, core::Buttons buttons, core::Icon, const QString&) override {
        told.push_back(text);
        return buttons == core::Buttons::YesNo || buttons == core::Buttons::YesNoCancel ? core::Answer::Yes
                                                                                        : core::Answer::Ok;
    }
    std::vector<QString> told;
};

// Types the characters of `text` as key presses on the window, through the whole input path.
void typeKeys(QWindow* window, const char* text, size_t size) {
    for (size_t i = 0; i < size; ++i) QTest::keyClick(window, text[i]);
}

int work(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    drivers::printOnlyFailures();
    // The dumping process is not this one's parent.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    // Three lines: the number to refuse, the number to accept, the number kept.
    std::array<char, 256> input{};
    size_t got = 0;
    int lines = 0;
    while (lines < 3 && got < input.size()) {
        const ssize_t n = ::read(STDIN_FILENO, input.data() + got, 1);
        if (n <= 0) die(QStringLiteral("the numbers did not come"));
        if (input[got++] == '\n') ++lines;
    }
    const char* refused = input.data();
    const size_t refusedSize = std::strchr(refused, '\n') - refused;
    const char* accepted = refused + refusedSize + 1;
    const size_t acceptedSize = std::strchr(accepted, '\n') - accepted;
    const char* keptText = accepted + acceptedSize + 1;
    const QString kept = QString::fromLatin1(keptText, static_cast<qsizetype>(std::strchr(keptText, '\n') - keptText));
    const QByteArray keptBytes = kept.toLatin1();

    QApplication app(argc, argv);
    initResources();
    OkPrompter prompts;
    widgets::ExecModal modal;
    drivers::Program p(prompts, modal);
    int status = 2;
    errors::guarded([&] {
        p.settings.set(core::setting::CreditCardValidation, true);
        shell::MainWindow main(p.ui);
        main.load();
        main.show();
        QApplication::setActiveWindow(&main);
        auto& db = p.ctx.db();
        db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID) VALUES ('Harbour Cruise', 2, 1)");
        db.run(
            "INSERT INTO TourInstance (TourID, FromDate, ToDate, MinPeople, MaxPeople, ChargeForEach, UnitPrice) "
            "VALUES (?, '2027-01-05 09:00:00', '2027-01-05 17:00:00', 1, 10, 'Per Person per Tour', 400000)",
            {db.lastInsertId()});
        const core::Id departure = db.lastInsertId();

        auto& view = *main.bookingView;
        drivers::startBooking(main, departure, QStringLiteral("Ann"));
        drivers::click(view.cmdNext[0]);
        if (view.bookingStep() != 2) die(QStringLiteral("the payment step was not reached"));
        const core::Id booking = view.bookingId();

        auto& payment = *view.paymentStep;
        SelectCombo(*payment.cboPaymentMethod, QStringLiteral("Credit Card"));
        QWindow* window = main.windowHandle();
        drivers::click(payment.txtCreditCardNo);
        typeKeys(window, refused, refusedSize);
        drivers::click(view.cmdNext[0]);
        if (view.bookingStep() != 2 || prompts.told.empty() ||
            !prompts.told.back().startsWith(QStringLiteral("Credit Card number is not valid.")))
            die(QStringLiteral("the first number was not refused"));
        // Typed over the refused number, as a user corrects it.
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeKeys(window, accepted, acceptedSize);
        drivers::click(view.cmdNext[0]);
        if (view.bookingStep() != 3) die(QStringLiteral("the second number was not accepted"));
        if (!platform::CardSeal::isSealed(store::bookingPayment(db, booking)->creditCardNo))
            die(QStringLiteral("no sealed number was stored"));
        drivers::click(view.cmdNext[0]);
        if (main.currentView() == main.bookingView) die(QStringLiteral("the booking was not confirmed"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        platform::wipe(input.data(), input.size());

        const char ready = 'R';
        if (::write(STDOUT_FILENO, &ready, 1) != 1) return;
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
        status = kept.size() == keptBytes.size() ? 0 : 2;
    });
    return status;
}

// A number of 16 digits, the last one made to pass the check digit test or to fail it.
std::string cardNumber(std::mt19937_64& random, bool passes) {
    std::string digits;
    std::uniform_int_distribution<int> digit(0, 9);
    digits += '4';
    for (int i = 1; i < 15; ++i) digits += static_cast<char>('0' + digit(random));
    int sum = 0;
    for (int i = 14, k = 0; i >= 0; --i, ++k) {
        int d = digits[static_cast<size_t>(i)] - '0';
        if (k % 2 == 0) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        sum += d;
    }
    const int check = (10 - sum % 10) % 10;
    digits += static_cast<char>('0' + (passes ? check : (check + 1 + digit(random) % 9) % 10));
    return digits;
}

// "4111 1111 1111 1111": the digits in groups of four, as they are typed from a card.
std::string grouped(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

std::string utf16(const std::string& ascii) {
    std::string out;
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

size_t occurrences(const QByteArray& dump, const std::string& pattern) {
    size_t n = 0;
    const char* at = dump.constData();
    const char* end = at + dump.size();
    while (const void* found = memmem(at, static_cast<size_t>(end - at), pattern.data(), pattern.size())) {
        ++n;
        at = static_cast<const char*>(found) + 1;
    }
    return n;
}

// Runs a program to its end with its output into `log`; its exit status, or -1.
int run(const std::vector<std::string>& arguments, const QString& log) {
    const pid_t child = fork();
    if (child < 0) die(QStringLiteral("no fork"));
    if (child == 0) {
        const int out = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int dumpAndSearch(const std::string& self) {
    QTemporaryDir home;
    if (!home.isValid()) die(QStringLiteral("no temporary folder"));
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qputenv(v, (home.path() + QLatin1Char('/') + QString::fromLatin1(v)).toUtf8());
    qputenv("HOME", home.path().toUtf8());

    std::mt19937_64 random(std::random_device{}());
    const std::string refused = cardNumber(random, false);
    const std::string accepted = cardNumber(random, true);
    const std::string kept = cardNumber(random, true);

    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) die(QStringLiteral("no pipe"));
    const pid_t child = fork();
    if (child < 0) die(QStringLiteral("no fork"));
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[1]);
        close(out[0]);
        execl(self.c_str(), self.c_str(), "work", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    const std::string handed = grouped(refused) + '\n' + grouped(accepted) + '\n' + kept + '\n';
    if (::write(in[1], handed.data(), handed.size()) != static_cast<ssize_t>(handed.size()))
        die(QStringLiteral("the numbers could not be handed over"));
    pollfd ready{out[0], POLLIN, 0};
    char byte = 0;
    if (poll(&ready, 1, 60000) != 1 || ::read(out[0], &byte, 1) != 1 || byte != 'R') {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        die(QStringLiteral("the program did not get the booking confirmed"));
    }

    const QString prefix = home.path() + QStringLiteral("/core");
    const QString log = home.path() + QStringLiteral("/gcore.log");
    const int dumped = run({"gcore", "-o", prefix.toStdString(), std::to_string(child)}, log);
    close(in[1]);
    int status = 0;
    waitpid(child, &status, 0);
    QFile dumpFile(prefix + QLatin1Char('.') + QString::number(child));
    if (dumped != 0 || !dumpFile.open(QIODevice::ReadOnly)) {
        QFile logFile(log);
        logFile.open(QIODevice::ReadOnly);
        die(QStringLiteral("gcore could not dump the program:\n") + QString::fromLocal8Bit(logFile.readAll()));
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) die(QStringLiteral("the program did not end well"));
    const QByteArray dump = dumpFile.readAll();
    dumpFile.close();
    dumpFile.remove();

    struct Sought {
        const char* what;
        std::string text;
    };
    const std::vector<Sought> numbers{{"the refused number", refused},
                                      {"the refused number as typed", grouped(refused)},
                                      {"the accepted number", accepted},
                                      {"the accepted number as typed", grouped(accepted)}};
    int found = 0;
    std::printf("pellor_card_dump: a dump of %lld MB\n", static_cast<long long>(dump.size() >> 20));
    for (const auto& s : numbers) {
        for (const bool wide : {false, true}) {
            const size_t n = occurrences(dump, wide ? utf16(s.text) : s.text);
            std::printf("  %s in %s: %s\n", s.what, wide ? "UTF-16" : "UTF-8", n == 0 ? "not found" : "FOUND");
            if (n != 0) ++found;
        }
    }
    // The number the program keeps must be found, or the dump does not hold its memory.
    const bool keptFound = occurrences(dump, kept) > 0 && occurrences(dump, utf16(kept)) > 0;
    if (!keptFound) std::printf("  the number kept on purpose was not found: the dump is not the program's memory\n");
    const bool passed = found == 0 && keptFound;
    std::printf("pellor_card_dump: %s\n", passed ? "no card number in the dump" : "FAILED");
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "work") return work(argc, argv);
    QCoreApplication app(argc, argv);
    return dumpAndSearch(QCoreApplication::applicationFilePath().toStdString());
}
