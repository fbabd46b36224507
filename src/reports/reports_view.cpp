#include "reports/reports_view.h"

#include "widgets/layout.h"
#include "widgets/view_frame.h"

#include <QGridLayout>

namespace reports {

using namespace widgets;

ReportsView::ReportsView(Ui& ui, QWidget* parent) : QWidget(parent) {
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
        grid->addWidget(plainLabel(QString(), QString::fromLatin1(f.value)), r, 1);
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
    cmdReportExport = new QPushButton(tr("Export CSV..."));
    cmdReportExport->setObjectName(QStringLiteral("cmdReportExport"));
    cmdExpand = new QPushButton(tr("<< Expand"));
    cmdExpand->setObjectName(QStringLiteral("cmdExpand"));
    // The chart, its export and the expanded layout come with the reports.
    cmdReportExport->setEnabled(false);
    cmdExpand->setEnabled(false);
    c = new QWidget;
    c->setObjectName(QStringLiteral("c"));
    c->setFocusPolicy(Qt::StrongFocus);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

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

}  // namespace reports
