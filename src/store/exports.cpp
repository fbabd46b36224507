#include "store/exports.h"

#include "errors/trap.h"
#include "store/by_id.h"
#include "store/customers.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace store {

void eachExportedCustomer(platform::Database& db, const std::function<void(const ExportedCustomer&)>& perRow) {
    const errors::Trap trap{"modExports"};
    ExportedCustomer c;
    db.each("SELECT FirstName, LastName, Address1, Address2, City, State, PostCode, Country, Phone, Email, "
            "BusinessName, SubmittedDate FROM Customer",
            {}, [&](const platform::Row& r) {
                c = {r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5),
                     r.text(6), r.text(7), r.text(8), r.text(9), r.text(10), r.text(11)};
                perRow(c);
            });
}

qint64 customerCount(platform::Database& db) {
    const errors::Trap trap{"modExports"};
    return db.value("SELECT COUNT(*) FROM Customer")->toInteger();
}

namespace {

// A text for each id, the texts one after another in one block of bytes, each its length (seven
// bits a byte, the last byte below 128) and then its bytes.
class TextById {
public:
    void put(core::Id id, std::string_view text) {
        byId_.put(id, static_cast<qint64>(bytes_.size()));
        auto n = text.size();
        for (; n >= 0x80; n >>= 7) bytes_ += static_cast<char>(0x80 | (n & 0x7f));
        bytes_ += static_cast<char>(n);
        bytes_.append(text);
    }
    // The text of `id`, good while no text is put; false when `id` has none.
    bool at(core::Id id, QByteArrayView& text) const {
        const qint64 at = byId_.at(id);
        if (at < 0) return false;
        const char* p = bytes_.data() + at;
        size_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(*p++);
            n |= static_cast<size_t>(b & 0x7f) << shift;
            if (b < 0x80) break;
        }
        text = QByteArrayView(p, static_cast<qsizetype>(n));
        return true;
    }

private:
    ById<qint64> byId_;  // where each text starts in bytes_
    std::string bytes_;
};

}  // namespace

void eachExportedReservation(
    platform::Database& db,
    const std::function<void(const ExportedReservationCustomer&, std::string& text)>& customerText,
    const std::function<void(QByteArrayView fromDate, QByteArrayView toDate, std::string& text)>& departureText,
    const std::function<void(const ExportedReservation&)>& perRow) {
    const errors::Trap trap{"modExports"};
    // The customers and the departures are each read once in the order they are stored, and
    // joined here: looked up from the links, their pages come in random order, each a read of its
    // own once they outgrow the cache. The bookings follow their links' order.
    TextById customers;
    std::string text;
    db.each("SELECT ID, FirstName, LastName, Address1, Address2, City, State, PostCode, Country, Phone, Email, "
            "SubmittedDate, BusinessName FROM Customer",
            {}, [&](const platform::Row& r) {
                text.clear();
                customerText({r.utf8(1), r.utf8(2), r.utf8(3), r.utf8(4), r.utf8(5), r.utf8(6), r.utf8(7),
                              r.utf8(8), r.utf8(9), r.utf8(10), r.utf8(11), r.utf8(12)},
                             text);
                customers.put(r.integer(0), text);
            });
    TextById departures;
    db.each("SELECT ID, FromDate, ToDate FROM TourInstance", {}, [&](const platform::Row& r) {
        text.clear();
        departureText(r.utf8(1), r.utf8(2), text);
        departures.put(r.integer(0), text);
    });
    ExportedReservation x;
    QByteArrayView departure, customer;
    db.each("SELECT bt.TourInstanceID, b.CustomerID, b.Notes, b.NoAdults, b.PaymentMethod, b.CreditCardNo, "
            "b.CreditCardExpiry, b.CreditCardType, u.Name "
            "FROM BookingTourInstance bt "
            "CROSS JOIN Booking b ON b.ID = bt.BookingID "
            "CROSS JOIN BookingUDF u ON u.ID = b.BookingUDFID",
            {}, [&](const platform::Row& r) {
                if (!departures.at(r.integer(0), departure) || !customers.at(r.integer(1), customer)) return;
                x = {departure, r.utf8(2), r.integer(3), r.utf8(4), r.utf8(5), r.utf8(6), r.utf8(7), customer, r.utf8(8)};
                perRow(x);
            });
}

qint64 bookedDepartureCount(platform::Database& db) {
    const errors::Trap trap{"modExports"};
    return db.value("SELECT COUNT(*) FROM BookingTourInstance")->toInteger();
}

std::vector<QuickViewUnit> quickViewUnits(platform::Database& db) {
    const errors::Trap trap{"frmReservationQuickView"};
    std::vector<QuickViewUnit> units;
    db.each("SELECT ID, Name FROM room", {},
            [&](const platform::Row& r) { units.push_back({r.integer(0), r.text(1)}); });
    return units;
}

std::vector<QuickViewStay> quickViewStays(platform::Database& db, const QDate& first, const QDate& last) {
    const errors::Trap trap{"frmReservationQuickView", NAMED(first, last)};
    std::vector<QuickViewStay> stays;
    // A day is the half-open range from its midnight to the next: a stay covers it when it starts
    // before the next midnight and ends at or after the day's own. Stored dates compare as text.
    db.each("SELECT br.roomid, b.FromDate, b.ToDate FROM bookingroom br "
            "JOIN Booking b ON b.ID = br.BookingID "
            "JOIN Customer c ON c.ID = b.CustomerID "
            "WHERE b.FromDate < ? AND b.ToDate >= ?",
            {platform::nextDayStart(last), platform::dayStart(first)}, [&](const platform::Row& r) {
                const QDate start = QDate::fromString(r.text(1).left(10), Qt::ISODate);
                const QDate end = QDate::fromString(r.text(2).left(10), Qt::ISODate);
                if (start.isValid() && end.isValid() && start <= end) stays.push_back({r.integer(0), start, end});
            });
    return stays;
}

}  // namespace store

namespace store {

namespace {

// The sums of a run of invoice lines, by item and by tax name.
struct LineTotals {
    std::unordered_map<qint64, core::MoneySum> byItem;
    std::map<QString, core::MoneySum> byTax;
};

// The lines with ids after `after` up to `upTo` whose booking still exists.
LineTotals lineTotals(platform::Database& db, qint64 after, qint64 upTo) {
    LineTotals t;
    // Items, tax names and percentages repeat from line to line: each is looked up or read into its
    // exact form only when it changes.
    qint64 lastItem = 0;
    core::MoneySum* item = &t.byItem[lastItem];
    QByteArray lastName;
    // Lines of no tax name, or a blank one, are summed under no name and never listed.
    core::MoneySum* tax = &t.byTax[QString()];
    double lastStored = 0;
    core::Percentage percentage;
    db.each("SELECT l.ItemID, l.Amount, l.Quantity, l.TaxRateName, l.TaxRatePercentage "
            "FROM InvoiceLine l JOIN Booking b ON b.ID = l.BookingID WHERE l.ID > ? AND l.ID <= ?",
            {after, upTo}, [&](const platform::Row& r) {
                const auto value = core::MoneySum::product(core::Money::fromUnits(r.integer(1)), r.integer(2));
                if (const qint64 id = r.integer(0); id != lastItem) {
                    lastItem = id;
                    item = &t.byItem[id];
                }
                *item += value;
                if (const QByteArrayView name = r.utf8(3); name != lastName) {
                    lastName = name.toByteArray();
                    tax = &t.byTax[QString::fromUtf8(lastName)];
                }
                if (const double stored = r.real(4); stored != lastStored) {
                    lastStored = stored;
                    percentage = core::Percentage::fromDouble(stored);
                }
                if (percentage.micros() != 0) *tax += value.percent(percentage);
            });
    return t;
}

}  // namespace

namespace {
// Runs `read` and gives the error that stopped it, if any.
template <class F>
std::optional<errors::Report> failureOf(F&& read) {
    try {
        read();
        return std::nullopt;
    } catch (const errors::TrappedError& e) {
        errors::forgetUnwoundReport();
        return e.report();
    }
}
}  // namespace

FinanceFigures financeFigures(platform::Database& db) {
    const errors::Trap trap{"frmFinanceSummary"};
    FinanceFigures f;
    // The lines are summed in two halves of their ids, each on a connection of its own, while this
    // one reads the items and the accounts.
    const auto linesOf = [](qint64 after, qint64 upTo) {
        return [after, upTo](platform::Database& reader) { return lineTotals(reader, after, upTo); };
    };
    qint64 lastLine = 0;
    if ((f.failure = failureOf([&] { lastLine = lastInvoiceLineId(db); }))) return f;
    platform::ReadAside<LineTotals> firstHalf(db, linesOf(0, lastLine / 2));
    platform::ReadAside<LineTotals> secondHalf(db, linesOf(lastLine / 2, lastLine));
    std::vector<std::pair<qint64, QString>> items;
    const auto reservedFailure = failureOf([&] {
        db.each("SELECT ID FROM Item WHERE ID IN (1, 2)", {}, [&](const platform::Row& r) {
            (r.integer(0) == 1 ? f.hasReservationItem : f.hasOtherSalesItem) = true;
        });
    });
    const auto itemsFailure = failureOf([&] {
        db.each("SELECT ID, Name FROM Item WHERE ID <> 1 AND ID <> 2 ORDER BY Name, ID", {},
                [&](const platform::Row& r) { items.emplace_back(r.integer(0), r.text(1)); });
    });
    std::vector<FinanceFigures::Account> accounts;
    const auto accountsFailure = failureOf([&] {
        // SUM() stops at 64 bits: the whole units and the ten-thousandths are summed apart.
        std::unordered_map<qint64, core::MoneySum> due, paid;
        db.each("SELECT CommissionID, SUM(CommissionAmount / 10000), SUM(CommissionAmount % 10000) FROM Booking "
                "GROUP BY CommissionID",
                {}, [&](const platform::Row& r) { due[r.integer(0)] = core::MoneySum::fromParts(r.integer(1), r.integer(2)); });
        db.each("SELECT CommissionID, SUM(Amount / 10000), SUM(Amount % 10000) FROM CommissionPayment "
                "GROUP BY CommissionID",
                {}, [&](const platform::Row& r) { paid[r.integer(0)] = core::MoneySum::fromParts(r.integer(1), r.integer(2)); });
        db.each("SELECT ID, Name FROM Commission ORDER BY Name, ID", {}, [&](const platform::Row& r) {
            accounts.push_back({r.text(1), due[r.integer(0)].money(), paid[r.integer(0)].money()});
        });
    });

    // The sections are filled in the order they are listed, up to the first that could not be read.
    std::unordered_map<qint64, core::MoneySum> byItem;
    std::map<QString, core::MoneySum> byTax;
    f.failure = failureOf([&] {
        for (auto* half : {&firstHalf, &secondHalf}) {
            const LineTotals t = half->wait();
            for (const auto& [id, amount] : t.byItem) byItem[id] += amount;
            for (const auto& [name, amount] : t.byTax) byTax[name] += amount;
        }
    });
    if (!f.failure) f.failure = reservedFailure;
    if (f.failure) {
        f.hasReservationItem = f.hasOtherSalesItem = false;
        return f;
    }
    f.reservations = byItem[1].money();
    f.otherSales = byItem[2].money();
    for (const auto& [name, amount] : byTax)
        if (!name.isEmpty()) f.taxes.push_back({name, amount.money()});
    if ((f.failure = itemsFailure)) return f;
    for (auto& [id, name] : items) f.items.push_back({std::move(name), byItem[id].money()});
    if ((f.failure = accountsFailure)) return f;
    f.accounts = std::move(accounts);
    return f;
}

QStringList customerEmails(platform::Database& db) {
    QStringList emails;
    db.each("SELECT Email FROM Customer WHERE Email <> '' AND Email IS NOT NULL ORDER BY Email", {},
            [&emails](const platform::Row& r) { emails << r.text(0); });
    return emails;
}

}  // namespace store
