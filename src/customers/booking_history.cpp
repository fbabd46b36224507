#include "customers/booking_history.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/customers.h"
#include "widgets/elided_label.h"
#include "widgets/layout.h"

namespace customers {

using namespace widgets;

namespace {
const QString kDateFormat = QStringLiteral("d-MMM-yyyy h:mm AP");
}

BookingHistory::BookingHistory(Ui& ui, core::Id customer, const BookingCommands& commands, QWidget* parent)
    : QDialog(parent), ui_(ui), customer_(customer), commands_(commands) {
    errors::loadNotice("frmBookingHistory", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmBookingHistory", {}, "Form_Load"};
    int i = 0;
    int n = 0;
    int iCol = 0;
    errors::Recordset rs;
    qint32 lWidth = 0;
    trap.locals(NAMED(i, n, iCol, rs, lWidth));
    setObjectName(QStringLiteral("frmBookingHistory"));
    setWindowTitle(tr("Booking History"));
    widgets::fixedFrame(*this);

    Label1_0 = elidedLabel(tr("Booking history for ..."), QStringLiteral("Label1_0"));
    QFont bold = Label1_0->font();
    bold.setBold(true);
    Label1_0->setFont(bold);
    cboSimpleCalSort = new ComboBox(QStringLiteral("cboSimpleCalSort"));
    cboSimpleCalSort->addEntry(tr("Time"));
    cboSimpleCalSort->addEntry(tr("Room"));
    cboSimpleCalSort->setCurrentIndex(-1);
    cboSimpleCalSort->setMinimumWidth(110);
    Label1_18 = new QLabel(tr("Sort by:"));
    Label1_18->setObjectName(QStringLiteral("Label1_18"));
    Label1_18->setBuddy(cboSimpleCalSort);
    gArrivals = new Grid(QStringLiteral("gArrivals"));
    cmdSimpleCalShowSummary = button(tr("Show Summary"), QStringLiteral("cmdSimpleCalShowSummary"));
    cmdSimpleCalShowSummary->setToolTip(tr("Display details of the selected booking."));
    cmdSimpleCalShowSummary->setEnabled(static_cast<bool>(commands_.showSummary));
    cmdClose = button(tr("&Close"), QStringLiteral("cmdClose"));
    for (auto* b : {cmdSimpleCalShowSummary, cmdClose}) b->setMinimumWidth(100);
    setLayout(column({Label1_0, row({Label1_18, cboSimpleCalSort, Stretch{}}), gArrivals,
                      buttons({cmdSimpleCalShowSummary, cmdClose})}));
    setFixedSize(gArrivals->twipsToPixels(7200), gArrivals->twipsToPixels(4920));

    errors::on(cboSimpleCalSort, &ComboBox::clicked, this, &BookingHistory::ShowArrivals);
    errors::on(cmdSimpleCalShowSummary, &QPushButton::clicked, this, &BookingHistory::cmdSimpleCalShowSummary_Click);
    errors::on(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    rs.open = true;
    if (const auto c = store::customer(ui_.ctx.db(), customer_))
        Label1_0->setFullText(tr("Booking history for ") + c->firstName + QLatin1Char(' ') + c->lastName +
                          QLatin1Char('.'));
    gArrivals->setCols(3);
    const struct {
        const char* text;
        int twips;
    } headings[] = {{"Tour(s)", 800}, {"Arrival", 2400}, {"Departure", 2400}};
    for (iCol = 0; iCol < 3; ++iCol) {
        gArrivals->grid().setHeader(iCol, tr(headings[iCol].text), Qt::AlignHCenter | Qt::AlignTop);
        gArrivals->setColWidthTwips(iCol, headings[iCol].twips);
        lWidth += headings[iCol].twips;
    }
    gArrivals->setFitColumn(0);
    cboSimpleCalSort->select(0);
}

BookingHistory::~BookingHistory() { errors::NotifyObjectUnload("frmBookingHistory", trapInstanceID); }

void BookingHistory::ShowArrivals() {
    const errors::Trap trap{"frmBookingHistory"};
    errors::Recordset rs, rsRooms;
    QString sName, sArrive, sDepart, sRoom, sFromDate, sToDate;
    core::Id iThisBookingID = 0;
    QString sCostPerNight;
    trap.locals(NAMED(rs, rsRooms, sName, sArrive, sDepart, sRoom, sFromDate, sToDate, iThisBookingID, sCostPerNight));
    const auto history = store::customerHistory(ui_.ctx.db(), customer_, cboSimpleCalSort->currentIndex() == 1);
    rs.open = rsRooms.open = true;
    const auto& regional = ui_.ctx.regional;
    std::vector<GridRow> rows;
    // A booking linked to several units shows them in one row while its rows follow one another.
    for (size_t i = 0; i < history.size();) {
        const auto& first = history[i];
        iThisBookingID = first.booking;
        if (first.unit) {
            sRoom = *first.unit;
            while (++i < history.size() && history[i].unit && history[i].booking == first.booking)
                sRoom += QStringLiteral(", ") + *history[i].unit;
        } else {
            sRoom = tr("(None)");
            ++i;
        }
        sArrive = regional.dateTimeText(first.from, kDateFormat);
        sDepart = regional.dateTimeText(first.to, kDateFormat);
        rows.push_back({{{sRoom, Qt::AlignLeft | Qt::AlignVCenter}, {sArrive, Qt::AlignCenter},
                         {sDepart, Qt::AlignCenter}},
                        first.booking});
    }
    if (rows.empty()) rows.push_back({{{tr("No reservations exist for this date")}, {}, {}}, -1});
    gArrivals->grid().setRows(std::move(rows));
    gArrivals->selectRow(0);
}

void BookingHistory::cmdSimpleCalShowSummary_Click() {
    const errors::Trap trap{"frmBookingHistory"};
    const core::Id booking = gArrivals->selectedRowData(-1);
    if (booking == -1 || booking == 0) {
        ui_.ctx.prompts.tell(
            tr("No reservation has been selected. Select a reservation from the Reservation List and try again."),
            core::Icon::Information);
        return;
    }
    const booking::SummaryAnswer answer = commands_.showSummary(booking);
    if (answer == booking::SummaryAnswer::Closed) return;
    outcome_ = {answer, booking};
    accept();
}

}  // namespace customers
