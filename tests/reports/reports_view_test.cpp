#include "reports/chart_data.h"
#include "reports/figures_csv.h"
#include "reports/statistics.h"
#include "shell/main_window.h"
#include "support/fixture.h"

#include <QFile>
#include <QSignalSpy>

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

using reports::Graph;

// The program on a database written row by row. Today is Tuesday 29 December 2026.
struct Reports : test::Fixture {
    shell::MainWindow main{ui};
    reports::ReportsView* view = nullptr;
    Reports() {
        main.load();
        view = main.reportsView;
    }
    platform::Database& db() { return ctx.db(); }

    core::Id tour(const QString& name) {
        db().run("INSERT INTO Tour (Name, TaxRateID) VALUES (?, 2)", {name});
        return db().lastInsertId();
    }
    core::Id departure(core::Id tour, const QDateTime& from, qint64 capacity = 20) {
        db().run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (?, ?, ?, ?)",
                 {tour, from, from.addSecs(3600), capacity});
        return db().lastInsertId();
    }
    core::Id customer(const QString& first, const QString& last) {
        db().run("INSERT INTO Customer (FirstName, LastName) VALUES (?, ?)", {first, last});
        return db().lastInsertId();
    }
    core::Id booking(core::Id customer, qint64 guests, std::initializer_list<core::Id> departures) {
        db().run("INSERT INTO Booking (CustomerID, NoAdults) VALUES (?, ?)", {customer, guests});
        const core::Id id = db().lastInsertId();
        for (const core::Id d : departures)
            db().run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {id, d});
        return id;
    }
    // A line of `quantity` at `amount` ten-thousandths, taxed at 10 %.
    void line(core::Id booking, qint64 quantity, qint64 amount) {
        db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
                 "VALUES (?, 1, ?, 'Tour', ?, 'Tax', 10)",
                 {booking, quantity, amount});
    }
    QString figure(const char* name) { return view->figureLabels.at(QString::fromLatin1(name))->text(); }
    QStringList week() {
        QStringList w;
        for (auto* l : view->lblGuestDOW) w << l->text();
        return w;
    }
    std::vector<QString> labels() {
        std::vector<QString> l;
        for (const auto& p : view->c->points()) l.push_back(p.label);
        return l;
    }
    std::vector<double> values() {
        std::vector<double> v;
        for (const auto& p : view->c->points()) v.push_back(p.value);
        return v;
    }
};

QDateTime at(int y, int m, int d, int h = 9, int min = 0, int s = 0) { return {QDate(y, m, d), QTime(h, min, s)}; }

TEST(ReportStatistics, AnEmptyLedger) {
    Reports f;
    ASSERT_TRUE(f.main.menus.mnuReports->isEnabled());
    ASSERT_TRUE(f.main.toolbar.reports->isEnabled());
    f.main.toolbar.reports->trigger();
    EXPECT_EQ(f.main.currentView(), f.view);
    EXPECT_EQ(f.figure("lblCapacity"), QStringLiteral("100%"));
    for (const char* zero : {"lblTotalResToday", "lblResThisMonth", "lblResThisMonthYTD", "lblTotRes"})
        EXPECT_EQ(f.figure(zero), QStringLiteral("0")) << zero;
    for (const char* none : {"lblMostResDate", "lblLeastResDate", "lblMostPopMonth", "lblLeastPopMonth",
                             "lblMostCustsDate", "lblLeastCustsDate", "lblRecCust"})
        EXPECT_EQ(f.figure(none), QStringLiteral("n/a")) << none;
    EXPECT_EQ(f.week(), QStringList({"0", "0", "-", "-", "-", "-", "-"}));
}

TEST(ReportStatistics, FiguresOfALedger) {
    Reports f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    const core::Id ann = f.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const core::Id bob = f.customer(QString(), QStringLiteral("Ito"));
    // Today: 9 seats at 09:00 and none at 23:59:30, the last minute of the day; 3 guests booked.
    const core::Id morning = f.departure(harbour, at(2026, 12, 29), 9);
    const core::Id late = f.departure(harbour, at(2026, 12, 29, 23, 59, 30), 0);
    f.booking(bob, 1, {morning});
    f.booking(bob, 2, {late});
    // 3 December: two bookings of 2 and 3 guests at two times of the day, 5 guests on 3 departures.
    const core::Id dec3a = f.departure(harbour, at(2026, 12, 3, 8));
    const core::Id dec3b = f.departure(harbour, at(2026, 12, 3, 14));
    f.booking(ann, 2, {dec3a, dec3b});
    f.booking(ann, 3, {dec3b});
    // 10 December 2025, a year ago this month: one booking of 4 guests; 5 March 2026 likewise.
    f.booking(ann, 4, {f.departure(harbour, at(2025, 12, 10))});
    f.booking(bob, 4, {f.departure(harbour, at(2026, 3, 5))});
    // A booking without a departure counts only in the total; Monday's guests.
    f.booking(ann, 7, {});
    f.booking(ann, 6, {f.departure(harbour, at(2026, 12, 28))});
    f.main.mnuReports_Click();

    EXPECT_EQ(f.figure("lblCapacity"), QStringLiteral("66.7%"));
    EXPECT_EQ(f.figure("lblTotalResToday"), QStringLiteral("2"));
    EXPECT_EQ(f.figure("lblMostResDate"), QStringLiteral("12/3/2026"));
    // 10 Dec 2025, 5 Mar 2026 and 28 Dec 2026 tie with one each: the earliest.
    EXPECT_EQ(f.figure("lblLeastResDate"), QStringLiteral("12/10/2025"));
    EXPECT_EQ(f.figure("lblMostCustsDate"), QStringLiteral("12/3/2026"));
    EXPECT_EQ(f.figure("lblLeastCustsDate"), QStringLiteral("12/29/2026"));
    // Ann has five bookings, Bob three.
    EXPECT_EQ(f.figure("lblRecCust"), QStringLiteral("Ann Lee"));
    EXPECT_EQ(f.figure("lblMostPopMonth"), QStringLiteral("Dec"));
    EXPECT_EQ(f.figure("lblLeastPopMonth"), QStringLiteral("Mar"));
    EXPECT_EQ(f.figure("lblResThisMonth"), QStringLiteral("6"));
    EXPECT_EQ(f.figure("lblResThisMonthYTD"), QStringLiteral("1"));
    EXPECT_EQ(f.figure("lblTotRes"), QStringLiteral("8"));
    EXPECT_EQ(f.week(), QStringList({"6", "3", "-", "-", "-", "-", "-"}));
}

TEST(ReportStatistics, TiesAndAFigureThatCannotBeRead) {
    Reports f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    // Two customers with two bookings each: the lower id; a nameless first name keeps its blank.
    const core::Id first = f.customer(QString(), QStringLiteral("Ito"));
    const core::Id second = f.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    for (const core::Id c : {second, first, second, first}) f.booking(c, 2, {f.departure(harbour, at(2026, 6, 1))});
    f.main.mnuReports_Click();
    EXPECT_EQ(f.figure("lblRecCust"), QStringLiteral(" Ito"));

    // Without the customer table that figure alone cannot be worked out.
    f.db().run("DROP TABLE Customer");
    f.main.mnuReports_Click();
    EXPECT_FALSE(f.ended);
    EXPECT_EQ(f.figure("lblRecCust"), QStringLiteral("n/a"));
    EXPECT_EQ(f.figure("lblTotRes"), QStringLiteral("4"));
    EXPECT_EQ(f.figure("lblMostPopMonth"), QStringLiteral("Jun"));
}

TEST(ReportStatistics, AStartWrittenByHandCountsOnTheDayItsPartsName) {
    Reports f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    const core::Id ann = f.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    f.booking(ann, 2, {f.departure(harbour, at(2026, 12, 3, 8))});
    f.booking(ann, 1, {f.departure(harbour, at(2026, 11, 20))});
    f.booking(ann, 1, {f.departure(harbour, at(2026, 11, 21))});
    // Two more on 3 December, their starts typed into the file without the day's leading zero.
    for (const char* start : {"2026-12-3 14:00", "2026-12-3"}) {
        f.db().run("INSERT INTO TourInstance (TourID, FromDate, MaxPeople) VALUES (?, ?, 9)", {harbour, start});
        f.booking(ann, 3, {f.db().lastInsertId()});
    }
    f.main.mnuReports_Click();
    EXPECT_EQ(f.figure("lblMostResDate"), QStringLiteral("12/3/2026"));
    EXPECT_EQ(f.figure("lblMostCustsDate"), QStringLiteral("12/3/2026"));
    EXPECT_EQ(f.figure("lblMostPopMonth"), QStringLiteral("Dec"));
    EXPECT_EQ(f.figure("lblLeastCustsDate"), QStringLiteral("11/20/2026"));
}

TEST(ReportStatistics, CapacityNow) {
    struct Case {
        std::optional<qint64> capacity;
        qint64 guests;
        const char* text;
    };
    const Case cases[] = {
        {20, 5, "75%"},   {9, 3, "66.7%"},  {10, 12, "-20%"}, {16, 3, "81.2%"},  // a half goes to the even digit
        {80, 1, "98.8%"}, {20, 0, "100%"},  {{}, 0, "100%"},  {0, 4, "n/a"},     // guests on no capacity
        {{}, 4, "n/a"},
    };
    const core::Regional regional(QLocale(QLocale::English, QLocale::UnitedStates));
    const core::Regional german(QLocale(QLocale::German, QLocale::Germany));
    const QDate today(2026, 12, 29);
    for (const auto& c : cases) {
        reports::StatisticsData data;
        data.days = std::vector<store::BookedDay>{{today, 1, c.guests}};
        data.capacityToday = c.capacity;
        EXPECT_EQ(reports::statisticsTexts(data, today, regional).capacity, QString::fromLatin1(c.text))
            << c.capacity.value_or(-1) << " " << c.guests;
    }
    reports::StatisticsData data;
    data.days = std::vector<store::BookedDay>{{today, 1, 3}};
    data.capacityToday = std::optional<qint64>(9);
    EXPECT_EQ(reports::statisticsTexts(data, today, german).capacity, QStringLiteral("66,7%"));
}

TEST(ReportStatistics, TheWeekStartsOnMondayUnderEveryLanguage) {
    const core::Regional german(QLocale(QLocale::German, QLocale::Germany));
    reports::StatisticsData data;
    data.days = std::vector<store::BookedDay>{{QDate(2027, 1, 4), 1, 2}, {QDate(2027, 1, 10), 1, 5}};
    // A Sunday shows every day; a Monday only itself.
    EXPECT_EQ(reports::statisticsTexts(data, QDate(2027, 1, 10), german).guestsThisWeek,
              (std::array<QString, 7>{"2", "0", "0", "0", "0", "0", "5"}));
    EXPECT_EQ(reports::statisticsTexts(data, QDate(2027, 1, 4), german).guestsThisWeek,
              (std::array<QString, 7>{"2", "-", "-", "-", "-", "-", "-"}));
}

TEST(ReportsChart, TheRowsOfEachGraph) {
    Reports f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    const core::Id ann = f.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Two departures of one booking on 2 February 2024, one on the 29th, one in March 2023.
    f.booking(ann, 2, {f.departure(harbour, at(2024, 2, 2, 8)), f.departure(harbour, at(2024, 2, 2, 15))});
    f.booking(ann, 1, {f.departure(harbour, at(2024, 2, 29, 23, 59, 30))});
    f.booking(ann, 1, {f.departure(harbour, at(2023, 3, 31))});
    f.booking(ann, 1, {f.departure(harbour, at(2023, 2, 28))});  // before the year's range

    const auto rows = [&](Graph g, QDate d) { return reports::chartRows(f.ctx, g, d, std::nullopt); };
    const auto month = rows(Graph::ByMonth, QDate(2024, 2, 15));
    ASSERT_EQ(month.size(), 29u);
    EXPECT_EQ(month.front().date, QDate(2024, 2, 1));
    EXPECT_EQ(month[1].departures, 2);
    EXPECT_EQ(month.back().departures, 1);
    EXPECT_EQ(rows(Graph::ByMonth, QDate(2023, 2, 1)).size(), 28u);

    const auto year = rows(Graph::ByYear, QDate(2024, 2, 15));
    ASSERT_EQ(year.size(), 12u);
    EXPECT_EQ(reports::rowLabel(f.regional, Graph::ByYear, year.front()), QStringLiteral("Mar-2023"));
    EXPECT_EQ(reports::rowLabel(f.regional, Graph::ByYear, year.back()), QStringLiteral("Feb-2024"));
    EXPECT_EQ(year.front().departures, 1);
    EXPECT_EQ(year.back().departures, 3);

    const auto week = rows(Graph::ByWeek, QDate(2024, 2, 27));
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.front().date, QDate(2024, 2, 27));
    EXPECT_EQ(reports::rowLabel(f.regional, Graph::ByWeek, week[2]), QStringLiteral("2/29/2024"));
    EXPECT_EQ(week[2].departures, 1);
    EXPECT_EQ(reports::valueText(f.regional, Graph::ByWeek, week[0]), QStringLiteral("0"));
}

// A day's revenue is the exact sum of its bookings' sub-totals, rounded once where it is shown
// and plotted: three sub-totals of 10.005 make 30.02, not three times 10.01.
TEST(ReportsChart, ADaysRevenueIsTheExactSumRoundedOnce) {
    Reports f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    const core::Id ann = f.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const core::Id morning = f.departure(harbour, at(2027, 1, 1, 8));
    for (int i = 0; i < 3; ++i) f.line(f.booking(ann, 1, {morning}), 1, 100050);
    // Two halves on the next day: 0.0025 and 0.0025 make half a cent, which rounds up only once summed.
    const core::Id next = f.departure(harbour, at(2027, 1, 2, 8));
    for (int i = 0; i < 2; ++i) f.line(f.booking(ann, 1, {next}), 1, 25);
    const auto rows = reports::chartRows(f.ctx, Graph::RevenueByWeek, QDate(2027, 1, 1), std::nullopt);
    EXPECT_EQ(reports::valueText(f.regional, Graph::RevenueByWeek, rows.at(0)), QStringLiteral("$30.02"));
    EXPECT_EQ(reports::valueText(f.regional, Graph::RevenueByWeek, rows.at(1)), QStringLiteral("$0.01"));
    EXPECT_EQ(reports::plotted(f.regional, Graph::RevenueByWeek, rows.at(0)), 30.02);
    EXPECT_EQ(reports::plotted(f.regional, Graph::RevenueByWeek, rows.at(1)), 0.01);
}

TEST(ReportsChart, RevenueCountsEachBookingOnceByTheMoneyRule) {
    Reports f;
    const core::Id harbour = f.tour(QStringLiteral("Harbour"));
    const core::Id bay = f.tour(QStringLiteral("Bay"));
    const core::Id ann = f.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Departures on two days of the week, twice on the first: its 3 × 33.3333 counts once, on the 1st.
    const core::Id twice = f.booking(ann, 2, {f.departure(harbour, at(2027, 1, 1, 8)), f.departure(harbour, at(2027, 1, 1, 15)),
                                              f.departure(bay, at(2027, 1, 3))});
    f.line(twice, 3, 333333);
    // A bay booking on the 3rd, a harbour booking begun before the week, one without lines.
    f.line(f.booking(ann, 1, {f.departure(bay, at(2027, 1, 3))}), 1, 250000);
    f.line(f.booking(ann, 1, {f.departure(harbour, at(2026, 12, 31)), f.departure(harbour, at(2027, 1, 2))}), 2, 10000);
    f.booking(ann, 1, {f.departure(harbour, at(2027, 1, 4))});

    const auto revenue = [&](std::optional<core::Id> tour) {
        QStringList texts;
        for (const auto& r : reports::chartRows(f.ctx, Graph::RevenueByWeek, QDate(2027, 1, 1), tour))
            texts << reports::valueText(f.regional, Graph::RevenueByWeek, r);
        return texts;
    };
    EXPECT_EQ(revenue(std::nullopt),
              QStringList({"$100.00", "$2.00", "$25.00", "$0.00", "$0.00", "$0.00", "$0.00"}));
    // Of the bay alone, the first booking is counted on its bay day.
    EXPECT_EQ(revenue(bay), QStringList({"$0.00", "$0.00", "$125.00", "$0.00", "$0.00", "$0.00", "$0.00"}));

    // Through the view: the filter lists every tour by name after all of them.
    f.main.mnuReports_Click();
    f.view->dtReport->setValue(QDate(2027, 1, 1));
    f.view->cboGraphType->select(3);
    EXPECT_FALSE(f.view->picReportRoom->isHidden());
    EXPECT_EQ(f.view->lblReportCommodity->text(), QStringLiteral("Tour:"));
    ASSERT_EQ(f.view->cboReportRoom->count(), 3);
    EXPECT_EQ(f.view->cboReportRoom->itemText(0), QStringLiteral("All Tours"));
    EXPECT_EQ(f.view->cboReportRoom->itemText(1), QStringLiteral("Bay"));
    EXPECT_EQ(f.values(), (std::vector<double>{100, 2, 25, 0, 0, 0, 0}));
    f.view->cboReportRoom->select(1);
    EXPECT_EQ(f.values(), (std::vector<double>{0, 0, 125, 0, 0, 0, 0}));
    // A style or a date keeps the filter's choice.
    f.view->cboGraphStyle->select(5);
    EXPECT_EQ(f.view->c->style(), reports::Chart::Area2D);
    EXPECT_EQ(f.view->cboReportRoom->currentIndex(), 1);
    f.view->cboGraphType->select(0);
    EXPECT_TRUE(f.view->picReportRoom->isHidden());
    EXPECT_EQ(f.labels().size(), 31u);
}

TEST(ReportsView, ExpandAndShrinkKeepTheFigures) {
    Reports f;
    f.main.mnuReports_Click();
    const QString total = f.figure("lblTotRes");
    f.view->cmdExpand->click();
    EXPECT_EQ(f.view->cmdExpand->text(), QStringLiteral("Shrink >>"));
    EXPECT_TRUE(f.view->Frame2->isHidden());
    f.booking(f.customer(QStringLiteral("Ann"), QStringLiteral("Lee")), 1, {});
    f.view->cmdExpand->click();
    EXPECT_EQ(f.view->cmdExpand->text(), QStringLiteral("<< Expand"));
    EXPECT_FALSE(f.view->Frame2->isHidden());
    EXPECT_EQ(f.figure("lblTotRes"), total);
    // A new report date redraws the chart alone.
    f.view->dtReport->setValue(QDate(2027, 2, 10));
    EXPECT_EQ(f.labels().size(), 28u);
    EXPECT_EQ(f.figure("lblTotRes"), total);
}

// Text that is no date is refused on Enter and by the export, with the date box's message; the
// chart keeps the date it shows.
TEST(ReportsView, TextThatIsNoDateIsRefused) {
    Reports f;
    f.main.mnuReports_Click();
    f.view->dtReport->setValue(QDate(2027, 2, 10));
    const auto shown = f.labels();
    for (const auto& work : std::vector<std::function<void()>>{
             [&] { QTest::keyClick(f.view->dtReport, Qt::Key_Return); }, [&] { f.view->cmdReportExport_Click(); }}) {
        f.view->dtReport->setText(QStringLiteral("June 9"));
        f.prompts.expect(QStringLiteral("The Date entered is not a date."));
        work();
        EXPECT_TRUE(f.prompts.done());
        EXPECT_EQ(f.view->dtReport->text(), QStringLiteral("2/10/2027"));
        EXPECT_EQ(f.view->dtReport->value(), QDate(2027, 2, 10));
        EXPECT_EQ(f.labels(), shown);
    }
    // A date typed and entered is taken.
    f.view->dtReport->setText(QStringLiteral("1/15/2026"));
    QTest::keyClick(f.view->dtReport, Qt::Key_Return);
    EXPECT_EQ(f.view->dtReport->value(), QDate(2026, 1, 15));
    EXPECT_NE(f.labels(), shown);
}

// A booking started and let go with nothing in it leaves no row: an empty database counts none.
TEST(ReportStatistics, AnEmptyBookingLetGoIsNotCounted) {
    Reports f;
    f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
    f.main.menus.mnuReservationAdd->trigger();
    ASSERT_NE(f.main.bookingView->bookingId(), 0);
    f.main.close();
    f.main.mnuReports_Click();
    EXPECT_EQ(f.figure("lblTotRes"), QStringLiteral("0"));
    EXPECT_EQ(f.db().value("SELECT COUNT(*) FROM Booking")->toInteger(), 0);
}

TEST(FiguresExport, FieldsAreQuotedWithTheirQuotesDoubled) {
    const std::pair<const char*, const char*> cases[] = {
        {"9/1/2002", "\"9/1/2002\""},       {"$1,234.50", "\"$1,234.50\""}, {"", "\"\""},
        {"a \"b\" c", "\"a \"\"b\"\" c\""}, {"\"", "\"\"\"\""},          {"x\r\ny", "\"x\r\ny\""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(reports::csvField(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;

    const core::Regional regional(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::vector<reports::ChartRow> rows = {{QDate(2002, 9, 1), 3, {}}, {QDate(2002, 10, 1), 0, {}}};
    EXPECT_EQ(reports::figuresCsv(regional, Graph::ByYear, rows),
              QByteArray("Date, Total\r\n\"9/1/2002\",\"3\"\r\n\"10/1/2002\",\"0\"\r\n"));
    const std::vector<reports::ChartRow> money = {{QDate(2002, 9, 1), 0, core::Money::fromWhole(1234)}};
    EXPECT_EQ(reports::figuresCsv(regional, Graph::RevenueByWeek, money),
              QByteArray("Date, Total\r\n\"9/1/2002\",\"$1,234.00\"\r\n"));
}

TEST(FiguresExport, ASaveThatFailsPartWayLeavesTheOldFileWhole) {
    Reports f;
    f.main.mnuReports_Click();
    f.view->dtReport->setValue(QDate(2027, 1, 15));
    const QString file = f.folder() + QStringLiteral("/figures.csv");
    test::writeFile(file, "old figures");
    // Files may grow to 64 bytes: the month's figures stop part-way.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    f.prompts.expect(QStringLiteral("Unable to write to file ") + file + QStringLiteral("."));
    const bool written = f.view->exportFigures(file);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_TRUE(f.prompts.done());
    EXPECT_FALSE(f.ended);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old figures"));
    kept.close();

    // Without the limit the new figures replace the old ones whole.
    ASSERT_TRUE(f.view->exportFigures(file));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = kept.readAll().split('\n');
    ASSERT_EQ(lines.size(), 33);  // the header, 31 days and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QByteArray("Date, Total\r"));
    EXPECT_EQ(lines[1], QByteArray("\"1/1/2027\",\"0\"\r"));
    EXPECT_EQ(lines[31], QByteArray("\"1/31/2027\",\"0\"\r"));
}

}  // namespace
