#include "store/customers.h"

#include "store/like.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <memory>

namespace store {

namespace {

// The names of one stretch of the name index, in the index's order. Names repeat across the file,
// and the rows of one name come together: each different text is decoded once, and the rows that
// hold it share that one copy.
template <class Read>
std::vector<CustomerName> namesOf(Read&& read) {
    std::vector<CustomerName> rows;
    QHash<QByteArray, QString> decoded;
    struct Previous {
        QByteArray stored;
        QString text;
    };
    const auto name = [&decoded](QByteArrayView utf8, Previous& previous) {
        if (utf8 == previous.stored) return previous.text;
        const auto stored = QByteArray::fromRawData(utf8.data(), utf8.size());
        auto found = decoded.constFind(stored);
        if (found == decoded.cend()) found = decoded.insert(utf8.toByteArray(), QString::fromUtf8(utf8));
        previous = {found.key(), found.value()};
        return previous.text;
    };
    Previous first, last;
    read([&](const platform::Row& r) {
        rows.push_back({r.integer(0), name(r.utf8(1), first), name(r.utf8(2), last)});
    });
    return rows;
}

// Last names that cut the name index into `stretches` of about equal length, in order: the
// quantiles of a few read at ids spread over the file. None when the file holds no last name there.
std::vector<QString> cuttingLastNames(platform::Database& db, core::Id last, int stretches) {
    constexpr int kSamples = 30;
    std::vector<QByteArray> sampled;
    for (int i = 1; i <= kSamples; ++i) {
        db.each("SELECT LastName FROM Customer WHERE ID >= ? ORDER BY ID LIMIT 1",
                {static_cast<core::Id>(static_cast<double>(last) * i / (kSamples + 1))},
                [&sampled](const platform::Row& r) {
                    if (!r.isNull(0)) sampled.push_back(r.utf8(0).toByteArray());
                });
    }
    std::sort(sampled.begin(), sampled.end());
    std::vector<QByteArray> cuts;
    if (!sampled.empty()) {
        // Each cut as it is bound: text that is no valid UTF-8 reads back otherwise, and the cuts
        // must stay in the index's order with no two alike.
        for (size_t i = 1; i < static_cast<size_t>(stretches); ++i)
            cuts.push_back(QString::fromUtf8(sampled[sampled.size() * i / static_cast<size_t>(stretches)]).toUtf8());
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    }
    std::vector<QString> texts;
    for (const auto& cut : cuts) texts.push_back(QString::fromUtf8(cut));
    return texts;
}

}  // namespace

std::vector<CustomerName> customerNames(platform::Database& db) {
    // A short file is read at once: opening the connections would take longer than its reading.
    return customerNames(db, 30000);
}

std::vector<CustomerName> customerNames(platform::Database& db, core::Id stretchesFrom) {
    // The index is read in stretches at once, each from a cutting last name up to the next on a
    // connection of its own, and the stretches are joined in order.
    constexpr int kStretches = 3;
    const core::Id last = lastCustomerId(db);
    const auto cuts = last < stretchesFrom ? std::vector<QString>{} : cuttingLastNames(db, last, kStretches);
    if (cuts.empty()) {
        return namesOf([&db](const auto& perRow) {
            db.each("SELECT ID, FirstName, LastName FROM Customer ORDER BY LastName, FirstName, ID", {}, perRow);
        });
    }
    using Stretch = platform::ReadAside<std::vector<CustomerName>>;
    std::vector<std::unique_ptr<Stretch>> stretches;
    for (size_t i = 0; i < cuts.size(); ++i) {
        const platform::SqlValue from = cuts[i];
        const platform::SqlValue upTo = i + 1 < cuts.size() ? platform::SqlValue(cuts[i + 1]) : platform::SqlValue();
        stretches.push_back(std::make_unique<Stretch>(db, [from, upTo](platform::Database& reader) {
            return namesOf([&](const auto& perRow) {
                if (upTo.isNull())
                    reader.each("SELECT ID, FirstName, LastName FROM Customer WHERE LastName >= ? "
                                "ORDER BY LastName, FirstName, ID",
                                {from}, perRow);
                else
                    reader.each("SELECT ID, FirstName, LastName FROM Customer WHERE LastName >= ? AND LastName < ? "
                                "ORDER BY LastName, FirstName, ID",
                                {from, upTo}, perRow);
            });
        }));
    }
    auto rows = namesOf([&db, &cuts](const auto& perRow) {
        db.each("SELECT ID, FirstName, LastName FROM Customer WHERE LastName IS NULL ORDER BY FirstName, ID", {},
                perRow);
        db.each("SELECT ID, FirstName, LastName FROM Customer WHERE LastName < ? ORDER BY LastName, FirstName, ID",
                {cuts.front()}, perRow);
    });
    std::vector<std::vector<CustomerName>> read;
    size_t count = rows.size();
    for (auto& stretch : stretches) count += read.emplace_back(stretch->wait()).size();
    rows.reserve(count);
    for (auto& more : read) std::move(more.begin(), more.end(), std::back_inserter(rows));
    return rows;
}

std::optional<CustomerListRow> customerListRow(platform::Database& db, core::Id id) {
    std::optional<CustomerListRow> row;
    db.each("SELECT ID, FirstName, LastName, Address1, Address2, PostCode, Phone, City, State, Country, HomePhone, "
            "Mobile FROM Customer WHERE ID = ?",
            {id}, [&row](const platform::Row& r) {
                row = CustomerListRow{r.integer(0), r.text(1), r.text(2),  r.text(3),  r.text(4), r.text(5),
                                      r.text(6),    r.text(7), r.text(8),  r.text(9),  r.text(10), r.text(11)};
            });
    return row;
}

std::optional<Customer> customer(platform::Database& db, core::Id id) {
    std::optional<Customer> c;
    db.each("SELECT ID, FirstName, LastName, BusinessName, Address1, Address2, City, State, PostCode, Country, Phone, "
            "HomePhone, Mobile, Fax, Email FROM Customer WHERE ID = ?",
            {id}, [&c](const platform::Row& r) {
                c = Customer{r.integer(0), r.text(1),  r.text(2),  r.text(3),  r.text(4),
                             r.text(5),    r.text(6),  r.text(7),  r.text(8),  r.text(9),
                             r.text(10),   r.text(11), r.text(12), r.text(13), r.text(14)};
            });
    return c;
}

core::Id addCustomer(platform::Database& db, const Customer& c) {
    db.run("INSERT INTO Customer (FirstName, LastName, Address1, Address2, City, State, PostCode, Country, Phone, "
           "HomePhone, Mobile, Fax, Email, BusinessName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {c.firstName, c.lastName, c.address1, c.address2, c.city, c.state, c.postCode, c.country, c.phone,
            c.homePhone, c.mobile, c.fax, c.email, c.businessName});
    return db.lastInsertId();
}

void updateCustomer(platform::Database& db, const Customer& c) {
    db.run("UPDATE Customer SET FirstName = ?, LastName = ?, Address1 = ?, Address2 = ?, City = ?, State = ?, "
           "PostCode = ?, Country = ?, Phone = ?, HomePhone = ?, Mobile = ?, Fax = ?, Email = ?, BusinessName = ? "
           "WHERE ID = ?",
           {c.firstName, c.lastName, c.address1, c.address2, c.city, c.state, c.postCode, c.country, c.phone,
            c.homePhone, c.mobile, c.fax, c.email, c.businessName, c.id});
}

std::vector<CustomerName> findCustomers(platform::Database& db, const Customer& s) {
    // An empty box binds NULL and matches nothing: its column is not compared at all, so a row
    // costs only the boxes that were filled in. Every other box is a pattern of its own.
    const auto pattern = [](const QString& text) -> platform::SqlValue {
        return text.isEmpty() ? platform::SqlValue() : platform::SqlValue(containsPattern(text));
    };
    std::vector<CustomerName> rows;
    db.each("SELECT ID, FirstName, LastName FROM Customer WHERE "
            "(?1 IS NOT NULL AND FirstName LIKE ?1 ESCAPE '\\') OR (?2 IS NOT NULL AND LastName LIKE ?2 ESCAPE '\\') "
            "OR (?3 IS NOT NULL AND Address1 LIKE ?3 ESCAPE '\\') OR (?4 IS NOT NULL AND Address2 LIKE ?4 ESCAPE '\\') "
            "OR (?5 IS NOT NULL AND City LIKE ?5 ESCAPE '\\') OR (?6 IS NOT NULL AND State LIKE ?6 ESCAPE '\\') "
            "OR (?7 IS NOT NULL AND Country LIKE ?7 ESCAPE '\\') OR (?8 IS NOT NULL AND PostCode LIKE ?8 ESCAPE '\\') "
            "OR (?9 IS NOT NULL AND Phone LIKE ?9 ESCAPE '\\') OR (?10 IS NOT NULL AND Email LIKE ?10 ESCAPE '\\')",
            {pattern(s.firstName), pattern(s.lastName), pattern(s.address1), pattern(s.address2), pattern(s.city),
             pattern(s.state), pattern(s.country), pattern(s.postCode), pattern(s.phone), pattern(s.email)},
            [&rows](const platform::Row& r) { rows.push_back({r.integer(0), r.text(1), r.text(2)}); });
    return rows;
}

qint64 customerBookingCount(platform::Database& db, core::Id customer) {
    return db.value("SELECT COUNT(*) FROM Booking WHERE CustomerID = ?", {customer})->toInteger();
}

qint64 futureBookingCount(platform::Database& db, core::Id customer, const QDate& today) {
    return db
        .value("SELECT COUNT(*) FROM (SELECT MIN(ti.FromDate) AS FromDate, MAX(ti.ToDate) AS ToDate "
               "FROM Booking b JOIN BookingTourInstance bti ON bti.BookingID = b.ID "
               "JOIN TourInstance ti ON ti.ID = bti.TourInstanceID WHERE b.CustomerID = ? GROUP BY b.ID) "
               "WHERE FromDate >= ? OR ToDate >= ?",
               {customer, platform::dayStart(today), platform::dayStart(today)})
        ->toInteger();
}

qint64 pastBookingCount(platform::Database& db, core::Id customer, const QDate& today) {
    return db
        .value("SELECT COUNT(*) FROM (SELECT MIN(ti.FromDate) AS FromDate, MAX(ti.ToDate) AS ToDate "
               "FROM Booking b JOIN BookingTourInstance bti ON bti.BookingID = b.ID "
               "JOIN TourInstance ti ON ti.ID = bti.TourInstanceID WHERE b.CustomerID = ? GROUP BY b.ID) "
               "WHERE FromDate < ? AND ToDate < ?",
               {customer, platform::nextDayStart(today), platform::nextDayStart(today)})
        ->toInteger();
}

std::vector<core::Id> deleteCustomer(platform::Database& db, core::Id customer) {
    std::vector<core::Id> bookings;
    platform::Transaction change{db};
    db.each("SELECT ID FROM Booking WHERE CustomerID = ?", {customer},
            [&bookings](const platform::Row& r) { bookings.push_back(r.integer(0)); });
    db.run("DELETE FROM InvoiceLine WHERE BookingID IN (SELECT ID FROM Booking WHERE CustomerID = ?)", {customer});
    db.run("DELETE FROM BookingTourInstance WHERE BookingID IN (SELECT ID FROM Booking WHERE CustomerID = ?)",
           {customer});
    db.run("DELETE FROM Booking WHERE CustomerID = ?", {customer});
    db.run("DELETE FROM CustomerUDFData WHERE CustomerID = ?", {customer});
    db.run("DELETE FROM Customer WHERE ID = ?", {customer});
    change.commit();
    return bookings;
}

std::vector<HistoryRow> customerHistory(platform::Database& db, core::Id customer, bool byUnit) {
    std::vector<HistoryRow> rows;
    db.each("SELECT DISTINCT b.ID, r.Name, "
            "(SELECT MIN(ti.FromDate) FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            "WHERE bti.BookingID = b.ID) AS FromDate, "
            "(SELECT MAX(ti.ToDate) FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            "WHERE bti.BookingID = b.ID) AS ToDate "
            "FROM Booking b JOIN bookingroom br ON br.BookingID = b.ID JOIN room r ON r.ID = br.roomid "
            "WHERE b.CustomerID = ?1 ORDER BY CASE WHEN ?2 THEN r.Name END, FromDate, ToDate",
            {customer, byUnit}, [&rows](const platform::Row& r) {
                rows.push_back({r.integer(0), r.text(1), r.dateTime(2), r.dateTime(3)});
            });
    db.each("SELECT b.ID, "
            "(SELECT MIN(ti.FromDate) FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            "WHERE bti.BookingID = b.ID), "
            "(SELECT MAX(ti.ToDate) FROM BookingTourInstance bti JOIN TourInstance ti ON ti.ID = bti.TourInstanceID "
            "WHERE bti.BookingID = b.ID) "
            "FROM Booking b WHERE b.CustomerID = ? AND NOT EXISTS (SELECT 1 FROM bookingroom br WHERE br.BookingID = b.ID) "
            "ORDER BY b.ID",
            {customer}, [&rows](const platform::Row& r) {
                rows.push_back({r.integer(0), std::nullopt, r.dateTime(1), r.dateTime(2)});
            });
    return rows;
}

std::vector<OwingBooking> owingBookings(platform::Database& db) {
    std::vector<OwingBooking> rows;
    db.each("SELECT ID, CustomerID, Tip, AmountPayed FROM Booking WHERE CustomerID <> 0 ORDER BY ID", {},
            [&rows](const platform::Row& r) {
                rows.push_back({r.integer(0), r.integer(1), core::Money::fromUnits(r.integer(2)),
                                core::Money::fromUnits(r.integer(3))});
            });
    return rows;
}

void eachOwingLine(platform::Database& db, core::Id after, core::Id upTo,
                   const std::function<void(const OwingLine&)>& perLine) {
    // Percentages repeat from line to line: each stored value is read into its exact form once.
    double lastStored = 0;
    OwingLine line;
    db.each("SELECT BookingID, Quantity, Amount, TaxRatePercentage FROM InvoiceLine WHERE ID > ? AND ID <= ?",
            {after, upTo},
            [&](const platform::Row& r) {
                const double stored = r.real(3);
                if (stored != lastStored) {
                    lastStored = stored;
                    line.percentage = core::Percentage::fromDouble(stored);
                }
                line.booking = r.integer(0);
                line.quantity = r.integer(1);
                line.amount = core::Money::fromUnits(r.integer(2));
                perLine(line);
            });
}

core::Id lastInvoiceLineId(platform::Database& db) {
    return db.value("SELECT COALESCE(MAX(ID), 0) FROM InvoiceLine")->toInteger();
}

core::Id lastCustomerId(platform::Database& db) {
    return db.value("SELECT COALESCE(MAX(ID), 0) FROM Customer")->toInteger();
}

}  // namespace store
