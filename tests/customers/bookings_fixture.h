#pragma once
// Customers with bookings on departures, written straight into a test's database.

#include "platform/database.h"
#include "support/fixture.h"

#include <QDateTime>

#include <vector>

namespace test {

struct Bookings {
    platform::Database& db;

    core::Id customer(const QString& first, const QString& last) {
        db.run("INSERT INTO Customer (FirstName, LastName) VALUES (?, ?)", {first, last});
        return db.lastInsertId();
    }
    // A departure of one tour from `from` to `to`.
    core::Id departure(const QDateTime& from, const QDateTime& to) {
        db.run("INSERT INTO Tour (Name, TaxRateID) VALUES ('Harbour', 2)");
        db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (?, ?, ?, 20)",
               {db.lastInsertId(), from, to});
        return db.lastInsertId();
    }
    // A booking of the customer on the departures, with its tip and payments in ten-thousandths.
    core::Id booking(core::Id customer, std::initializer_list<core::Id> departures, qint64 tip = 0,
                     qint64 paid = 0) {
        db.run("INSERT INTO Booking (CustomerID, Tip, AmountPayed) VALUES (?, ?, ?)", {customer, tip, paid});
        const core::Id id = db.lastInsertId();
        for (const core::Id d : departures)
            db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {id, d});
        return id;
    }
    void line(core::Id booking, qint64 quantity, qint64 amount, double percentage) {
        db.run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
               "VALUES (?, 1, ?, 'Tour', ?, 'Tax', ?)",
               {booking, quantity, amount, percentage});
    }
    // The rows of the tables that hang on a customer: customers, bookings, departure links,
    // invoice lines, custom-field values.
    std::vector<qint64> counts() {
        std::vector<qint64> n;
        db.each("SELECT (SELECT COUNT(*) FROM Customer), (SELECT COUNT(*) FROM Booking), "
                "(SELECT COUNT(*) FROM BookingTourInstance), (SELECT COUNT(*) FROM InvoiceLine), "
                "(SELECT COUNT(*) FROM CustomerUDFData)",
                {}, [&n](const platform::Row& r) {
                    for (int c = 0; c < 5; ++c) n.push_back(r.integer(c));
                });
        return n;
    }
};

}  // namespace test
