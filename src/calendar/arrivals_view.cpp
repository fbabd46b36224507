#include "calendar/arrivals_view.h"

#include "calendar/arrivals.h"
#include "errors/guard.h"
#include "store/arrivals.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"

#include <QFrame>

namespace calendar {

using namespace widgets;
using errors::on;

ArrivalsView::ArrivalsView(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picArrivals"));
    Label1_8 = heading(tr("Simple Calendar"), QStringLiteral("Label1_8"));

    dtCalendar = new MonthCalendar(QStringLiteral("dtCalendar"));
    dtCalendar->setGridVisible(false);
    dtCalendar->setFirstDayOfWeek(ui.ctx.regional.locale().firstDayOfWeek());
    dtCalendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    dtCalendar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    readableWeekends(dtCalendar);
    ownMonthArrows(dtCalendar);

    gArrivals = new Grid(QStringLiteral("gArrivals"));

    lblSortBy = plainLabel(tr("Sort by:"), QStringLiteral("lblSortBy"));
    cboSimpleCalSort = new ComboBox(QStringLiteral("cboSimpleCalSort"));
    for (const auto& entry : {tr("Time"), tr("Name"), tr("Room")}) cboSimpleCalSort->addEntry(entry);
    lblSortBy->setBuddy(cboSimpleCalSort);
    lblSortBy->hide();
    cboSimpleCalSort->hide();

    cmdAddReservation = button(tr("Add Reservation"), QStringLiteral("cmdAddReservation"));
    cmdManifest = button(tr("View Manifest..."), QStringLiteral("cmdManifest"));
    cmdManifest->setToolTip(tr("Display details of the selected booking."));
    cmdViewDetails = button(tr("Edit Reservation"), QStringLiteral("cmdViewDetails"));
    cmdPrintReceipt = button(tr("Print Receipt"), QStringLiteral("cmdPrintReceipt"));
    cmdSimpleCalShowSummary = button(tr("Show Summary"), QStringLiteral("cmdSimpleCalShowSummary"));
    cmdSimpleCalShowSummary->setToolTip(tr("Display details of the selected booking."));
    cmdSimpleCalCancel = button(tr("Cancel Reservation"), QStringLiteral("cmdSimpleCalCancel"));
    for (auto* hidden : {cmdViewDetails, cmdPrintReceipt, cmdSimpleCalShowSummary, cmdSimpleCalCancel}) hidden->hide();

    picSimpleCalButBar = new QWidget;
    picSimpleCalButBar->setObjectName(QStringLiteral("picSimpleCalButBar"));
    picSimpleCalButBar->setLayout(tight(row({cmdViewDetails, cmdPrintReceipt, cmdSimpleCalShowSummary,
                                             cmdSimpleCalCancel, Stretch{}, cmdAddReservation, cmdManifest})));

    auto* shape = bordered(QStringLiteral("Shape1_1"));
    shape->setLayout(column({
        row({column({dtCalendar, row({lblSortBy, cboSimpleCalSort}), Stretch{}}), gArrivals}),
        picSimpleCalButBar,
    }));
    setLayout(column({Label1_8, shape}));
    // The view given the focus hands it to its first control, the month view.
    setFocusProxy(dtCalendar);

    on(dtCalendar, &MonthCalendar::dayChanged, this, [this] { emit dayChosen(); });
    // The keyboard stays in the month view, so that the arrows go on moving the day.
    on(dtCalendar, &MonthCalendar::dayClicked, this, [this] { gArrivals->setFocus(); });
    on(cboSimpleCalSort, &ComboBox::clicked, this, [this] { emit sortChosen(); });
    on(cmdAddReservation, &QPushButton::clicked, this, &ArrivalsView::cmdAddReservation_Click);
}

void ArrivalsView::setHeadings() {
    const errors::Trap trap{"frmMain", {}, "Form_Load"};
    struct Heading {
        const char* text;
        int twips;
    };
    static constexpr Heading headings[] = {{"Tour", 800}, {"Depart", 2000}, {"Return", 1760}, {"Min", 400},
                                           {"Max", 400},  {"Bkd", 400},     {"R", 210}};
    gArrivals->setCols(7);
    for (int c = 0; c < 7; ++c) {
        gArrivals->grid().setHeader(c, tr(headings[c].text), Qt::AlignHCenter | Qt::AlignTop);
        gArrivals->setColWidthTwips(c, headings[c].twips);
    }
    gArrivals->grid().setHeaderTip(3, tr("Minimum people required on tour"));
    gArrivals->grid().setHeaderTip(4, tr("Maximum people allowed on tour"));
    gArrivals->grid().setHeaderTip(5, tr("Number of people booked on tour"));
    gArrivals->grid().setHeaderTip(6, tr("Recurring tour"));
    gArrivals->setFitColumn(0);
}

void ArrivalsView::cmdAddReservation_Click() {
    const errors::Trap trap{"frmMain"};
    // The row that says no departure runs that day carries -1.
    const core::Id departure = gArrivals->selectedRowData(-1);
    emit addReservation(departure == -1 ? 0 : departure);
}

void ArrivalsView::refill() {
    const errors::Trap trap{"modMain", {}, "ShowArrivals"};
    const QDate day = dtCalendar->selectedDate();
    gArrivals->grid().setRows(arrivalRows(store::departuresOn(ui_.ctx.db(), day), day, ui_.ctx.regional));
    gArrivals->selectRow(0);
}

}  // namespace calendar
