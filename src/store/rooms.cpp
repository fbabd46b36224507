#include "store/rooms.h"

namespace store {

std::optional<Room> room(platform::Database& db, core::Id id) {
    std::optional<Room> found;
    db.each("SELECT ID, Name, Notes, UnitPrice, LowUnitPrice, HighUnitPrice, LowWeekendPrice, HighWeekendPrice, "
            "ChargeForEach, TaxRateID, CommissionID, CommissionPercentage FROM room WHERE ID = ?",
            {id}, [&found](const platform::Row& r) {
                Room room;
                room.id = r.integer(0);
                room.name = r.text(1);
                room.notes = r.text(2);
                room.unitPrice = core::Money::fromUnits(r.integer(3));
                room.lowUnitPrice = core::Money::fromUnits(r.integer(4));
                room.highUnitPrice = core::Money::fromUnits(r.integer(5));
                room.lowWeekendPrice = core::Money::fromUnits(r.integer(6));
                room.highWeekendPrice = core::Money::fromUnits(r.integer(7));
                if (!r.isNull(8)) room.chargeForEach = r.text(8);
                room.taxRateId = r.integer(9);
                room.commissionId = r.integer(10);
                room.commissionPercentage = core::Percentage::fromDouble(r.real(11));
                found = room;
            });
    return found;
}

core::Id addRoom(platform::Database& db, const Room& room) {
    db.run("INSERT INTO room (Name, Notes, UnitPrice, LowUnitPrice, HighUnitPrice, LowWeekendPrice, "
           "HighWeekendPrice, ChargeForEach, TaxRateID, CommissionID, CommissionPercentage) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {room.name, room.notes, room.unitPrice.units(), room.lowUnitPrice.units(), room.highUnitPrice.units(),
            room.lowWeekendPrice.units(), room.highWeekendPrice.units(), room.chargeForEach, room.taxRateId,
            room.commissionId, room.commissionPercentage.toDouble()});
    return db.lastInsertId();
}

bool updateRoom(platform::Database& db, const Room& room) {
    db.run("UPDATE room SET Name = ?, TaxRateID = ?, UnitPrice = ?, LowUnitPrice = ?, HighUnitPrice = ?, "
           "LowWeekendPrice = ?, HighWeekendPrice = ?, ChargeForEach = ?, CommissionID = ?, "
           "CommissionPercentage = ?, Notes = ? WHERE ID = ?",
           {room.name, room.taxRateId, room.unitPrice.units(), room.lowUnitPrice.units(), room.highUnitPrice.units(),
            room.lowWeekendPrice.units(), room.highWeekendPrice.units(), room.chargeForEach, room.commissionId,
            room.commissionPercentage.toDouble(), room.notes, room.id});
    return db.value("SELECT changes()")->toInteger() > 0;
}

}  // namespace store
