#include "store/invoice_lines.h"

namespace store {

using core::Money;
using core::Percentage;
using platform::Row;

namespace {
InvoiceLineRow lineOf(const Row& r) {
    return {r.integer(0), r.integer(1), r.integer(2), r.text(3), Money::fromUnits(r.integer(4)), r.text(5),
            Percentage::fromDouble(r.real(6))};
}
ItemRow itemOf(const Row& r) {
    return {r.integer(0), r.text(1), Money::fromUnits(r.integer(2)), r.integer(3), r.text(4),
            Percentage::fromDouble(r.real(5))};
}
}  // namespace

std::vector<InvoiceLineRow> invoiceLines(platform::Database& db, Id booking) {
    std::vector<InvoiceLineRow> rows;
    db.each("SELECT ID, ItemID, Quantity, COALESCE(Name, ''), Amount, COALESCE(TaxRateName, ''), TaxRatePercentage "
            "FROM InvoiceLine WHERE BookingID = ? ORDER BY ID",
            {booking}, [&rows](const Row& r) { rows.push_back(lineOf(r)); });
    return rows;
}

std::optional<InvoiceLineRow> invoiceLine(platform::Database& db, Id line) {
    std::optional<InvoiceLineRow> row;
    db.each("SELECT ID, ItemID, Quantity, COALESCE(Name, ''), Amount, COALESCE(TaxRateName, ''), TaxRatePercentage "
            "FROM InvoiceLine WHERE ID = ?",
            {line}, [&row](const Row& r) { row = lineOf(r); });
    return row;
}

qint64 invoiceLineCount(platform::Database& db, Id booking) {
    return db.value("SELECT COUNT(*) FROM InvoiceLine WHERE BookingID = ?", {booking})->toInteger();
}

std::optional<Id> AddNewInvoiceLineToDB(platform::Database& db, Id booking, Id itemId, qint64 quantity,
                                        const QString& name, Money amount, const QString& taxRateName,
                                        Percentage taxRatePercentage) {
    const auto found = itemWithTax(db, itemId);
    if (!found) return std::nullopt;
    const bool typed = itemId == kTourItem || itemId == kFreeItem;
    db.run("INSERT INTO InvoiceLine (ItemID, BookingID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
           "VALUES (?, ?, ?, ?, ?, ?, ?)",
           {itemId, booking, quantity, typed ? name : found->name, typed ? amount : found->saleAmount,
            typed ? taxRateName : found->taxName,
            (typed ? taxRatePercentage : found->taxPercentage).toDouble()});
    return db.lastInsertId();
}

void updateInvoiceLine(platform::Database& db, const InvoiceLineRow& line, Id booking) {
    db.run("UPDATE InvoiceLine SET BookingID = ?, ItemID = ?, Quantity = ?, Name = ?, Amount = ?, TaxRateName = ?, "
           "TaxRatePercentage = ? WHERE ID = ?",
           {booking, line.itemId, line.quantity, line.name, line.amount, line.taxRateName,
            line.taxRatePercentage.toDouble(), line.id});
}

void deleteInvoiceLine(platform::Database& db, Id line) { db.run("DELETE FROM InvoiceLine WHERE ID = ?", {line}); }

void deleteTourLines(platform::Database& db, Id booking) {
    db.run("DELETE FROM InvoiceLine WHERE ItemID = 1 AND BookingID = ?", {booking});
}

std::vector<TourLineSource> tourLineSources(platform::Database& db, Id booking) {
    std::vector<TourLineSource> rows;
    db.each("SELECT COALESCE(t.Name, ''), ti.FromDate, ti.ToDate, ti.UnitPrice, ti.CommissionID, t.CommissionPercentage, "
            "COALESCE(ti.ChargeForEach, ''), COALESCE(tr.Name, ''), tr.Percentage "
            "FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            "JOIN Tour t ON t.ID = ti.TourID JOIN TaxRate tr ON tr.ID = t.TaxRateID "
            "WHERE bti.BookingID = ? ORDER BY bti.ID",
            {booking}, [&rows](const Row& r) {
                rows.push_back({r.text(0), r.dateTime(1), r.dateTime(2), Money::fromUnits(r.integer(3)), r.integer(4),
                                r.real(5), r.text(6), r.text(7), Percentage::fromDouble(r.real(8))});
            });
    return rows;
}

qint64 departuresWithoutTaxRate(platform::Database& db, Id booking) {
    return db
        .value("SELECT COUNT(*) FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
               "JOIN Tour t ON t.ID = ti.TourID LEFT JOIN TaxRate tr ON tr.ID = t.TaxRateID "
               "WHERE bti.BookingID = ? AND tr.ID IS NULL",
               {booking})
        ->toInteger();
}

std::vector<ItemRow> defaultItems(platform::Database& db) {
    std::vector<ItemRow> rows;
    db.each("SELECT i.ID, COALESCE(i.Name, ''), i.SaleAmount, i.TaxRateID, COALESCE(tr.Name, ''), tr.Percentage "
            "FROM Item i JOIN TaxRate tr ON tr.ID = i.TaxRateID WHERE i.IsDefault <> 0 ORDER BY i.ID",
            {}, [&rows](const Row& r) { rows.push_back(itemOf(r)); });
    return rows;
}

std::optional<ItemRow> itemWithTax(platform::Database& db, Id id) {
    std::optional<ItemRow> row;
    db.each("SELECT i.ID, COALESCE(i.Name, ''), i.SaleAmount, i.TaxRateID, COALESCE(tr.Name, ''), tr.Percentage "
            "FROM Item i JOIN TaxRate tr ON tr.ID = i.TaxRateID WHERE i.ID = ?",
            {id}, [&row](const Row& r) { row = itemOf(r); });
    return row;
}

std::vector<ItemRow> catalogueItems(platform::Database& db) {
    std::vector<ItemRow> rows;
    db.each("SELECT i.ID, COALESCE(i.Name, ''), i.SaleAmount, i.TaxRateID, COALESCE(tr.Name, ''), "
            "COALESCE(tr.Percentage, 0) FROM Item i LEFT JOIN TaxRate tr ON tr.ID = i.TaxRateID "
            "WHERE i.ID NOT IN (1, 2) ORDER BY i.Name, i.ID",
            {}, [&rows](const Row& r) { rows.push_back(itemOf(r)); });
    return rows;
}

}  // namespace store
