#include "calendar/calendar_control.h"
#include "store/departures.h"
#include "store/tours.h"
#include "support/fixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QDateTime at(const char* text) { return platform::parseStoredDateTime(QString::fromLatin1(text)); }

struct Calendar : test::Fixture {
    platform::Database& db = newDatabase();
    calendar::CalendarControl cal{ui};
    core::Id tour(const QString& name) {
        return store::addTour(db, {name, 1, 10, QString(), QStringLiteral("Per Tour"), {}, 1}, std::nullopt);
    }
    core::Id departure(core::Id ofTour, const char* from, const char* to) {
        return store::addDeparture(db, {at(from), at(to), ofTour, QString(), 10, 1, false, QString(), {}});
    }
    void book(core::Id d, int adults) {
        db.run("INSERT INTO Booking (NoAdults, NoKids) VALUES (?, 4)", {adults});
        db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {db.lastInsertId(), d});
    }
    void open(int width = 900) {
        cal.CommodityName = QStringLiteral("Tours");
        cal.resize(width, 500);
        cal.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&cal));
        cal.Setup();
        cal.InitHeaders();
    }
    QString cell(int row, int column) const { return cal.g->grid().text(row - 1, column); }
};

TEST(CalendarControl, PaintsEachDepartureFromItsFirstToItsLastDay) {
    Calendar f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    const core::Id bay = f.tour(QStringLiteral("Bay <b>"));
    const core::Id started = f.departure(harbour, "2026-12-20 09:00:00", "2026-12-30 08:00:00");
    const core::Id three = f.departure(harbour, "2026-12-31 23:00:00", "2027-01-02 01:00:00");
    const core::Id later = f.departure(harbour, "2027-01-02 09:00:00", "2027-01-02 10:00:00");
    const core::Id oneDay = f.departure(bay, "2027-01-01 09:00:00", "2027-01-01 09:00:00");
    f.book(three, 3);
    f.book(three, 2);
    f.open();

    EXPECT_EQ(f.cal.Label2->text(), QStringLiteral("Instructions - you are currently viewing the availability of your "
                                                   "Tours over a date range. To change the date range click the up/down "
                                                   "arrow buttons. "));
    EXPECT_EQ(f.cal.firstDay(), test::kNow.date());
    EXPECT_EQ(f.cal.maxCols(), 2);
    EXPECT_EQ(f.cell(1, 0), QStringLiteral("12/29/2026"));
    EXPECT_EQ(f.cal.departureAt(1, 1), started);
    EXPECT_EQ(f.cal.departureAt(2, 1), started);
    EXPECT_EQ(f.cal.departureAt(3, 1), three);
    EXPECT_EQ(f.cal.departureAt(4, 1), three);
    // Two departures of one tour on one day: the later one keeps the cell.
    EXPECT_EQ(f.cal.departureAt(5, 1), later);
    EXPECT_EQ(f.cal.departureAt(6, 1), 0);
    EXPECT_EQ(f.cal.departureAt(4, 2), oneDay);
    EXPECT_EQ(f.cal.departureAt(3, 2), 0);
    EXPECT_EQ(f.cell(3, 1), QStringLiteral("Harbour"));
    EXPECT_EQ(f.cal.g->grid().index(2, 1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_FALSE(f.cal.g->grid().index(5, 1).data(Qt::BackgroundRole).isValid());

    // The hover box: the tour's name over its heading, booked adults over a painted cell.
    EXPECT_EQ(f.cal.hoverText(0, 2), QStringLiteral("Bay <b>"));
    EXPECT_EQ(f.cal.hoverText(3, 1), QStringLiteral("Harbour - 5/10"));
    EXPECT_EQ(f.cal.hoverText(1, 1), QString());  // no bookings
    EXPECT_EQ(f.cal.hoverText(6, 1), QString());

    QSignalSpy clicks(&f.cal, &calendar::CalendarControl::CalendarClick);
    const QModelIndex index = f.cal.g->grid().index(3, 1);
    const QPoint centre = f.cal.g->visualRect(index).center();
    emit f.cal.g->doubleClicked(index);
    emit f.cal.g->doubleClicked(f.cal.g->grid().index(3, 0));  // the day column raises nothing
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toLongLong(), three);
    QTest::mouseMove(f.cal.g->viewport(), centre);
    EXPECT_TRUE(f.cal.picTooltip->isVisible());
    EXPECT_EQ(f.cal.lblTooltip->text(), QStringLiteral("Harbour - 5/10"));
}

TEST(CalendarControl, DayArrowsAndTourPaging) {
    Calendar f;
    for (int t = 1; t <= 12; ++t) f.tour(QStringLiteral("Tour %1").arg(t));
    const core::Id last = f.departure(12, "2026-12-29 09:00:00", "2026-12-29 09:00:00");
    f.open(600);
    const int page = f.cal.maxCols();
    ASSERT_GT(page, 0);
    ASSERT_LT(page, 12);
    EXPECT_EQ(f.cal.HScroll->maximum(), 12 - page);
    EXPECT_EQ(f.cal.departureAt(1, page), 0);
    f.cal.HScroll->setValue(12 - page);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.cal.departureAt(1, page), last);
    EXPECT_EQ(f.cal.g->grid().headerData(page, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Tour 12"));

    f.cal.cmdDayDown->click();
    f.cal.cmdDayDown->click();
    f.cal.cmdDayUp->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.cal.firstDay(), test::kNow.date().addDays(1));
    EXPECT_EQ(f.cal.DTPicker1->value(), test::kNow.date().addDays(1));
    EXPECT_EQ(f.cal.departureAt(1, page), 0);
}

TEST(CalendarControl, NoToursAndStoredWidths) {
    Calendar f;
    f.settings.setWhole(QStringLiteral("gColWidth1"), 3000);
    f.open();
    EXPECT_EQ(f.cal.maxCols(), 10);
    EXPECT_EQ(f.cal.g->cols(), 11);
    f.tour(QStringLiteral("Wide"));
    f.cal.InitHeaders();
    EXPECT_EQ(f.cal.g->colWidthTwips(1), 3000);
    f.cal.g->setColWidthTwips(1, 1500);
    f.cal.SaveCalendarGridLayout();
    EXPECT_EQ(f.settings.whole(QStringLiteral("gColWidth1"), 0), 1500);
}

// A date typed into the box moves the first day when Enter is pressed or the box is left; text
// that is no date is refused on Enter and the grid stays.
TEST(CalendarControl, ADateTypedIntoItsBox) {
    struct Case {
        bool cLocale;
        const char* typed;
        bool byEnter;
        QDate first;  // invalid: refused
    };
    const Case cases[] = {
        {false, "1/15/2027", true, QDate(2027, 1, 15)},
        {false, "1/16/2027", false, QDate(2027, 1, 16)},
        {true, "15 Jan 2027", true, QDate(2027, 1, 15)},
        {false, "15 Jan 2027", true, QDate()},
        {false, "2/30/2027", true, QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Calendar f;
        if (c.cLocale) f.regional = core::Regional(QLocale::c());
        calendar::CalendarControl cal{f.ui};
        cal.CommodityName = QStringLiteral("Tours");
        cal.resize(900, 500);
        cal.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&cal));
        cal.Setup();
        cal.InitHeaders();
        auto* box = cal.DTPicker1;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        if (!c.first.isValid()) f.prompts.expect(QStringLiteral("The date entered is not a date. Please enter a date such as"));
        if (c.byEnter) QTest::keyClick(box, Qt::Key_Return);
        else cal.g->setFocus();
        QCoreApplication::processEvents();
        const QDate first = c.first.isValid() ? c.first : test::kNow.date();
        EXPECT_EQ(cal.firstDay(), first);
        EXPECT_EQ(cal.g->grid().text(0, 0), f.regional.shortDate(first));
    }
}

}  // namespace
