#include "reports/reports_view.h"

#include "errors/guard.h"
#include "platform/files.h"
#include "reports/figures_csv.h"
#include "store/reports.h"
#include "widgets/file_dialogs.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"
#include "widgets/view_frame.h"

#include <QGridLayout>

namespace reports {

using namespace widgets;
using errors::on;

ReportsView::ReportsView(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picReports"));
    Label1_15 = heading(tr("Reports"), QStringLiteral("Label1_15"));

    Frame2 = new QGroupBox(tr("Statistics"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    struct Figure {
        const char* caption;
        const char* value;
    };
    static constexpr Figure figures[] = {
        {"Capacity Now:", "lblCapacity"},
        {"Total reservations today:", "lblTotalResToday"},
        {"Most reservations on:", "lblMostResDate"},
        {"Least reservations on:", "lblLeastResDate"},
        {"Most recurring customer:", "lblRecCust"},
        {"Most popular month:", "lblMostPopMonth"},
        {"Least popular month:", "lblLeastPopMonth"},
        {"Reservations this month:", "lblResThisMonth"},
        {"Reservations this month YTD:", "lblResThisMonthYTD"},
        {"Most customers on:", "lblMostCustsDate"},
        {"Least customers on:", "lblLeastCustsDate"},
        {"Total reservations:", "lblTotRes"},
    };
    auto* grid = new QGridLayout;
    int r = 0;
    for (const auto& f : figures) {
        grid->addWidget(plainLabel(tr(f.caption)), r, 0);
        auto* value = plainLabel(QString(), QString::fromLatin1(f.value));
        figureLabels[QString::fromLatin1(f.value)] = value;
        grid->addWidget(value, r, 1);
        ++r;
    }
    auto* picRepThisWeek = new QGroupBox(tr("Guests this week"));
    picRepThisWeek->setObjectName(QStringLiteral("picRepThisWeek"));
    auto* week = new QGridLayout;
    const char* days[] = {"Monday:", "Tuesday:", "Wednesday:", "Thursday:", "Friday:", "Saturday:", "Sunday:"};
    for (int d = 0; d < 7; ++d) {
        lblLabels[52 + d] = plainLabel(tr(days[d]), QStringLiteral("lblLabels_%1").arg(52 + d));
        lblGuestDOW[static_cast<size_t>(d)] = plainLabel(QString(), QStringLiteral("lblGuestDOW_%1").arg(d));
        week->addWidget(lblLabels[52 + d], d, 0);
        week->addWidget(lblGuestDOW[static_cast<size_t>(d)], d, 1);
    }
    picRepThisWeek->setLayout(week);
    Frame2->setLayout(column({grid, picRepThisWeek, Stretch{}}));
    Frame2->setMinimumWidth(280);

    cboGraphType = new ComboBox(QStringLiteral("cboGraphType"));
    for (const char* t : {"Reservations by month", "Reservations by year", "Reservations by week", "Revenue by week"})
        cboGraphType->addEntry(tr(t));
    cboGraphStyle = new ComboBox(QStringLiteral("cboGraphStyle"));
    for (const char* s : {"3D Bar", "2D Bar", "3D Line", "2D Line", "3D Area", "2D Area", "3D Step", "2D Step"})
        cboGraphStyle->addEntry(tr(s));
    dtReport = new DatePicker(QStringLiteral("dtReport"), ui.ctx.regional);
    lblReportCommodity = plainLabel(tr("Room:"), QStringLiteral("lblReportCommodity"));
    cboReportRoom = new ComboBox(QStringLiteral("cboReportRoom"));
    lblReportCommodity->setBuddy(cboReportRoom);
    picReportRoom = new QWidget;
    picReportRoom->setObjectName(QStringLiteral("picReportRoom"));
    picReportRoom->setLayout(tight(row({lblReportCommodity, cboReportRoom})));
    picReportRoom->hide();
    cmdReportExport = button(tr("Export CSV..."), QStringLiteral("cmdReportExport"));
    cmdExpand = button(tr("<< Expand"), QStringLiteral("cmdExpand"));
    c = new Chart;
    c->setObjectName(QStringLiteral("c"));
    on(cboGraphType, &ComboBox::clicked, this, &ReportsView::cboGraphType_Click);
    const auto redraw = [this] { RefreshGraph(cboGraphType->currentIndex()); };
    on(cboGraphStyle, &ComboBox::clicked, this, redraw);
    on(cboReportRoom, &ComboBox::clicked, this, redraw);
    on(dtReport, &DatePicker::dateChanged, this, redraw);
    // Enter reads a date typed into the box, and refuses text that is no date; leaving the box
    // reads it quietly.
    on(dtReport, &QLineEdit::returnPressed, this, [this] {
        const errors::Trap trap{"frmMain", {}, "dtReport_Change"};
        dtReport->commit(ui_.ctx.prompts);
    });
    on(cmdExpand, &QPushButton::clicked, this, &ReportsView::cmdExpand_Click);
    on(cmdReportExport, &QPushButton::clicked, this, &ReportsView::cmdReportExport_Click);

    auto* viewGraph = new QLabel(tr("View Graph:"));
    viewGraph->setBuddy(cboGraphType);
    auto* dateLabel = new QLabel(tr("Date:"));
    dateLabel->setBuddy(dtReport);
    auto* styleLabel = new QLabel(tr("Graph Style:"));
    styleLabel->setBuddy(cboGraphStyle);
    auto* shape = bordered(QStringLiteral("Shape1_2"));
    shape->setLayout(row({Frame2, column({row({viewGraph, cboGraphType, picReportRoom, Stretch{}}),
                                          row({dateLabel, dtReport, styleLabel, cboGraphStyle, Stretch{}, cmdReportExport}),
                                          row({cmdExpand, Stretch{}}), c})}));
    setLayout(column({Label1_15, shape}));
}

namespace {

// The result of a read, or none when it failed; the failure is not reported.
template <class F>
auto attempt(F&& read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const errors::TrappedError&) {
        errors::forgetUnwoundReport();
        return std::nullopt;
    }
}

}  // namespace

void ReportsView::ShowReports() {
    const errors::Trap trap{"frmMain"};
    cboGraphType_Click();
    // Each figure stands on its own read: one that fails shows "n/a" and the others go on.
    auto& db = ui_.ctx.db();
    StatisticsData data;
    const QDate today = ui_.ctx.clock.today();
    // The customers' bookings are counted aside, on a connection of their own, while this one
    // reads the days.
    platform::ReadAside<std::optional<store::RecurringCustomer>> recurring(
        db, [](platform::Database& reader) { return store::mostRecurringCustomer(reader); });
    data.days = attempt([&] { return store::bookedDays(db); });
    data.capacityToday = attempt([&] { return store::capacityOn(db, today); });
    data.recurringCustomer = attempt([&] { return recurring.wait(); });
    data.bookings = attempt([&] { return store::bookingCount(db); });
    fillStatistics(statisticsTexts(data, today, ui_.ctx.regional));
}

void ReportsView::fillStatistics(const StatisticsTexts& t) {
    const std::pair<const char*, const QString*> figures[] = {
        {"lblCapacity", &t.capacity},         {"lblTotalResToday", &t.totalResToday},
        {"lblMostResDate", &t.mostResDate},   {"lblLeastResDate", &t.leastResDate},
        {"lblRecCust", &t.recCust},           {"lblMostPopMonth", &t.mostPopMonth},
        {"lblLeastPopMonth", &t.leastPopMonth}, {"lblResThisMonth", &t.resThisMonth},
        {"lblResThisMonthYTD", &t.resThisMonthYTD}, {"lblMostCustsDate", &t.mostCustsDate},
        {"lblLeastCustsDate", &t.leastCustsDate}, {"lblTotRes", &t.totRes},
    };
    for (const auto& [name, text] : figures) figureLabels.at(QString::fromLatin1(name))->setText(*text);
    for (size_t d = 0; d < 7; ++d) lblGuestDOW[d]->setText(t.guestsThisWeek[d]);
}

std::optional<Graph> ReportsView::chosenGraph() const {
    const int i = cboGraphType->currentIndex();
    if (i < 0 || i > 3) return std::nullopt;
    return static_cast<Graph>(i);
}

std::optional<core::Id> ReportsView::chosenTour() const {
    const qint64 tour = cboReportRoom->selectedData(-1);
    if (tour == -1) return std::nullopt;
    return tour;
}

void ReportsView::cboGraphType_Click() {
    const errors::Trap trap{"frmMain"};
    if (cboGraphType->currentIndex() == static_cast<int>(Graph::RevenueByWeek)) {
        const auto [singular, plural] = core::commodityWords(ui_.ctx.settings);
        lblReportCommodity->setText(literal(singular) + QLatin1Char(':'));
        const QSignalBlocker quiet(cboReportRoom);
        cboReportRoom->clear();
        cboReportRoom->addEntry(tr("All ") + plural, -1);
        for (const auto& tour : store::toursByName(ui_.ctx.db())) cboReportRoom->addEntry(tour.name, tour.id);
        cboReportRoom->setCurrentIndex(0);
        picReportRoom->show();
    } else {
        picReportRoom->hide();
    }
    RefreshGraph(cboGraphType->currentIndex());
}

void ReportsView::RefreshGraph(int iGraphNo) {
    const errors::Trap trap{"frmMain", NAMED(iGraphNo)};
    if (iGraphNo < 0 || iGraphNo > 3) return;
    const auto graph = static_cast<Graph>(iGraphNo);
    const auto& regional = ui_.ctx.regional;
    const auto rows = chartRows(ui_.ctx, graph, dtReport->value(), chosenTour());
    std::vector<Chart::Point> points;
    points.reserve(rows.size());
    for (const auto& row : rows) points.push_back({rowLabel(regional, graph, row), plotted(regional, graph, row)});
    std::function<QString(double)> axis = [&regional](double v) { return regional.number(v, 2); };
    if (graph == Graph::RevenueByWeek)
        axis = [&regional](double v) { return regional.money(core::Money::fromUnits(qRound64(v * core::Money::kUnitsPerWhole))); };
    c->setStyle(cboGraphStyle->currentIndex());
    c->setSeries(std::move(points), std::move(axis));
}

void ReportsView::cmdExpand_Click() {
    const errors::Trap trap{"frmMain"};
    const bool expand = cmdExpand->text() == QStringLiteral("<< Expand");
    cmdExpand->setText(expand ? tr("Shrink >>") : tr("<< Expand"));
    Frame2->setVisible(!expand);
}

bool ReportsView::exportFigures(const QString& file) {
    const errors::Trap trap{"frmMain", NAMED(file)};
    const auto graph = chosenGraph();
    if (!graph) return false;
    QByteArray bytes;
    {
        const WaitCursor wait;
        try {
            bytes = figuresCsv(ui_.ctx.regional, *graph, chartRows(ui_.ctx, *graph, dtReport->value(), chosenTour()));
        } catch (const errors::TrappedError& e) {
            errors::forgetUnwoundReport();
            ui_.ctx.prompts.tell(tr("Error - ") + e.report().description + QLatin1Char(' ') +
                                     QString::number(e.report().number),
                                 core::Icon::Critical);
            return false;
        }
        // The new file replaces the old one only once it is written whole.
        if (platform::writeFileAtomically(file, bytes)) return true;
    }
    ui_.ctx.prompts.tell(tr("Unable to write to file ") + file + QLatin1Char('.'), core::Icon::Critical);
    return false;
}

void ReportsView::cmdReportExport_Click() {
    const errors::Trap trap{"frmMain"};
    // The figures are those of the date in the box: text that is no date is refused first.
    if (!dtReport->commit(ui_.ctx.prompts)) return;
    SaveFileRequest request;
    request.title = tr("Export Report");
    request.overwritePrompt = true;
    request.filter = QStringLiteral("CSV(*.CSV)|*.CSV");
    request.filterIndex = 1;
    request.defaultExtension = QStringLiteral(".csv");
    request.placement = 0;
    if (!VBGetSaveFileName(window(), request)) return;
    exportFigures(request.fileName);
}

}  // namespace reports
