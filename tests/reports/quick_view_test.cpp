#include "reports/quick_view.h"
#include "support/fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using test::readAll;

struct QuickView : test::Fixture {
    platform::Database& db = newDatabase();
    QString out = dir.filePath(QStringLiteral("view.csv"));

    core::Id unit(const QString& name) {
        db.run("INSERT INTO room (Name) VALUES (?)", {name});
        return db.lastInsertId();
    }
    core::Id customer() {
        db.run("INSERT INTO Customer (FirstName) VALUES ('A')");
        return db.lastInsertId();
    }
    void stay(core::Id unit, core::Id customer, const platform::SqlValue& from, const platform::SqlValue& to) {
        db.run("INSERT INTO Booking (CustomerID, FromDate, ToDate) VALUES (?, ?, ?)", {customer, from, to});
        db.run("INSERT INTO bookingroom (BookingID, roomid) VALUES (?, ?)", {db.lastInsertId(), unit});
    }
    QString text(const QDate& first, const QDate& last) {
        return reports::quickViewText(regional, QStringLiteral("Tour"), first, last, store::quickViewUnits(db),
                                      store::quickViewStays(db, first, last));
    }
};

const QString kFirstLine = QStringLiteral("X's indicate a booking for the given date and Tour.\r\n");

TEST(QuickView, EachDayOfAUnitIsMarkedWhenABookingHoldsAnyPartOfIt) {
    QuickView f;
    const core::Id who = f.customer();
    const core::Id a = f.unit(QStringLiteral("Cabin \"A\""));
    const core::Id b = f.unit(QStringLiteral("=Loft"));
    const core::Id c = f.unit(QStringLiteral("Barn"));
    f.stay(a, who, "2026-03-01 09:00:00", "2026-03-02 18:00:00");  // morning to the next evening
    f.stay(b, who, "2026-03-02 23:59:30", "2026-03-03 08:00:00");  // the last minute of a day counts
    f.stay(b, who, "2026-02-20 00:00:00", "2026-03-01 00:00:00");  // from before the range to its first midnight
    f.stay(c, who, platform::SqlValue(), "2026-03-02 10:00:00");    // no start
    f.stay(c, who, "2026-03-02 10:00:00", platform::SqlValue());    // no end
    f.stay(c, 999, "2026-03-01 10:00:00", "2026-03-03 10:00:00");   // no such customer
    f.stay(c, who, "2026-03-04 00:00:00", "2026-03-05 10:00:00");   // after the range
    EXPECT_EQ(f.text(QDate(2026, 3, 1), QDate(2026, 3, 3)),
              kFirstLine +
                  "Dates: 3/1/2026 to 3/3/2026, 3/1/2026, 3/2/2026, 3/3/2026, \r\n"
                  "\"Cabin \"\"A\"\"\", X,X,,\r\n"
                  "\"'=Loft\", X,X,X,\r\n"
                  "\"Barn\", ,,,\r\n");
}

TEST(QuickView, ShortAndEmptyRanges) {
    const struct {
        QDate first, last;
        bool units;
        QString lines;
    } cases[] = {
        {QDate(2026, 3, 2), QDate(2026, 3, 2), true, "Dates: 3/2/2026 to 3/2/2026, 3/2/2026, \r\n\"Cabin\", X,\r\n"},
        {QDate(2026, 3, 3), QDate(2026, 3, 1), true, "Dates: 3/3/2026 to 3/1/2026, \r\n\"Cabin\", \r\n"},
        {QDate(2026, 3, 1), QDate(2026, 3, 2), false, "Dates: 3/1/2026 to 3/2/2026, 3/1/2026, 3/2/2026, \r\n"},
    };
    for (const auto& c : cases) {
        QuickView f;
        if (c.units) f.stay(f.unit(QStringLiteral("Cabin")), f.customer(), "2026-03-02 09:00:00", "2026-03-02 10:00:00");
        EXPECT_EQ(f.text(c.first, c.last), kFirstLine + c.lines) << c.first.toString().toStdString();
    }
}

TEST(QuickView, TheRangeStartsAMonthBeforeToday) {
    const struct {
        QDate today, start;
    } cases[] = {
        {QDate(2026, 12, 29), QDate(2026, 11, 29)},
        {QDate(2027, 3, 31), QDate(2027, 2, 28)},
        {QDate(2028, 3, 31), QDate(2028, 2, 29)},
    };
    for (const auto& c : cases) {
        QuickView f;
        f.clock.set(QDateTime(c.today, QTime(23, 0)));
        reports::QuickViewDialog d(f.ui);
        EXPECT_EQ(d.dtArrive->value(), c.start);
        EXPECT_EQ(d.dtDepart->value(), c.today);
    }
}

TEST(QuickView, TheDialogWritesTheFileOrStaysOpenWithItsDates) {
    QuickView f;
    f.unit(QStringLiteral("Cabin"));
    test::writeFile(f.out, "old");
    const QString bad = f.dir.filePath(QStringLiteral("no/such/view.csv"));

    // The save dialog cancelled: the quick view closes and nothing is written.
    f.modal.expect(QStringLiteral("frmReservationQuickView"), [](QDialog& d) {
        auto& q = dynamic_cast<reports::QuickViewDialog&>(d);
        q.chooseFile = [](QWidget*) { return QString(); };
        q.cmdOK->click();
        return d.result();
    });
    EXPECT_FALSE(reports::mnuFileExportThisMonthView_Click(f.ui, nullptr));
    EXPECT_EQ(readAll(f.out), QByteArray("old"));

    // A typed date that is no date is refused; a file that cannot be made is told and the dialog
    // stays with its dates; then another file is written in place of the old one.
    f.prompts.expect(QStringLiteral("Start Date"), core::Answer::Ok);
    f.prompts.expect(QStringLiteral("Unable to write to file."));
    f.modal.expect(QStringLiteral("frmReservationQuickView"), [&](QDialog& d) {
        auto& q = dynamic_cast<reports::QuickViewDialog&>(d);
        QString file;
        q.chooseFile = [&](QWidget*) { return file; };
        q.dtArrive->setText(QStringLiteral("2/30/2026"));
        q.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        q.dtArrive->setText(QStringLiteral("12/28/2026"));
        file = bad;
        q.cmdOK->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(q.dtArrive->value(), QDate(2026, 12, 28));
        file = f.out;
        q.cmdOK->click();
        return d.result();
    });
    EXPECT_TRUE(reports::mnuFileExportThisMonthView_Click(f.ui, nullptr));
    EXPECT_EQ(readAll(f.out), (kFirstLine +
                               "Dates: 12/28/2026 to 12/29/2026, 12/28/2026, 12/29/2026, \r\n"
                               "\"Cabin\", ,,\r\n")
                                  .toUtf8());
    EXPECT_TRUE(f.modal.done());
    EXPECT_TRUE(f.prompts.done());
}

}  // namespace
