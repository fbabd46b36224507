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

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>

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
    // The same for a date stored as UTF-8, written as UTF-8.
    QByteArrayView utf8(QByteArrayView stored) {
        const std::string_view key(stored.data(), static_cast<size_t>(stored.size()));
        auto at = utf8_.find(key);
        if (at == utf8_.end()) {
            const QString written =
                generalDate(regional_, platform::parseStoredDateTime(QString::fromUtf8(stored)));
            at = utf8_.emplace(std::string(key), written.toUtf8()).first;
        }
        return at->second;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const core::Regional& regional_;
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
    if (at.date() == QDate(1899, 12, 30)) return regional.time(at.time());
    if (at.time() == QTime(0, 0)) return regional.shortDate(at.date());
    return regional.shortDateTime(at);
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
        store::eachExportedReservation(ctx.db(), [&](const store::ExportedReservation& r) {
            if (r.creditCardNo != lastStored) {
                lastStored = r.creditCardNo.toByteArray();
                lastShown = lastStored.isEmpty() ? QByteArray() : cards.shown(QString::fromUtf8(lastStored)).toUtf8();
            }
            out.value(dates.utf8(r.fromDate));
            out.value(dates.utf8(r.toDate));
            out.text(r.notes);
            char number[24];
            out.value(QByteArrayView(number, std::snprintf(number, sizeof number, "%lld",
                                                           static_cast<long long>(r.noGuests))));
            out.text(r.paymentMethod);
            out.value(lastShown);
            for (const QByteArrayView t : {r.creditCardExpiry, r.creditCardType, r.firstName, r.lastName, r.address1,
                                           r.address2, r.city, r.state, r.postCode, r.country, r.phone, r.email})
                out.text(t);
            out.value(dates.utf8(r.submittedDate));
            out.text(r.businessName);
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
