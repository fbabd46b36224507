#include "booking/summary_dialog.h"

#include "booking/contact_block.h"
#include "booking/step_confirm.h"
#include "charges/booking_totals.h"
#include "charges/card.h"
#include "errors/guard.h"
#include "platform/card_seal.h"
#include "store/booking_customer.h"
#include "store/bookings.h"
#include "widgets/layout.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>

namespace booking {

using namespace widgets;
using errors::on;

SummaryDialog::SummaryDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("frmBookingSummary"));
    setWindowTitle(tr("Reservation Summary"));
    lblConfirmContact = plainLabel({}, QStringLiteral("lblConfirmContact"));
    lblConfirmContact->setWordWrap(true);
    lblConfirmContact->setMinimumWidth(360);
    lblEmail = emailLink(this);
    lblConfirmAdultsChildren = plainLabel({}, QStringLiteral("lblConfirmAdultsChildren"));
    for (int i = 2; i <= 11; ++i) {
        auto* l = plainLabel({}, QStringLiteral("lblConfirm_%1").arg(i));
        l->setAlignment((i <= 5 || i >= 10 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        lblConfirm[i] = l;
    }
    lblSalesTaxName_1 = plainLabel(tr("Sales Tax:"), QStringLiteral("lblSalesTaxName_1"));
    lblSalesTaxName2_1 = plainLabel(tr("2nd Sales Tax:"), QStringLiteral("lblSalesTaxName2_1"));
    txtBookingNotes = new QPlainTextEdit;
    txtBookingNotes->setObjectName(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setToolTip(tr("Notes for this booking."));
    txtBookingNotes->setEnabled(false);
    cmdEdit = button(tr("&Edit Booking"), QStringLiteral("cmdEdit"));
    cmdCancel = button(tr("&Cancel Booking"), QStringLiteral("cmdCancel"));
    cmdClose = button(tr("&Close"), QStringLiteral("cmdClose"));

    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    auto* figures = new QGridLayout;
    int r = 0;
    const auto pair = [&](QLabel* caption, int index) {
        figures->addWidget(caption, r, 0);
        figures->addWidget(lblConfirm[index], r, 1);
        ++r;
    };
    pair(plainLabel(tr("Sub Total:")), 2);
    pair(lblSalesTaxName_1, 3);
    pair(lblSalesTaxName2_1, 10);
    pair(plainLabel(tr("Gratuity:")), 11);
    pair(plainLabel(tr("Total Payable:")), 4);
    pair(plainLabel(tr("Payments:")), 5);
    pair(plainLabel(tr("Payment Method:")), 6);
    pair(plainLabel(tr("Credit Card Type:")), 7);
    pair(plainLabel(tr("Credit Card No:")), 8);
    pair(plainLabel(tr("Credit Card Expiry:")), 9);
    figures->setColumnMinimumWidth(1, 140);
    auto* notesLabel = new QLabel(tr("Notes:"));
    notesLabel->setBuddy(txtBookingNotes);
    setLayout(column({lblConfirmContact, row({lblEmail, Stretch{}}), rule, lblConfirmAdultsChildren,
                      row({figures, Space{24}, column({notesLabel, txtBookingNotes})}),
                      row({cmdEdit, cmdCancel, Stretch{}, cmdClose})}));
    // "Close" comes first in the tab order, so it has the focus; Esc presses it.
    setTabOrder(cmdClose, cmdEdit);
    setTabOrder(cmdEdit, cmdCancel);
    cmdClose->setFocus();

    auto& state = ui.ctx.state;
    on(cmdEdit, &QPushButton::clicked, this, [this, &state] {
        state.giSummaryReturnCode = 1;
        accept();
    });
    on(cmdCancel, &QPushButton::clicked, this, [this, &state] {
        if (!ui_.ctx.prompts.yes(tr("Are you sure you want to cancel this booking?"))) return;
        state.giSummaryReturnCode = 2;
        accept();
    });
    on(cmdClose, &QPushButton::clicked, this, [this, &state] {
        state.giSummaryReturnCode = -1;
        reject();
    });
    Form_Load();
}

void SummaryDialog::Form_Load() {
    auto& ctx = ui_.ctx;
    const core::Id booking = ctx.state.giSummaryReservationID;
    const errors::Trap trap{"frmBookingSummary", NAMED(booking)};
    auto& db = ctx.db();
    auto& regional = ctx.regional;
    lblSalesTaxName_1->setText(ctx.settings.text(QStringLiteral("SalesTaxName"), QStringLiteral("Sales Tax")));
    const bool second = ctx.salesTax2Enabled;
    lblSalesTaxName2_1->setVisible(second);
    lblConfirm[10]->setVisible(second);
    if (second)
        if (const auto rate = store::taxRate(db, 3)) lblSalesTaxName2_1->setText(rate->name);
    const auto m = charges::CalcTotal(ctx, booking);
    const auto row = store::bookingSummary(db, booking);
    if (!row) return;
    txtBookingNotes->setPlainText(row->notes);
    lblConfirmAdultsChildren->setText(QString::number(row->noAdults) + QStringLiteral(" Guests"));
    lblConfirm[2]->setText(regional.money(m.subTotal));
    lblConfirm[3]->setText(regional.money(m.tax));
    lblConfirm[10]->setText(regional.money(m.tax2));
    lblConfirm[4]->setText(regional.money(m.totalPayable));
    lblConfirm[11]->setText(regional.money(m.tip));
    lblConfirm[5]->setText(regional.money(m.payments));
    lblConfirm[6]->setText(row->paymentMethod);
    lblConfirm[7]->setText(row->creditCardType);
    const platform::CardSeal seal(charges::cardKeyFile(ctx));
    lblConfirm[8]->setText(charges::maskedCardNumber(!row->creditCardNo.isEmpty(), seal.open(row->creditCardNo)));
    lblConfirm[9]->setText(row->creditCardExpiry);
    if (row->customerId != 0) {
        if (const auto c = store::customer(db, row->customerId)) {
            lblConfirmContact->setText(contactBlock(*c));
            sEmail = c->email;
        }
    } else {
        lblConfirmContact->setText(tr("No customer information entered."));
        sEmail.clear();
    }
}

bool SummaryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblEmail && event->type() == QEvent::MouseButtonRelease) {
        errors::guarded([this] {
            const errors::Trap trap{"frmBookingSummary", {}, "lblEmail_Click"};
            ConfirmStep::openMail(ui_, sEmail);
        });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

qint64 showSummary(Ui& ui, core::Id booking, QWidget* parent) {
    const errors::Trap trap{"modMain", NAMED(booking)};
    ui.ctx.state.giSummaryReservationID = booking;
    ui.ctx.state.giSummaryReturnCode = -1;
    SummaryDialog dialog(ui, parent);
    ui.modal.exec(dialog);
    return ui.ctx.state.giSummaryReturnCode;
}

}  // namespace booking
