#include "charges/booking_totals.h"
#include "documents/booking_tags.h"
#include "documents/manifest_tags.h"
#include "documents/route.h"
#include "documents/text_receipt.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>

namespace {

const QString kHostile = QStringLiteral("O'Zo\u00eb \"\u7fd4\u592a\" }\\par <b><fax>, 5%");

struct Documents : test::Fixture {
    platform::Database& db = newDatabase();

    core::Id departure(const QString& tour) {
        db.run("INSERT INTO Tour (Name, TaxRateID) VALUES (?, 2)", {tour});
        db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (?, ?, ?, 20)",
               {db.lastInsertId(), QDateTime(QDate(2027, 1, 5), QTime(9, 0)), QDateTime(QDate(2027, 1, 5), QTime(17, 0))});
        return db.lastInsertId();
    }
    core::Id booking(core::Id customer, std::initializer_list<core::Id> departures) {
        db.run("INSERT INTO Booking (CustomerID, NoAdults, PickupPoint, PaymentMethod, Tip, AmountPayed, CreditCardNo) "
               "VALUES (?, 3, 'Pier {4}', 'Cash', 50000, 333400, 'sealed:secret')",
               {customer});
        const core::Id id = db.lastInsertId();
        for (const core::Id d : departures)
            db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {id, d});
        return id;
    }
    void line(core::Id booking, qint64 quantity, qint64 amount, const char* tax, double percentage) {
        db.run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
               "VALUES (?, 1, ?, 'Deck {upper}', ?, ?, ?)",
               {booking, quantity, amount, QString::fromLatin1(tax), percentage});
    }
    core::Id customer() {
        db.run("INSERT INTO Customer (FirstName, LastName, BusinessName, Email) VALUES ('Ann', ?, '<lastname>', 'a@b.c')",
               {kHostile});
        return db.lastInsertId();
    }
    QByteArray confirmation(core::Id b) {
        const auto written = documents::openFilledDocument(ctx, QStringLiteral("BookingConfirmation.rtf"),
                                                           QStringLiteral("Conf"), [&](const QByteArray& rtf) {
                                                               const auto fill = documents::bookingFill(ctx, b);
                                                               return documents::fillTemplate(rtf, fill.values, fill.blocks);
                                                           });
        EXPECT_EQ(written.outcome, documents::Outcome::Opened);
        QFile in(written.file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
};

// The tags of the templates that a fill knows, none of which may reach a document.
bool holdsATag(const QByteArray& rtf) {
    static const QRegularExpression tag(QStringLiteral("<(/?itemlist|qty|name|saleprice|isubtotal|noadults|CommodityPlural|"
                                                       "pickup|roomlist|tip|payments|paymentmethod|totalpayable|subtotal|"
                                                       "taxtotal1|taxname1|taxtotal2|taxname2|balancedue|contactdetails|"
                                                       "businessname|firstname|lastname|address1|address2|city|state|"
                                                       "zipcode|country|homephone|workphone|email)>"));
    return tag.match(QString::fromLatin1(rtf)).hasMatch();
}

TEST(Documents, AConfirmationShowsTheBookingAsTypedWithThePaymentStepsMoney) {
    Documents f;
    const core::Id b = f.booking(f.customer(), {f.departure(QStringLiteral("Harbour")), f.departure(QStringLiteral("Reef"))});
    f.line(b, 2, 400000, "Sales Tax", 10);
    f.line(b, 1, 200000, "Sales Tax", 10);
    const QByteArray rtf = f.confirmation(b);
    // The one "<lastname>" is the business name's own text.
    EXPECT_EQ(rtf.count("<lastname>"), 1);
    EXPECT_FALSE(holdsATag(QByteArray(rtf).replace("<lastname>", "")));
    // The customer's text exactly, escaped; a business name that reads like a tag stays that text.
    EXPECT_TRUE(rtf.contains("O'Zo\\u235? \"\\u32724?\\u22826?\" \\}\\\\par <b><fax>, 5%"));
    EXPECT_TRUE(rtf.contains("<lastname>"));
    EXPECT_TRUE(rtf.contains("Harbour, Reef"));
    EXPECT_TRUE(rtf.contains("Pier \\{4\\}"));
    EXPECT_TRUE(rtf.contains("Deck \\{upper\\}"));
    EXPECT_FALSE(rtf.contains("secret"));
    // The money of the one rule: 100.00 of lines, 10.00 tax, 5.00 tip, 115.00, 33.34 paid.
    const auto money = charges::CalcTotal(f.ctx, b);
    for (const core::Money m : {money.subTotal, money.tax, money.totalPayable, money.balanceDue})
        EXPECT_TRUE(rtf.contains(f.regional.money(m).toLatin1())) << f.regional.money(m).toStdString();
    EXPECT_EQ(f.regional.money(money.balanceDue), QStringLiteral("$81.66"));
    EXPECT_TRUE(rtf.contains("$80.00"));  // 2 x 40.00, the line's tax not added
    EXPECT_TRUE(rtf.contains("Sales Tax"));
    EXPECT_TRUE(rtf.endsWith("}\r\n"));
}

TEST(Documents, EachDocumentIsANewFileOfTheUsersOwn) {
    Documents f;
    const core::Id b = f.booking(0, {});
    const auto first = documents::openFilledDocument(f.ctx, QStringLiteral("BookingReceipt.rtf"), QStringLiteral("Rec"),
                                                     [](const QByteArray& rtf) { return rtf; });
    const auto second = documents::openFilledDocument(f.ctx, QStringLiteral("BookingReceipt.rtf"), QStringLiteral("Rec"),
                                                      [](const QByteArray& rtf) { return rtf; });
    ASSERT_EQ(first.outcome, documents::Outcome::Opened);
    ASSERT_EQ(second.outcome, documents::Outcome::Opened);
    EXPECT_NE(first.file, second.file);
    EXPECT_TRUE(QFileInfo(first.file).fileName().startsWith(QStringLiteral("Rec")));
    EXPECT_EQ(QFileInfo(first.file).absolutePath(), QFileInfo(f.paths.documentsFolder).absoluteFilePath());
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_EQ(QFileInfo(first.file).permissions() & (QFile::ReadOwner | QFile::WriteOwner | others),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QFileInfo(f.paths.documentsFolder).permissions() & (others | QFile::ExeGroup | QFile::ExeOther), 0);
    ASSERT_EQ(f.open.opened.size(), 2u);
    EXPECT_EQ(f.open.opened[0], QUrl::fromLocalFile(first.file));

    // A booking without a customer or lines: no tag reaches the document.
    EXPECT_FALSE(holdsATag(f.confirmation(b)));
    // Nor one whose row is gone.
    EXPECT_FALSE(holdsATag(f.confirmation(9999)));
}

TEST(Documents, ARouteThatCannotGoOnSaysSoAndTheProgramGoesOn) {
    Documents f;
    const auto same = [](const QByteArray& rtf) { return rtf; };
    f.prompts.expect(QStringLiteral("An error has occured, please contact https://pellor.example/support for support.\r\nFile not found"));
    EXPECT_EQ(documents::openFilledDocument(f.ctx, QStringLiteral("Missing.rtf"), QStringLiteral("Rec"), same).outcome,
              documents::Outcome::NotWritten);

    // The documents folder cannot be made: a file stands in its place.
    QDir().mkpath(QFileInfo(f.paths.documentsFolder).absolutePath());
    QFile blocker(f.paths.documentsFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.prompts.expect(QStringLiteral("Path/File access error"));
    EXPECT_EQ(documents::openFilledDocument(f.ctx, QStringLiteral("BookingReceipt.rtf"), QStringLiteral("Rec"), same).outcome,
              documents::Outcome::NotWritten);
    QFile::remove(f.paths.documentsFolder);

    // The desktop has nothing to open it with: the document stays and its path is shown.
    f.open.answer = false;
    f.prompts.expect(QStringLiteral("No association for file extension\r\n"));
    const auto written = documents::openFilledDocument(f.ctx, QStringLiteral("BookingReceipt.rtf"), QStringLiteral("Rec"), same);
    EXPECT_EQ(written.outcome, documents::Outcome::NotOpened);
    EXPECT_TRUE(f.prompts.asked.back().endsWith(QDir::toNativeSeparators(written.file)));
    EXPECT_TRUE(QFileInfo::exists(written.file));
}

// A template that is no regular file, or one too large to be a template, is refused with the
// document's error message; the program goes on, and no document is written.
TEST(Documents, ATemplateThatIsNoPlainFileIsRefused) {
    Documents f;
    f.paths.programFolder = f.folder() + QStringLiteral("/program");
    const QString templates = documents::templatesFolder(f.ctx);
    ASSERT_TRUE(QDir().mkpath(templates + QStringLiteral("/Folder.rtf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(templates + QStringLiteral("/Pipe.rtf")).constData(), 0600), 0);
    {
        QFile large(templates + QStringLiteral("/Large.rtf"));
        ASSERT_TRUE(large.open(QIODevice::WriteOnly));
        ASSERT_TRUE(large.resize(16 * 1024 * 1024 + 1));
    }
    const struct {
        const char* name;
        const char* says;
    } cases[] = {{"Pipe.rtf", "is not a file but a named pipe"},
                 {"Folder.rtf", "is not a file but a folder"},
                 {"Large.rtf", "is larger than a template can be (16 MB)"}};
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        f.prompts.expect(QStringLiteral("An error has occured, please contact https://pellor.example/support for "
                                        "support.\r\nBad file mode: ") +
                         QDir::toNativeSeparators(templates + QLatin1Char('/') + name) + QLatin1Char(' ') +
                         QLatin1String(c.says) + QStringLiteral("\r\n54"));
        EXPECT_EQ(documents::openFilledDocument(f.ctx, name, QStringLiteral("Rec"), [](const QByteArray& rtf) {
                      return rtf;
                  }).outcome,
                  documents::Outcome::NotWritten)
            << c.name;
    }
    EXPECT_TRUE(f.prompts.done());
    EXPECT_TRUE(f.errorTexts.empty());
    EXPECT_TRUE(f.open.opened.empty());
}

// A document is written under a hidden temporary name and takes its own name only once whole:
// what a killed writer left is removed at the next write, and a temporary that a running writer
// still holds is not.
TEST(Documents, ATemporaryLeftByAKilledWriteIsRemovedAtTheNextWrite) {
    Documents f;
    const QString folder = f.paths.documentsFolder;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString left = folder + QStringLiteral("/.pellor-1a2b3c.part");
    const QString held = folder + QStringLiteral("/.pellor-4d5e6f.part");
    test::writeFile(left, "{\\rtf1 cut sh");
    test::writeFile(held, "{\\rtf1 being wri");
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);
    const QByteArray content(3 * 1024 * 1024, 'x');
    const auto written = documents::writeAndOpen(f.ctx, QStringLiteral("Con"), QStringLiteral(".txt"), content);
    ASSERT_EQ(written.outcome, documents::Outcome::Opened);
    EXPECT_EQ(test::readAll(written.file), content);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral(".pellor-4d5e6f.part"), QFileInfo(written.file).fileName()}));
}

TEST(Documents, TheTaxNameIsThatOfTheBookingsOwnLines) {
    Documents f;
    const core::Id b = f.booking(0, {});
    f.line(b, 1, 10000, "GST", 10);
    EXPECT_EQ(documents::bookingFill(f.ctx, b).values.at("<taxname1>"), QStringLiteral("GST"));
    f.line(b, 1, 10000, "VAT", 20);
    EXPECT_EQ(documents::bookingFill(f.ctx, b).values.at("<taxname1>"), QStringLiteral("Tax of"));
    EXPECT_EQ(documents::bookingFill(f.ctx, b).values.at("<taxname2>"), QString());
    f.settings.set(core::setting::EnabledSalesTax2, true);
    EXPECT_EQ(documents::bookingFill(f.ctx, b).values.at("<taxname2>"), QStringLiteral("Sales Tax2"));
}

TEST(Documents, TheManifestListsEveryBookingOfTheDeparture) {
    Documents f;
    const core::Id d = f.departure(QStringLiteral("Harbour"));
    f.db.run("INSERT INTO Customer (FirstName, LastName, Mobile) VALUES ('Zed', 'Adams', '0400')");
    const core::Id adams = f.db.lastInsertId();
    const core::Id hostile = f.customer();
    const core::Id b1 = f.booking(hostile, {d});
    const core::Id b2 = f.booking(adams, {d});
    f.booking(0, {d});  // no customer yet: listed with empty customer fields, its guests counted
    f.line(b1, 1, 1000000, "Sales Tax", 10);
    f.line(b2, 2, 100000, "Sales Tax", 0);
    f.db.run("INSERT INTO CustomerUDFData (CustomerID, CustomerUDFID, Data) VALUES (?, 1, 'Vegetarian')", {adams});
    f.settings.set(core::setting::CommodityPlural, QStringLiteral("Cruises"));
    const auto fill = documents::manifestFill(f.ctx, d);
    const QByteArray rtf =
        documents::fillTemplate("<tourname> <tourfromdate> <totalnoadults> [<CommodityPlural>|<firstname>]"
                                "<bookingitemlist>\r\n\\par (<name>;<budf1>;<amounttopay>;<cellmobile>;<tourname>)"
                                "</bookingitemlist><itemlist><qty></itemlist>",
                                fill.values, fill.blocks);
    // The booking without a customer sorts first, then by last name; each owes its balance (a tip of
    // 5.00 and 33.34 paid on every booking).
    EXPECT_EQ(QString::fromLatin1(rtf),
              QStringLiteral("Harbour 1/5/2027 9 [|]( ;;($28.34);;Harbour)(Zed Adams;Vegetarian;($8.34);0400;Harbour)"
                             "(Ann O'Zo\\u235? \"\\u32724?\\u22826?\" \\}\\\\par <b><fax>, 5%;;$81.66;;Harbour)"));
}

TEST(Documents, TheCheckoutReceiptAndTheRecalculation) {
    Documents f;
    const core::Id b = f.booking(f.customer(), {});
    f.db.run("UPDATE Booking SET NoKids = 1, FromDate = '2027-01-05 00:00:00', ToDate = '2027-01-08 00:00:00', "
             "CostPerNight = 200000, OtherCharges = 15000 WHERE ID = ?",
             {b});
    f.db.run("INSERT INTO room (Name) VALUES ('Sea View')");
    f.db.run("INSERT INTO bookingroom (BookingID, roomid) VALUES (?, ?)", {b, f.db.lastInsertId()});
    f.db.run("INSERT INTO bookingroom (BookingID, roomid) VALUES (?, 999)", {b});  // a room that is gone
    const QStringList lines = documents::checkoutReceiptText(f.ctx, b).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 20);  // 19 lines (no second tax) and the end
    EXPECT_EQ(lines[0], QStringLiteral("Checkout Receipt"));
    EXPECT_EQ(lines[2], QStringLiteral("Booking from 1/5/2027 to 1/8/2027"));
    EXPECT_EQ(lines[3], QStringLiteral("3 Adults and 1 Children"));
    EXPECT_EQ(lines[4], QStringLiteral("Room(s): \tSea View"));
    EXPECT_EQ(lines[8], QStringLiteral("Sub Total: \t\t$61.50"));  // 3 nights x 20.00 x 1 room + 1.50
    EXPECT_EQ(lines[10], QStringLiteral("Gratuity: \t\t$5.00"));
    EXPECT_EQ(lines[15], QStringLiteral("Contact Details:"));
    EXPECT_EQ(lines[16], QStringLiteral("<lastname> Ann ") + kHostile);
    // Written as a text file of its own, opened by the desktop.
    const auto written = documents::printCheckoutReceipt(f.ctx, b);
    EXPECT_EQ(written.outcome, documents::Outcome::Opened);
    EXPECT_TRUE(written.file.endsWith(QStringLiteral(".txt")));
    QFile in(written.file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(in.readAll()).contains(kHostile));
    // Without a booking row: the heading alone.
    EXPECT_EQ(documents::checkoutReceiptText(f.ctx, 9999), QStringLiteral("Checkout Receipt\r\n\r\n"));

    charges::LineSums sums;
    sums.add({3, *core::Money::fromDecimalText(u"33.335"), {}});
    struct Case {
        const char* tip;
        const char* expectedTip;
        const char* total;
    };
    for (const Case& c : {Case{"5", "5.00", "105.01"}, Case{"0", "0.00", "100.01"}, Case{"lots", "0.00", "100.01"},
                          Case{"12.5%", "12.50", "112.51"}}) {
        f.settings.setTyped(core::setting::Tip, QString::fromLatin1(c.tip));
        const auto r = documents::recalculateTotalPayable(sums, f.settings, 2);
        EXPECT_EQ(r.tip, *core::Money::fromDecimalText(QString::fromLatin1(c.expectedTip))) << c.tip;
        EXPECT_EQ(r.totalPayable, *core::Money::fromDecimalText(QString::fromLatin1(c.total))) << c.tip;
    }
}

}  // namespace
