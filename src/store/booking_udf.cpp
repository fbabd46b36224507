#include "store/booking_udf.h"

namespace store {

namespace {
std::vector<BookingUdfChoice> choices(platform::Database& db, platform::Sql sql) {
    std::vector<BookingUdfChoice> rows;
    db.each(sql, {}, [&rows](const platform::Row& r) { rows.push_back({r.integer(0), r.text(1)}); });
    return rows;
}
}  // namespace

std::vector<BookingUdfChoice> bookingUdfChoices(platform::Database& db) {
    return choices(db, "SELECT ID, COALESCE(Name, '') FROM BookingUDF ORDER BY ID");
}

std::vector<BookingUdfChoice> listedBookingUdfChoices(platform::Database& db) {
    return choices(db, "SELECT ID, COALESCE(Name, '') FROM BookingUDF WHERE ID <> 1 ORDER BY Name, ID");
}

std::optional<QString> bookingUdfName(platform::Database& db, Id id) {
    const auto name = db.value("SELECT COALESCE(Name, '') FROM BookingUDF WHERE ID = ?", {id});
    if (!name) return std::nullopt;
    return name->toText();
}

Id addBookingUdf(platform::Database& db, const QString& name) {
    db.run("INSERT INTO BookingUDF (Name) VALUES (?)", {name});
    return db.lastInsertId();
}

void renameBookingUdf(platform::Database& db, Id id, const QString& name) {
    db.run("UPDATE BookingUDF SET Name = ? WHERE ID = ?", {name, id});
}

void deleteBookingUdf(platform::Database& db, Id id) { db.run("DELETE FROM BookingUDF WHERE ID = ?", {id}); }

qint64 bookingUdfUse(platform::Database& db, Id id) {
    return db.value("SELECT COUNT(*) FROM Booking WHERE BookingUDFID = ?", {id})->toInteger();
}

}  // namespace store
