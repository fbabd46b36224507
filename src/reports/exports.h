#pragma once
// The customer and reservation exports of the File menu: every customer, and every booked
// departure with its booking and customer, as comma-separated text (see csv.h). The file is
// replaced only once the new one is whole; a card number leaves the program only as its last
// four digits.

#include "widgets/ui.h"

#include <QString>

#include <functional>

class QWidget;

namespace reports {

// Told how far a long piece of work has come; answers false once the user has cancelled it.
using Progress = std::function<bool(qint64 done, qint64 total)>;

enum class ExportOutcome {
    Written,
    Cancelled,   // by the user; any earlier file stays as it was
    NotWritten,  // the user was told; any earlier file stays as it was
};

// A stored date as the exports write it: the regional short date, and the time when it is not
// midnight; the time alone for a time of day with no date; empty for none.
QString generalDate(const core::Regional& regional, const QDateTime& at);
QString generalDate(const core::Regional& regional, const QDate& date, const QTime& time);

ExportOutcome exportCustomers(core::Context& ctx, const QString& path, const Progress& progress = {});
ExportOutcome exportReservations(core::Context& ctx, const QString& path, const Progress& progress = {});

// The two commands: ask for the file, then write it under a progress dialog that can be cancelled.
void mnuFileExportCustomers_Click(widgets::Ui& ui, QWidget* owner);
void mnuFileExportResCSV_Click(widgets::Ui& ui, QWidget* owner);

// Shows a cancellable progress dialog over `owner` once work has run for a while.
Progress progressDialog(QWidget* owner, const QString& label);

}  // namespace reports
