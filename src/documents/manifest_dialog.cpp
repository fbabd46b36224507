#include "documents/manifest_dialog.h"

#include "booking/cancel.h"
#include "booking/summary_dialog.h"
#include "core/text_helpers.h"
#include "documents/commands.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "store/documents.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"

#include <algorithm>

namespace documents {

using namespace widgets;

ManifestDialog::ManifestDialog(Ui& ui, core::Id departure, booking::BookingInProgress* inProgress, QWidget* parent)
    : QDialog(parent), ui_(ui), departure_(departure), inProgress_(inProgress) {
    errors::loadNotice("frmManifest", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmManifest", NAMED(departure), "Form_Load"};
    setObjectName(QStringLiteral("frmManifest"));
    setWindowTitle(tr("Manifest"));
    widgets::fixedFrame(*this);

    lblInstructions = plainLabel(tr("Instructions - you are currently viewing the manifest for tour x departing on y "
                                    "and returning on z."),
                                 QStringLiteral("lblInstructions"));
    lblInstructions->setWordWrap(true);
    gManifest = new Grid(QStringLiteral("gManifest"));
    lblLabels[0] = plainLabel(tr("Total:"), QStringLiteral("lblLabels_0"));
    lblTotal = plainLabel(QStringLiteral("0"), QStringLiteral("lblTotal"));
    cmdAddReservation = button(tr("Add Reservation"), QStringLiteral("cmdAddReservation"));
    cmdSimpleCalCancel = button(tr("Cancel Reservation"), QStringLiteral("cmdSimpleCalCancel"));
    cmdViewDetails = button(tr("Edit Reservation"), QStringLiteral("cmdViewDetails"));
    cmdViewDetails->hide();
    cmdPrintReceipt = button(tr("Print Receipt"), QStringLiteral("cmdPrintReceipt"));
    cmdSimpleCalShowSummary = button(tr("Show Summary"), QStringLiteral("cmdSimpleCalShowSummary"));
    cmdSimpleCalShowSummary->setToolTip(tr("Display details of the selected booking."));
    cmdPrintManifest = button(tr("Print Manifest"), QStringLiteral("cmdPrintManifest"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));

    setLayout(column({lblInstructions, gManifest, row({lblLabels[0], lblTotal, Stretch{}}),
                      row({cmdAddReservation, cmdSimpleCalCancel, cmdViewDetails, cmdPrintReceipt,
                           cmdSimpleCalShowSummary, cmdPrintManifest, Stretch{}, cmdCancel})}));
    // 9000 by 6465 twips, or wider where the buttons' captions need it.
    const QSize least = layout()->totalMinimumSize();
    setFixedSize(std::max(gManifest->twipsToPixels(9000), least.width()),
                 std::max(gManifest->twipsToPixels(6465), least.height()));
    tabOrder({gManifest, cmdPrintReceipt, cmdSimpleCalShowSummary, cmdSimpleCalCancel, cmdCancel, cmdAddReservation,
              cmdPrintManifest});

    errors::on(cmdAddReservation, &QPushButton::clicked, this, &ManifestDialog::cmdAddReservation_Click);
    errors::on(cmdSimpleCalCancel, &QPushButton::clicked, this, &ManifestDialog::cmdSimpleCalCancel_Click);
    errors::on(cmdSimpleCalShowSummary, &QPushButton::clicked, this, &ManifestDialog::cmdSimpleCalShowSummary_Click);
    errors::on(cmdPrintManifest, &QPushButton::clicked, this, &ManifestDialog::cmdPrintManifest_Click);
    errors::on(cmdPrintReceipt, &QPushButton::clicked, this, &ManifestDialog::cmdPrintReceipt_Click);
    errors::on(cmdCancel, &QPushButton::clicked, this, [this] {
        outcome_ = {};
        reject();
    });

    InitHeader();
    RefreshManifest();
    gManifest->setFocus();
}

ManifestDialog::~ManifestDialog() { errors::NotifyObjectUnload("frmManifest", trapInstanceID); }

void ManifestDialog::InitHeader() {
    const errors::Trap trap{"frmManifest"};
    const struct {
        const char* text;
        int twips;
    } headings[] = {{"Name", 800}, {"Address", 800}, {"Work Phone", 1350}, {"Home Phone", 1350}, {"Guests", 960}};
    gManifest->setCols(5);
    for (int c = 0; c < 5; ++c) {
        gManifest->grid().setHeader(c, tr(headings[c].text), Qt::AlignHCenter | Qt::AlignTop);
        gManifest->setColWidthTwips(c, headings[c].twips);
    }
    gManifest->setFitColumn(1);
}

void ManifestDialog::RefreshManifest() {
    const errors::Trap trap{"frmManifest", NAMED(departure_)};
    auto& db = ui_.ctx.db();
    const auto& regional = ui_.ctx.regional;
    const auto d = store::manifestDeparture(db, departure_);
    if (!d) return;
    lblInstructions->setText(tr("Instructions - you are currently viewing the manifest for tour ") + d->tourName +
                             tr(" departing on ") + regional.shortDate(d->from) + tr(" and returning on ") +
                             regional.shortDate(d->to) + QLatin1Char('.'));
    const WaitCursor wait;
    lblTotal->setText(QString::number(d->totalGuests));
    std::vector<GridRow> rows;
    QString widestName, widestWork, widestHome;
    const auto longer = [](QString& widest, const QString& text) {
        if (text.size() > widest.size()) widest = text;
    };
    const auto middle = Qt::AlignLeft | Qt::AlignVCenter;
    for (const auto& b : store::manifestBookings(db, departure_)) {
        const auto& c = b.customer;
        const QString address = core::GetS(c.address1, QStringLiteral(", "), regional) +
                                core::GetS(c.address2, QStringLiteral(", "), regional) +
                                core::GetS(c.city, QStringLiteral(", "), regional) +
                                core::GetS(c.state, QStringLiteral(" "), regional) + c.country;
        longer(widestName, c.firstName + QLatin1Char(' ') + c.lastName);
        longer(widestWork, c.phone);
        longer(widestHome, c.homePhone);
        rows.push_back({{{c.firstName + QLatin1Char(' ') + c.lastName},
                         {address, middle},
                         {c.phone, middle},
                         {c.homePhone, middle},
                         {QString::number(b.document.noAdults), Qt::AlignRight | Qt::AlignVCenter}},
                        b.booking});
    }
    gManifest->grid().setRows(std::move(rows));
    // A name or a phone number is never cut short; the address takes what is left.
    gManifest->ensureColumnFits(0, widestName);
    gManifest->ensureColumnFits(2, widestWork);
    gManifest->ensureColumnFits(3, widestHome);
    if (gManifest->rows() > 0) gManifest->selectRow(0);
    else gManifest->setCurrentIndex({});
}

std::optional<core::Id> ManifestDialog::selectedBooking() {
    const core::Id booking = gManifest->selectedRowData(0);
    if (booking != 0) return booking;
    ui_.ctx.prompts.tell(
        tr("No reservation has been selected. Select a reservation from the Reservation List and try again."),
        core::Icon::Information);
    return std::nullopt;
}

void ManifestDialog::cancel(core::Id booking) {
    booking::DoCancel(ui_.ctx, booking);
    if (inProgress_) inProgress_->bookingsDeleted({booking});
    RefreshManifest();
}

void ManifestDialog::cmdAddReservation_Click() {
    const errors::Trap trap{"frmManifest"};
    outcome_ = {ManifestAnswer::AddReservation, 0};
    accept();
}

void ManifestDialog::cmdSimpleCalCancel_Click() {
    const errors::Trap trap{"frmManifest"};
    const auto booking = selectedBooking();
    if (!booking) return;
    if (!ui_.ctx.prompts.yes(tr("Are you sure you want to cancel this booking?"))) return;
    cancel(*booking);
}

void ManifestDialog::cmdSimpleCalShowSummary_Click() {
    const errors::Trap trap{"frmManifest"};
    const auto booking = selectedBooking();
    if (!booking) return;
    switch (booking::showSummary(ui_, *booking, this)) {
        case booking::SummaryAnswer::Edit:
            outcome_ = {ManifestAnswer::EditBooking, *booking};
            accept();
            break;
        case booking::SummaryAnswer::Cancel: cancel(*booking); break;
        case booking::SummaryAnswer::Closed: break;
    }
}

void ManifestDialog::cmdPrintManifest_Click() {
    const errors::Trap trap{"frmManifest"};
    printManifest(ui_.ctx, departure_);
}

void ManifestDialog::cmdPrintReceipt_Click() {
    const errors::Trap trap{"frmManifest"};
    if (const auto booking = selectedBooking()) printReceipt(ui_.ctx, *booking);
}

ManifestOutcome showManifest(Ui& ui, core::Id departure, booking::BookingInProgress* inProgress, QWidget* parent) {
    const errors::Trap trap{"frmMain", NAMED(departure)};
    ManifestDialog dialog(ui, departure, inProgress, parent);
    ui.modal.exec(dialog);
    return dialog.outcome();
}

}  // namespace documents
