#include "reports/exports.h"

#include "charges/card.h"
#include "errors/trap.h"
#include "reports/csv.h"
#include "store/exports.h"
#include "widgets/file_dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QProgressDialog>

#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace reports {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("reports::exports", text); }

constexpr qint64 kRowsPerStep = 1024;  // rows written between two looks at the progress dialog

const QString kUnableToWrite = QStringLiteral("Unable to write to file.");

// A step of the progress every kRowsPerStep rows; false once the user cancelled.
class Steps {
public:
    Steps(const Progress& progress, qint64 total) : progress_(progress), total_(total) {}
    bool next() {
        ++done_;
        if (!progress_ || done_ % kRowsPerStep != 0) return true;
        cancelled_ = cancelled_ || !progress_(done_, total_);
        return !cancelled_;
    }
    bool cancelled() const { return cancelled_; }

private:
    const Progress& progress_;
    qint64 total_;
    qint64 done_ = 0;
    bool cancelled_ = false;
};

// The rule of `generalDate`, from the written forms of the day and of the time of day: a time alone
// on the day that stands for none, a day alone at midnight, else both.
template <class Text, class Day, class Clock>
Text generalDateOf(const QDate& date, const QTime& time, Day&& day, Clock&& clock, const Text& blank) {
    if (date == QDate(1899, 12, 30)) return clock(time);
    if (time == QTime(0, 0)) return day(date);
    return day(date) + blank + clock(time);
}

// Thrown out of a row loop to stop reading.
struct Stop {};

// The written form of each stored date, worked out once: departures and customers repeat theirs
// over many rows.
class Dates {
public:
    explicit Dates(const core::Regional& regional) : regional_(regional) {}
    const QString& text(const QString& stored) {
        auto at = texts_.find(stored);
        if (at == texts_.end())
            at = texts_.insert(stored, generalDate(regional_, platform::parseStoredDateTime(stored)));
        return *at;
    }
    // The same for a date stored as UTF-8, written as UTF-8, good until the next call. The stored
    // form "yyyy-MM-dd HH:mm:ss" is looked up by its digits in a table of its own; any other text
    // by the text itself.
    QByteArrayView utf8(QByteArrayView stored) {
        if (stored.isEmpty()) return {};
        if (const qint64 digits = storedDigits(stored); digits >= 0) {
            size_t at = slot(digits);
            while (slots_[at].digits != digits) {
                if (slots_[at].digits < 0) return fill(at, digits, stored);
                at = (at + 1) & (slots_.size() - 1);
            }
            return {written_.data() + slots_[at].begin, static_cast<qsizetype>(slots_[at].size)};
        }
        const std::string_view key(stored.data(), static_cast<size_t>(stored.size()));
        auto at = utf8_.find(key);
        if (at == utf8_.end()) at = utf8_.emplace(std::string(key), written(stored)).first;
        return at->second;
    }

private:
    // The fourteen digits of the stored form as one number; -1 for any other text.
    static qint64 storedDigits(QByteArrayView t) {
        if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':') return -1;
        qint64 n = 0;
        for (const int i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
            const unsigned d = static_cast<unsigned char>(t[i]) - '0';
            if (d > 9) return -1;
            n = n * 10 + d;
        }
        return n;
    }
    size_t slot(qint64 digits) const {
        return static_cast<size_t>((static_cast<quint64>(digits) * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    QByteArray written(QByteArrayView stored) const {
        return generalDate(regional_, platform::parseStoredDateTime(QString::fromUtf8(stored))).toUtf8();
    }
    // The stored form written from its digits, with no look at the time zone for each one: the
    // same text as through a local date and time, except on a day when the clocks change, whose
    // times are written that way.
    QByteArray written(qint64 digits, QByteArrayView stored) {
        const auto part = [digits](int from, int count) {
            qint64 n = digits;
            for (int i = 0; i < 14 - from - count; ++i) n /= 10;
            qint64 m = 1;
            for (int i = 0; i < count; ++i) m *= 10;
            return static_cast<int>(n % m);
        };
        const QDate date(part(0, 4), part(4, 2), part(6, 2));
        const QTime time(part(8, 2), part(10, 2), part(12, 2));
        if (!date.isValid() || !time.isValid() || clocksChange(date)) return written(stored);
        // Many dates share their day or their time of day: each is written once.
        const auto day = [this](const QDate& d) -> const QByteArray& {
            auto at = days_.find(d.toJulianDay());
            if (at == days_.end()) at = days_.emplace(d.toJulianDay(), regional_.shortDate(d).toUtf8()).first;
            return at->second;
        };
        const auto clock = [this](const QTime& t) -> const QByteArray& {
            auto at = times_.find(t.msecsSinceStartOfDay());
            if (at == times_.end()) at = times_.emplace(t.msecsSinceStartOfDay(), regional_.time(t).toUtf8()).first;
            return at->second;
        };
        return generalDateOf(date, time, day, clock, QByteArray(" "));
    }
    // True when the offset from UTC differs at the day's midnight and the next, or the day has no
    // midnight. Each day's midnight is looked at once, whether as a day or as the day after one:
    // every look reads the time zone anew.
    bool clocksChange(const QDate& day) {
        const Midnight at = midnight(day);
        return !at.exists || at.offset != midnight(day.addDays(1)).offset;
    }
    struct Midnight {
        int offset;   // from UTC, in seconds
        bool exists;  // false where the clocks skip it
    };
    Midnight midnight(const QDate& day) {
        const qint64 key = day.toJulianDay();
        if (const auto at = midnights_.find(key); at != midnights_.end()) return at->second;
        const QDateTime start(day, QTime(0, 0));
        return midnights_.emplace(key, Midnight{start.offsetFromUtc(), start.time() == QTime(0, 0)}).first->second;
    }
    // Keeps the table at most half full, so that a look-up meets an empty slot soon.
    QByteArrayView fill(size_t at, qint64 digits, QByteArrayView stored) {
        if (2 * (used_ + 1) > slots_.size()) {
            std::vector<Slot> before(slots_.size() * 2);
            before.swap(slots_);
            --shift_;
            for (const Slot& s : before)
                if (s.digits >= 0) {
                    size_t to = slot(s.digits);
                    while (slots_[to].digits >= 0) to = (to + 1) & (slots_.size() - 1);
                    slots_[to] = s;
                }
            at = slot(digits);
            while (slots_[at].digits >= 0) at = (at + 1) & (slots_.size() - 1);
        }
        ++used_;
        const QByteArray text = written(digits, stored);
        slots_[at] = {digits, static_cast<quint32>(written_.size()), static_cast<quint32>(text.size())};
        written_.append(text.constData(), static_cast<size_t>(text.size()));
        return {written_.data() + slots_[at].begin, static_cast<qsizetype>(slots_[at].size)};
    }

    // A date by its digits, and where its written form is in written_.
    struct Slot {
        qint64 digits = -1;
        quint32 begin = 0, size = 0;
    };
    static constexpr int kFirstBits = 10;
    std::vector<Slot> slots_ = std::vector<Slot>(size_t{1} << kFirstBits);
    std::string written_;  // the written forms, one after another
    int shift_ = 64 - kFirstBits;
    size_t used_ = 0;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const core::Regional& regional_;
    std::unordered_map<qint64, Midnight> midnights_;  // by the day's Julian number
    std::unordered_map<qint64, QByteArray> days_;     // the written day, by its Julian number
    std::unordered_map<int, QByteArray> times_;       // the written time, by its milliseconds
    QHash<QString, QString> texts_;
    std::unordered_map<std::string, QByteArray, Hash, std::equal_to<>> utf8_;
};

void writeCustomer(csv::Writer& out, Dates& dates, const store::ExportedCustomer& c) {
    for (const QString* t : {&c.firstName, &c.lastName, &c.address1, &c.address2, &c.city, &c.state, &c.postCode,
                             &c.country, &c.phone, &c.email, &c.businessName})
        out.text(*t);
    out.value(dates.text(c.submittedDate));
}

// False, with the user told, when the file cannot be made.
bool opened(core::Context& ctx, csv::Writer& out) {
    if (out.open()) return true;
    ctx.prompts.tell(kUnableToWrite, core::Icon::Critical);
    return false;
}

ExportOutcome finish(core::Context& ctx, csv::Writer& out, bool cancelled) {
    if (cancelled) {
        out.cancel();
        return ExportOutcome::Cancelled;
    }
    if (!out.commit()) {
        ctx.prompts.tell(kUnableToWrite, core::Icon::Critical);
        return ExportOutcome::NotWritten;
    }
    return ExportOutcome::Written;
}

void ask(widgets::Ui& ui, QWidget* owner, const QString& title,
         ExportOutcome (*write)(core::Context&, const QString&, const Progress&)) {
    widgets::SaveFileRequest request;
    request.filter = QStringLiteral("CSV(*.CSV)|*.CSV");
    request.title = title;
    request.defaultExtension = QStringLiteral(".csv");
    request.placement = 0;
    if (!widgets::VBGetSaveFileName(owner, request)) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QGuiApplication::restoreOverrideCursor(); }
    } restore;
    write(ui.ctx, request.fileName, progressDialog(owner, tr("Exporting...")));
}

}  // namespace

QString generalDate(const core::Regional& regional, const QDateTime& at) {
    if (!at.isValid()) return {};
    return generalDate(regional, at.date(), at.time());
}

QString generalDate(const core::Regional& regional, const QDate& date, const QTime& time) {
    return generalDateOf(
        date, time, [&regional](const QDate& d) { return regional.shortDate(d); },
        [&regional](const QTime& t) { return regional.time(t); }, QStringLiteral(" "));
}

ExportOutcome exportCustomers(core::Context& ctx, const QString& path, const Progress& progress) {
    const errors::Trap trap{"frmMain", NAMED(path), "mnuFileExportCustomers_Click"};
    csv::Writer out(path);
    if (!opened(ctx, out)) return ExportOutcome::NotWritten;
    out.raw(csv::quotedHeader({"FirstName", "LastName", "Address1", "Address2", "City", "State", "PostCode",
                               "Country", "Phone", "Email", "BusinessName", "SubmittedDate"}));
    out.raw(csv::kLineEnd);
    Steps steps(progress, progress ? store::customerCount(ctx.db()) : 0);
    Dates dates(ctx.regional);
    try {
        store::eachExportedCustomer(ctx.db(), [&](const store::ExportedCustomer& c) {
            writeCustomer(out, dates, c);
            out.endLine();
            if (!steps.next()) throw Stop{};
        });
    } catch (const Stop&) {
    }
    return finish(ctx, out, steps.cancelled());
}

ExportOutcome exportReservations(core::Context& ctx, const QString& path, const Progress& progress) {
    const errors::Trap trap{"frmMain", NAMED(path), "mnuFileExportResCSV_Click"};
    csv::Writer out(path);
    if (!opened(ctx, out)) return ExportOutcome::NotWritten;
    out.raw(u"FromDate, ToDate, Notes, NoGuests, PaymentMethod, CreditCardNo, CreditCardExpiry, CreditCardType, "
            u"FirstName, LastName, Address1, Address2, City, State, PostCode, Country, Phone, Email, SubmittedDate, "
            u"BusinessName, BookingCustomField\r\n");
    const charges::CardNumbers cards(ctx);
    // The rows of one booking follow each other, so its card is opened once for them all.
    QByteArray lastStored, lastShown;
    Dates dates(ctx.regional);
    try {
        Steps steps(progress, progress ? store::bookedDepartureCount(ctx.db()) : 0);
        // A customer's cells, and a departure's, are the same on each of its rows: they are written once.
        const auto customerText = [&dates](const store::ExportedReservationCustomer& c, std::string& text) {
            for (const QByteArrayView t : {c.firstName, c.lastName, c.address1, c.address2, c.city, c.state, c.postCode,
                                           c.country, c.phone, c.email})
                csv::appendText(text, t);
            csv::appendValue(text, dates.utf8(c.submittedDate));
            csv::appendText(text, c.businessName);
        };
        const auto departureText = [&dates](QByteArrayView from, QByteArrayView to, std::string& text) {
            csv::appendValue(text, dates.utf8(from));
            csv::appendValue(text, dates.utf8(to));
        };
        store::eachExportedReservation(ctx.db(), customerText, departureText, [&](const store::ExportedReservation& r) {
            if (r.creditCardNo != lastStored) {
                lastStored = r.creditCardNo.toByteArray();
                lastShown = lastStored.isEmpty() ? QByteArray() : cards.shown(QString::fromUtf8(lastStored)).toUtf8();
            }
            out.cells(r.departure);
            out.text(r.notes);
            char number[24];
            out.value(QByteArrayView(number, std::to_chars(number, number + sizeof number, r.noGuests).ptr - number));
            out.text(r.paymentMethod);
            out.value(lastShown);
            out.text(r.creditCardExpiry);
            out.text(r.creditCardType);
            out.cells(r.customer);
            out.text(r.bookingCustomField);
            out.endLine();
            if (!steps.next()) throw Stop{};
        });
        if (steps.cancelled()) return finish(ctx, out, true);
    } catch (const Stop&) {
        return finish(ctx, out, true);
    } catch (const errors::TrappedError&) {
        // A failure while reading leaves no file behind and the program going on.
        out.cancel();
        ctx.prompts.tell(kUnableToWrite, core::Icon::Critical);
        return ExportOutcome::NotWritten;
    }
    return finish(ctx, out, false);
}

void mnuFileExportCustomers_Click(widgets::Ui& ui, QWidget* owner) {
    const errors::Trap trap{"frmMain"};
    ask(ui, owner, tr("Export Customers"), &exportCustomers);
}

void mnuFileExportResCSV_Click(widgets::Ui& ui, QWidget* owner) {
    const errors::Trap trap{"frmMain"};
    ask(ui, owner, tr("Export Accounts"), &exportReservations);
}

Progress progressDialog(QWidget* owner, const QString& label) {
    auto dialog = std::make_shared<QProgressDialog>(label, tr("Cancel"), 0, 0, owner);
    dialog->setObjectName(QStringLiteral("frmProgress"));
    dialog->setWindowTitle(core::kProgramTitle);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(1000);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
    return [dialog](qint64 done, qint64 total) {
        if (total > 0 && dialog->maximum() == 0) dialog->setMaximum(static_cast<int>(std::min<qint64>(total, INT_MAX)));
        dialog->setValue(static_cast<int>(std::min<qint64>(done, dialog->maximum() > 0 ? dialog->maximum() : done)));
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
}

}  // namespace reports
