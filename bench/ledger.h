#pragma once
// A ledger of the size a tour operator reaches: tours with a departure a day each, customers,
// bookings and their invoice lines, ending on a given day.

#include <QDate>
#include <QString>

namespace bench {

struct LedgerSize {
    int years;
    int tours = 30;
    int departures;    // spread evenly over the years
    int customers;
    int bookings;
    int invoiceLines;  // spread over the bookings
};

LedgerSize oneYear();
LedgerSize tenYears();
LedgerSize thirtyYears();

// Writes a new ledger at `path` from the shipped schema; its last day is `lastDay`.
void makeLedger(const QString& path, const QString& schemaFile, const LedgerSize& size, const QDate& lastDay);

}  // namespace bench
