#include "charges/card.h"
#include "reports/exports.h"
#include "support/fixture.h"

#include <QFile>

#include <ctime>

#include <gtest/gtest.h>

namespace {

using reports::ExportOutcome;

using test::readAll;

struct Exports : test::Fixture {
    platform::Database& db = newDatabase();
    QString out = dir.filePath(QStringLiteral("out.csv"));

    core::Id customer(const QString& first, const QString& business = {}) {
        db.run("INSERT INTO Customer (FirstName, LastName, BusinessName, City, Email, SubmittedDate) "
               "VALUES (?, 'Lee', ?, 'Perth', 'a@b.c', '2026-03-07 00:00:00')",
               {first, business.isEmpty() ? platform::SqlValue() : platform::SqlValue(business)});
        return db.lastInsertId();
    }
    core::Id departure(const char* from, const char* to) {
        db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (1, ?, ?, 20)", {from, to});
        return db.lastInsertId();
    }
    core::Id booking(core::Id customer, const std::vector<core::Id>& departures, const QString& card = {},
                     qint64 udf = 1) {
        db.run("INSERT INTO Booking (CustomerID, NoAdults, NoKids, Notes, PaymentMethod, CreditCardNo, "
               "CreditCardExpiry, CreditCardType, BookingUDFID) VALUES (?, 3, 7, 'Window seat', 'Card', ?, '12/29', "
               "'Visa', ?)",
               {customer, card, udf});
        const core::Id id = db.lastInsertId();
        for (const core::Id d : departures)
            db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {id, d});
        return id;
    }
};

TEST(Exports, CustomersAreWrittenCellForCellWithTheirTextGuarded) {
    Exports f;
    EXPECT_EQ(reports::exportCustomers(f.ctx, f.out), ExportOutcome::Written);
    const QByteArray header =
        "\"FirstName\", \"LastName\", \"Address1\", \"Address2\", \"City\", \"State\", \"PostCode\", \"Country\", "
        "\"Phone\", \"Email\", \"BusinessName\", \"SubmittedDate\"\r\n";
    EXPECT_EQ(readAll(f.out), header);  // no customer: the header alone

    f.customer(QStringLiteral("=1+1"), QStringLiteral("The \"Inn\", Ltd\nBay"));
    f.db.run("INSERT INTO Customer (FirstName, SubmittedDate) VALUES ('Zoë', '2026-03-07 14:05:00')");
    EXPECT_EQ(reports::exportCustomers(f.ctx, f.out), ExportOutcome::Written);
    EXPECT_EQ(readAll(f.out),
              header +
                  "\"'=1+1\",\"Lee\",\"\",\"\",\"Perth\",\"\",\"\",\"\",\"\",\"a@b.c\",\"The \"\"Inn\"\", Ltd\nBay\","
                  "\"3/7/2026\"\r\n"
                  "\"Zo\xc3\xab\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"3/7/2026 2:05 PM\"\r\n");
}

TEST(Exports, ReservationsGiveALinePerBookedDepartureWithTheCardMasked) {
    Exports f;
    charges::CardNumbers cards(f.ctx);
    ASSERT_EQ(cards.readyToSeal(), std::nullopt);
    const QString sealed = cards.seal(QStringLiteral("4111111111111111")).value();

    const core::Id ann = f.customer(QStringLiteral("Ann"), QStringLiteral("Inn"));
    const core::Id d1 = f.departure("2026-05-01 00:00:00", "2026-05-02 00:00:00");
    const core::Id d2 = f.departure("2026-06-01 09:30:00", "2026-06-01 17:00:00");
    f.booking(ann, {d1, d2}, sealed);
    f.booking(ann, {});            // no departure
    f.booking(999, {d1});          // no customer
    f.booking(ann, {d1}, {}, 42);  // no custom-field choice
    f.booking(ann, {d2}, QStringLiteral("sealed:deadbeef:AAAA"));  // under another key

    EXPECT_EQ(reports::exportReservations(f.ctx, f.out), ExportOutcome::Written);
    const QByteArray rest = ",\"Window seat\",\"3\",\"Card\",\"%1\",\"12/29\",\"Visa\",\"Ann\",\"Lee\",\"\",\"\","
                            "\"Perth\",\"\",\"\",\"\",\"\",\"a@b.c\",\"3/7/2026\",\"Inn\",\"Not Selected\"\r\n";
    const QString text = QString::fromUtf8(readAll(f.out));
    EXPECT_EQ(text, QStringLiteral("FromDate, ToDate, Notes, NoGuests, PaymentMethod, CreditCardNo, CreditCardExpiry, "
                                   "CreditCardType, FirstName, LastName, Address1, Address2, City, State, PostCode, "
                                   "Country, Phone, Email, SubmittedDate, BusinessName, BookingCustomField\r\n") +
                        QStringLiteral("\"5/1/2026\",\"5/2/2026\"") + QString::fromUtf8(rest).arg(u"•••• 1111") +
                        QStringLiteral("\"6/1/2026 9:30 AM\",\"6/1/2026 5:00 PM\"") +
                        QString::fromUtf8(rest).arg(u"•••• 1111") +
                        QStringLiteral("\"6/1/2026 9:30 AM\",\"6/1/2026 5:00 PM\"") +
                        QString::fromUtf8(rest).arg(u"••••"));
    EXPECT_FALSE(text.contains(QStringLiteral("sealed:")));
    EXPECT_FALSE(text.contains(QStringLiteral("4111")));
}

// The booking's own text and its customer's are quoted and guarded alike, however long.
TEST(Exports, AReservationsTextIsQuotedAndGuardedAsItsBytesStand) {
    const QString longText = QStringLiteral("\"a\" ").repeated(50);
    const struct {
        platform::SqlValue text;
        QByteArray cell;
    } cases[] = {
        {platform::SqlValue(), "\"\""},
        {QStringLiteral("=1+1"), "\"'=1+1\""},
        {QStringLiteral("-2, \"quoted\"\r\nnext"), "\"'-2, \"\"quoted\"\"\r\nnext\""},
        {QStringLiteral("\"=x\""), "\"\"\"=x\"\"\""},
        {QStringLiteral("+44 20 7946 0958"), "\"+44 20 7946 0958\""},
        {QStringLiteral("-12.50"), "\"-12.50\""},
        {QStringLiteral("+1 ()a"), "\"'+1 ()a\""},
        {QStringLiteral("Zoë ☃"), "\"Zo\xc3\xab \xe2\x98\x83\""},
        {longText, '"' + QByteArray("\"\"a\"\" ").repeated(50) + '"'},
    };
    for (const auto& c : cases) {
        Exports f;
        const core::Id ann = f.customer(QStringLiteral("Ann"));
        const core::Id b = f.booking(ann, {f.departure("2026-05-01 00:00:00", "2026-05-02 00:00:00")});
        f.db.run("UPDATE Booking SET Notes = ? WHERE ID = ?", {c.text, b});
        f.db.run("UPDATE Customer SET Address1 = ? WHERE ID = ?", {c.text, ann});
        EXPECT_EQ(reports::exportReservations(f.ctx, f.out), ExportOutcome::Written);
        const QByteArray file = readAll(f.out);
        const QByteArray line = file.mid(file.indexOf("\r\n") + 2);
        EXPECT_EQ(line, "\"5/1/2026\",\"5/2/2026\"," + c.cell + ",\"3\",\"Card\",\"\",\"12/29\",\"Visa\",\"Ann\",\"Lee\"," +
                            c.cell + ",\"\",\"Perth\",\"\",\"\",\"\",\"\",\"a@b.c\",\"3/7/2026\",\"\",\"Not Selected\"\r\n")
            << c.cell.toStdString();
    }
}

TEST(Exports, EveryStoredDateIsWrittenInItsOwnForm) {
    Exports f;
    // More dates than the table of written dates first holds, each written as its own text says,
    // and written the same when it comes again.
    const QDate first(2020, 1, 1);
    const int days = 1500;
    {
        platform::Transaction t(f.db);
        const core::Id ann = f.customer(QStringLiteral("Ann"));
        std::vector<core::Id> departures;
        for (int i = 0; i < days; ++i) {
            const QByteArray day = first.addDays(i).toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            departures.push_back(f.departure(day + " 00:00:00", day + " 09:30:00"));
        }
        f.booking(ann, departures);
        f.booking(ann, departures);
        // Texts in other forms: a date alone, a time of day with no date, none.
        f.booking(ann, {f.departure("2026-05-01", "1899-12-30 10:15:00")});
        f.booking(ann, {f.departure("", "2026-05-01 00:00:01")});
        t.commit();
    }

    EXPECT_EQ(reports::exportReservations(f.ctx, f.out), ExportOutcome::Written);
    const QList<QByteArray> lines = readAll(f.out).split('\n');
    ASSERT_EQ(lines.size(), 2 * days + 4);  // the header, a line each, and nothing after the last CR LF
    for (int i = 0; i < 2 * days; ++i) {
        const QByteArray day = first.addDays(i % days).toString(QStringLiteral("M/d/yyyy")).toUtf8();
        ASSERT_TRUE(lines[i + 1].startsWith("\"" + day + "\",\"" + day + " 9:30 AM\",")) << lines[i + 1].toStdString();
    }
    EXPECT_TRUE(lines[2 * days + 1].startsWith("\"5/1/2026\",\"10:15 AM\",")) << lines[2 * days + 1].toStdString();
    EXPECT_TRUE(lines[2 * days + 2].startsWith("\"\",\"5/1/2026 12:00 AM\",")) << lines[2 * days + 2].toStdString();
}

// On a day when the clocks change, a time is written as the local date and time it names; on
// the days around it, from its digits alike.
TEST(Exports, ATimeOnADayWhenTheClocksChangeIsWrittenAsTheLocalTimeItNames) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/London");
    tzset();
    {
        Exports f;
        const core::Id ann = f.customer(QStringLiteral("Ann"));
        const char* const starts[] = {"2026-03-28 01:30:00", "2026-03-29 01:30:00", "2026-03-30 01:30:00"};
        for (const char* start : starts) f.booking(ann, {f.departure(start, start)});
        EXPECT_EQ(reports::exportReservations(f.ctx, f.out), ExportOutcome::Written);
        const QList<QByteArray> lines = readAll(f.out).split('\n');
        ASSERT_EQ(lines.size(), 5);
        for (int i = 0; i < 3; ++i) {
            const QByteArray written =
                reports::generalDate(f.ctx.regional, platform::parseStoredDateTime(QString::fromLatin1(starts[i])))
                    .toUtf8();
            EXPECT_TRUE(lines[i + 1].startsWith("\"" + written + "\",\"" + written + "\",")) << lines[i + 1].toStdString();
        }
        EXPECT_TRUE(lines[1].startsWith("\"3/28/2026 1:30 AM\",")) << lines[1].toStdString();
        EXPECT_TRUE(lines[3].startsWith("\"3/30/2026 1:30 AM\",")) << lines[3].toStdString();
    }
    if (zone.isNull()) qunsetenv("TZ");
    else qputenv("TZ", zone);
    tzset();
}

TEST(Exports, ACancelledOrFailedExportLeavesTheEarlierFileWhole) {
    Exports f;
    f.db.run("BEGIN");
    for (int i = 0; i < 3000; ++i) f.customer(QStringLiteral("C%1").arg(i));
    const core::Id d = f.departure("2026-05-01 00:00:00", "2026-05-02 00:00:00");
    for (int i = 0; i < 3000; ++i) f.booking(1, {d});
    f.db.run("COMMIT");
    const QByteArray earlier("\"earlier\"\r\n");
    test::writeFile(f.out, earlier);
    std::vector<std::pair<qint64, qint64>> asked;
    const reports::Progress cancelSecond = [&](qint64 done, qint64 total) {
        asked.emplace_back(done, total);
        return asked.size() < 2;
    };
    EXPECT_EQ(reports::exportCustomers(f.ctx, f.out, cancelSecond), ExportOutcome::Cancelled);
    EXPECT_EQ(asked, (std::vector<std::pair<qint64, qint64>>{{1024, 3000}, {2048, 3000}}));
    asked.clear();
    EXPECT_EQ(reports::exportReservations(f.ctx, f.out, cancelSecond), ExportOutcome::Cancelled);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(readAll(f.out), earlier);

    // A reading that fails tells the user and writes nothing.
    f.db.run("DROP TABLE BookingUDF");
    f.prompts.expect(QStringLiteral("Unable to write to file."));
    EXPECT_EQ(reports::exportReservations(f.ctx, f.out), ExportOutcome::NotWritten);
    EXPECT_TRUE(f.prompts.done());
    EXPECT_EQ(readAll(f.out), earlier);

    // A folder that cannot take the file.
    f.prompts.expect(QStringLiteral("Unable to write to file."));
    EXPECT_EQ(reports::exportCustomers(f.ctx, f.dir.filePath(QStringLiteral("none/out.csv"))), ExportOutcome::NotWritten);
    EXPECT_TRUE(f.prompts.done());
}

}  // namespace
