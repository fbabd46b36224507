#include "booking/summary_dialog.h"

#include "errors/guard.h"
#include "store/bookings.h"
#include "store/tax_rates.h"
#include "core/text_helpers.h"
#include "widgets/layout.h"
#include "widgets/text_columns.h"

#include <QEvent>
#include <QFrame>

namespace booking {

using namespace widgets;
using errors::on;

SummaryDialog::SummaryDialog(Ui& ui, core::Id booking, QWidget* parent) : QDialog(parent), ui_(ui), booking_(booking) {
    setObjectName(QStringLiteral("frmBookingSummary"));
    widgets::fixedFrame(*this);
    setWindowTitle(tr("Reservation Summary"));
    labels.lblConfirmContact->setMinimumWidth(360);
    txtBookingNotes = new NotesBox(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setToolTip(tr("Notes for this booking."));
    txtBookingNotes->setEnabled(false);
    cmdEdit = button(tr("&Edit Booking"), QStringLiteral("cmdEdit"));
    cmdCancel = button(tr("&Cancel Booking"), QStringLiteral("cmdCancel"));
    cmdClose = button(tr("&Close"), QStringLiteral("cmdClose"));

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    auto* figures = labels.figures({2, 3, 10, 11, 4, 5, 6, 7, 8, 9});
    figures->setColumnMinimumWidth(1, 140);
    auto* notesLabel = new QLabel(tr("Notes:"));
    notesLabel->setBuddy(txtBookingNotes);
    setLayout(column({labels.lblConfirmContact, row({labels.lblEmail, Stretch{}}), rule, labels.lblConfirmAdultsChildren,
                      row({figures, Space{24}, column({notesLabel, txtBookingNotes})}),
                      row({cmdEdit, cmdCancel, Stretch{}, cmdClose})}));
    // "Close" comes first in the tab order, so it has the focus; Esc presses it.
    setTabOrder(cmdClose, cmdEdit);
    setTabOrder(cmdEdit, cmdCancel);
    cmdClose->setFocus();

    on(cmdEdit, &QPushButton::clicked, this, [this] {
        answer_ = SummaryAnswer::Edit;
        accept();
    });
    on(cmdCancel, &QPushButton::clicked, this, [this] {
        if (!ui_.ctx.prompts.yes(tr("Are you sure you want to cancel this booking?"))) return;
        answer_ = SummaryAnswer::Cancel;
        accept();
    });
    on(cmdClose, &QPushButton::clicked, this, [this] {
        answer_ = SummaryAnswer::Closed;
        reject();
    });
    Form_Load();
}

void SummaryDialog::Form_Load() {
    auto& ctx = ui_.ctx;
    const core::Id booking = booking_;
    const errors::Trap trap{"frmBookingSummary", NAMED(booking)};
    errors::Recordset rs, rsCustomer;
    core::Money cTotalPayable, cSubTotal, cSalesTax1, cSalesTax2, cBalanceDue, cTip, cPayments;
    trap.locals(NAMED(rs, rsCustomer, cTotalPayable, cSubTotal, cSalesTax1, cSalesTax2, cBalanceDue, cTip, cPayments));
    auto& db = ctx.db();
    labels.lblSalesTaxName_1->setText(ctx.settings.get(core::setting::SalesTaxName));
    const bool second = ctx.settings.get(core::setting::EnabledSalesTax2);
    labels.lblSalesTaxName2_1->setVisible(second);
    labels.lblConfirm[10]->setVisible(second);
    if (second)
        if (const auto rate = store::taxRate(db, 3)) labels.lblSalesTaxName2_1->setText(rate->name);
    rs.open = true;
    const auto row = store::bookingSummary(db, booking);
    if (!row) return;
    // The box only shows the notes: notes longer than their column are shown cut, with their length.
    txtBookingNotes->setPlainText(core::shownText(row->notes, ctx.regional, widgets::kNotesLength));
    labels.lblConfirmAdultsChildren->setText(QString::number(row->noAdults) + QStringLiteral(" Guests"));
    const auto m = labels.showMoney(ctx, booking, *row);
    cTotalPayable = m.totalPayable;
    cSubTotal = m.subTotal;
    cSalesTax1 = m.tax;
    cSalesTax2 = m.tax2;
    cBalanceDue = m.balanceDue;
    cTip = m.tip;
    cPayments = m.payments;
    rsCustomer.open = row->customerId != 0;
    const auto c = labels.showContact(ctx, row->customerId);
    if (row->customerId == 0) labels.lblConfirmContact->setText(tr("No customer information entered."));
    sEmail = c ? c->email : QString();
}

bool SummaryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labels.lblEmail && event->type() == QEvent::MouseButtonRelease) {
        errors::guarded([this] {
            const errors::Trap trap{"frmBookingSummary", {}, "lblEmail_Click"};
            ConfirmationLabels::openMail(ui_, sEmail);
        });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

SummaryAnswer showSummary(Ui& ui, core::Id booking, QWidget* parent) {
    const errors::Trap trap{"modMain", NAMED(booking)};
    SummaryDialog dialog(ui, booking, parent);
    ui.modal.exec(dialog);
    return dialog.answer();
}

}  // namespace booking
