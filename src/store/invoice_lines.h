#pragma once
// The invoice lines of a booking and what they are made from: the catalogue's items, the tax
// rates and the booked departures with their tours.

#include "core/module_state.h"
#include "core/money.h"
#include "platform/database.h"
#include "store/tax_rates.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace store {

using core::Id;

struct InvoiceLineRow {
    Id id = 0;
    Id itemId = 0;
    qint64 quantity = 0;
    QString name;
    core::Money amount;  // the unit price
    QString taxRateName;
    core::Percentage taxRatePercentage;
};

// The item ids with a fixed meaning.
inline constexpr Id kTourItem = 1;
inline constexpr Id kFreeItem = 2;

// Every line of a booking, in the order they were added. One query.
std::vector<InvoiceLineRow> invoiceLines(platform::Database& db, Id booking);
std::optional<InvoiceLineRow> invoiceLine(platform::Database& db, Id line);
qint64 invoiceLineCount(platform::Database& db, Id booking);

// The one writer of new lines. Items 1 and 2 take the caller's name, amount and tax; any other
// item the catalogue's own. None when the item or its tax rate does not exist: nothing is added.
std::optional<Id> AddNewInvoiceLineToDB(platform::Database& db, Id booking, Id itemId, qint64 quantity,
                                        const QString& name, core::Money amount, const QString& taxRateName,
                                        core::Percentage taxRatePercentage);
void updateInvoiceLine(platform::Database& db, const InvoiceLineRow& line, Id booking);
void deleteInvoiceLine(platform::Database& db, Id line);
void deleteTourLines(platform::Database& db, Id booking);

// A booked departure with what its tour line is made of; departures whose tour names no existing
// tax rate are left out.
struct TourLineSource {
    QString tourName;
    QDateTime from;
    QDateTime to;
    core::Money unitPrice;
    Id commissionId = 0;
    double commissionPercentage = 0;
    QString chargeForEach;
    QString taxName;
    core::Percentage taxPercentage;
};
std::vector<TourLineSource> tourLineSources(platform::Database& db, Id booking);
// How many of the booking's departures have a tour without an existing tax rate.
qint64 departuresWithoutTaxRate(platform::Database& db, Id booking);

struct ItemRow {
    Id id = 0;
    QString name;
    core::Money saleAmount;
    Id taxRateId = 0;
    QString taxName;
    core::Percentage taxPercentage;
};
// The items marked as default, with their tax rates.
std::vector<ItemRow> defaultItems(platform::Database& db);
// One item with its tax rate; none when either is missing.
std::optional<ItemRow> itemWithTax(platform::Database& db, Id id);
// Every item but the two reserved ones, by name.
std::vector<ItemRow> catalogueItems(platform::Database& db);



}  // namespace store
