#include "booking/find_booking_dialog.h"

#include "errors/guard.h"
#include "store/bookings.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace booking {

using namespace widgets;
using errors::on;

FindBookingDialog::FindBookingDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    const errors::Trap trap{"frmFindBooking", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmFindBooking"));
    setWindowTitle(tr("Find Booking"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    chkArrive = new QCheckBox(tr("Arriving on or after:"));
    chkArrive->setObjectName(QStringLiteral("chkArrive"));
    dtArrive = new DatePicker(QStringLiteral("dtArrive"), ui.ctx.regional);
    chkDepart = new QCheckBox(tr("Departing on or before:"));
    chkDepart->setObjectName(QStringLiteral("chkDepart"));
    dtDepart = new DatePicker(QStringLiteral("dtDepart"), ui.ctx.regional);
    for (auto* picker : {dtArrive, dtDepart}) {
        picker->setValue(ui.ctx.clock.today());
        picker->setEnabled(false);
    }
    on(chkArrive, &QCheckBox::toggled, this, [this](bool on) { dtArrive->setEnabled(on); });
    on(chkDepart, &QCheckBox::toggled, this, [this](bool on) { dtDepart->setEnabled(on); });
    cmdOk = button(tr("&Start Search"), QStringLiteral("cmdOk"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));
    cmdEditCustomer = button(tr("View/Edit Booking"), QStringLiteral("cmdEditCustomer"));
    gres = new Grid(QStringLiteral("gres"));
    gres->setCols(4);
    const char* headings[] = {"Name", "Arriving", "Departing", ""};
    const int widths[] = {2400, 2100, 2100, 400};
    for (int c = 0; c < 4; ++c) {
        gres->grid().setHeader(c, tr(headings[c]), Qt::AlignHCenter | Qt::AlignTop);
        gres->setColWidthTwips(c, widths[c]);
    }
    // A date and time of the regional form, at its widest, shows whole.
    const QStringList dates = everyMonth([&ui](const QDateTime& t) { return ui.ctx.regional.shortDateTime(t); });
    for (int c : {1, 2}) gres->ensureColumnFits(c, dates);
    gres->setFitColumn(0);
    lblTotal = plainLabel(tr("Total matches:"));
    lblTotalCustomers = plainLabel(QStringLiteral("0"), QStringLiteral("lblTotalCustomers"));

    auto* picBut = new QWidget;
    picBut->setObjectName(QStringLiteral("picBut"));
    picBut->setLayout(tight(column({cmdOk, cmdCancel, Stretch{}, cmdEditCustomer})));
    auto* criteria = new QGridLayout;
    criteria->addWidget(chkArrive, 0, 0);
    criteria->addWidget(dtArrive, 0, 1);
    criteria->addWidget(chkDepart, 1, 0);
    criteria->addWidget(dtDepart, 1, 1);
    criteria->setColumnStretch(2, 1);
    setLayout(row({column({criteria, gres, row({lblTotal, lblTotalCustomers, Stretch{}})}), picBut}));
    makeDefault(cmdOk);
    // Until the first search only the criteria and the first two buttons show.
    for (QWidget* w : {static_cast<QWidget*>(gres), static_cast<QWidget*>(lblTotal),
                       static_cast<QWidget*>(lblTotalCustomers), static_cast<QWidget*>(cmdEditCustomer)})
        w->hide();
    keepOnScreen(*this);
    on(cmdOk, &QPushButton::clicked, this, &FindBookingDialog::cmdOk_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    on(cmdEditCustomer, &QPushButton::clicked, this, &FindBookingDialog::cmdEditCustomer_Click);
    on(gres, &QAbstractItemView::doubleClicked, this, &FindBookingDialog::cmdEditCustomer_Click);
}

void FindBookingDialog::cmdOk_Click() {
    const errors::Trap trap{"frmFindBooking"};
    errors::Recordset rs;
    int n = 0;
    trap.locals(NAMED(rs, n));
    auto& ctx = ui_.ctx;
    if (!chkArrive->isChecked() && !chkDepart->isChecked()) {
        ctx.prompts.tell(tr("No criteria to search by has been entered. Please enter some details and try again."),
                         core::Icon::Critical);
        return;
    }
    const widgets::WaitCursor wait;
    const auto found = store::findBookings(ctx.db(), chkArrive->isChecked() ? std::optional(dtArrive->value()) : std::nullopt,
                                           chkDepart->isChecked() ? std::optional(dtDepart->value()) : std::nullopt);
    rs.open = true;
    std::vector<GridRow> rows;
    rows.reserve(found.size());
    const auto cell = Qt::AlignLeft | Qt::AlignVCenter;
    for (const auto& b : found) {
        ++n;
        rows.push_back({{{b.firstName + QLatin1Char(' ') + b.lastName, cell},
                         {ctx.regional.shortDateTime(b.from), cell},
                         {ctx.regional.shortDateTime(b.to), cell},
                         {QString(), cell}},
                        b.id});
    }
    gres->grid().setRows(std::move(rows));
    lblTotalCustomers->setText(QString::number(found.size()));
    for (QWidget* w : {static_cast<QWidget*>(gres), static_cast<QWidget*>(lblTotal),
                       static_cast<QWidget*>(lblTotalCustomers), static_cast<QWidget*>(cmdEditCustomer)})
        w->show();
    // Wide enough for the four columns, tall enough for a page of results.
    resize(std::max(width(), 780), std::max(height(), 380));
    gres->selectRow(0);
}

void FindBookingDialog::cmdEditCustomer_Click() {
    const errors::Trap trap{"frmFindBooking"};
    const core::Id id = gres->selectedRowData(0);
    if (id == 0) {
        ui_.ctx.prompts.tell(tr("No reservation has been selected. Select a reservation to to view or edit and try again."),
                             core::Icon::Critical);
        return;
    }
    chosen_ = id;
    accept();
}

void FindBookingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace booking
