#include "ledger.h"

#include "platform/database.h"
#include "store/schema.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <tuple>
#include <vector>

namespace bench {

LedgerSize oneYear() { return {1, 30, 11'000, 10'000, 20'000, 40'000}; }
LedgerSize tenYears() { return {10, 30, 110'000, 100'000, 200'000, 400'000}; }
LedgerSize thirtyYears() { return {30, 30, 330'000, 300'000, 600'000, 1'200'000}; }

void makeLedger(const QString& path, const QString& schemaFile, const LedgerSize& size, const QDate& lastDay) {
    QFile::remove(path);
    store::createDatabase(path, schemaFile);
    auto db = platform::Database::open(path);
    db->run("PRAGMA synchronous = OFF");
    QRandomGenerator random(20261229);
    static const char* const first[] = {"Ann", "Bob", "Chloé", "Dmitri", "Eve", "Farid", "Gwen", "Hiro", "Ines", "Jack"};
    static const char* const last[] = {"Álvarez", "Brown", "Chen", "Dubois", "Evans", "Fischer", "García", "Hughes",
                                       "Ito", "Jones", "Kowalski", "Lee", "Müller", "Nguyen", "O'Brien", "Patel"};

    platform::Transaction change(*db);
    for (int t = 1; t <= size.tours; ++t) {
        db->run("INSERT INTO Tour (Name, MinPeople, MaxPeople, ChargeForEach, UnitPrice, TaxRateID, CommissionID) "
                "VALUES (?, 2, 20, 'Per Person per Tour', ?, 2, 1)",
                {QStringLiteral("Tour %1").arg(t, 2, 10, QLatin1Char('0')), qint64{450000 + 10000 * t}});
    }
    const QDate firstDay = lastDay.addYears(-size.years).addDays(1);
    const qint64 days = firstDay.daysTo(lastDay) + 1;
    // Departures are made the way the program makes them: a tour's dates of a season at a time, by the
    // add-tour wizard or the recurring dates dialog. Here each tour gets its year, one year after another.
    struct Departure {
        int year;
        int tour;
        QDate day;
    };
    std::vector<Departure> departures;
    departures.reserve(static_cast<size_t>(size.departures));
    for (int d = 0; d < size.departures; ++d) {
        const qint64 offset = static_cast<qint64>(d) * days / size.departures;
        departures.push_back({static_cast<int>(offset * size.years / days), d % size.tours + 1, firstDay.addDays(offset)});
    }
    std::stable_sort(departures.begin(), departures.end(), [](const Departure& a, const Departure& b) {
        return std::tie(a.year, a.tour) < std::tie(b.year, b.tour);
    });
    for (const auto& [year, tour, day] : departures) {
        const QDateTime from(day, QTime(8 + tour % 4, 0));
        const QDateTime to(day.addDays(tour % 3), QTime(17, 0));
        db->run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MinPeople, MaxPeople, IsMany, ChargeForEach, "
                "UnitPrice, CommissionID, BookingUDFID) VALUES (?, ?, ?, 2, 20, 1, 'Per Person per Tour', ?, 1, 1)",
                {tour, from, to, qint64{450000}});
    }
    for (int c = 0; c < size.customers; ++c) {
        db->run("INSERT INTO Customer (FirstName, LastName, Address1, City, PostCode, Phone, Email) "
                "VALUES (?, ?, ?, 'Harbourtown', ?, ?, ?)",
                {QString::fromUtf8(first[random.bounded(10)]), QString::fromUtf8(last[random.bounded(16)]),
                 QStringLiteral("%1 Quay Street").arg(c % 400 + 1), QString::number(1000 + c % 9000),
                 QStringLiteral("555-%1").arg(c, 6, 10, QLatin1Char('0')), QStringLiteral("c%1@example.org").arg(c)});
    }
    const int linesPerBooking = size.invoiceLines / size.bookings;
    for (int b = 0; b < size.bookings; ++b) {
        const qint64 customer = random.bounded(size.customers) + 1;
        const int adults = static_cast<int>(random.bounded(1, 5));
        db->run("INSERT INTO Booking (CustomerID, NoAdults, NoKids, PaymentMethod, BookedBy, CreditCardNo, "
                "CreditCardExpiry, CreditCardType, Tip, AmountPayed, CommissionID, BookingUDFID) "
                "VALUES (?, ?, ?, 'Cash', '', '', '', '', 0, ?, 1, 1)",
                {customer, adults, static_cast<int>(random.bounded(3)), qint64{adults} * 450000});
        const qint64 booking = db->lastInsertId();
        const qint64 departure = random.bounded(size.departures) + 1;
        db->run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {booking, departure});
        for (int l = 0; l < linesPerBooking; ++l) {
            db->run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, "
                    "TaxRatePercentage) VALUES (?, ?, ?, ?, ?, 'Sales Tax', 10)",
                    {booking, l == 0 ? 1 : 2, l == 0 ? adults : 1,
                     l == 0 ? QStringLiteral("Tour booking") : QStringLiteral("Lunch"),
                     l == 0 ? qint64{450000} : qint64{125000}});
        }
    }
    change.commit();
}

}  // namespace bench
