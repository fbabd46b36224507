#include "booking/step_confirm.h"

#include "booking/contact_block.h"
#include "charges/booking_totals.h"
#include "charges/card.h"
#include "errors/guard.h"
#include "platform/card_seal.h"
#include "store/booking_customer.h"
#include "store/bookings.h"
#include "widgets/layout.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>

namespace booking {

using namespace widgets;

QLabel* emailLink(QObject* filterOwner) {
    auto* l = plainLabel(QObject::tr("Email"), QStringLiteral("lblEmail"));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    l->setPalette(p);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(filterOwner);
    return l;
}

void ConfirmStep::openMail(Ui& ui, const QString& email) {
    const QUrl url = platform::mailAddress(email);
    if (!url.isEmpty()) ui.ctx.open.open(url);
}

ConfirmStep::ConfirmStep(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picConfirm"));
    lblConfirmDates = plainLabel({}, QStringLiteral("lblConfirmDates"));
    lblConfirmContact = plainLabel({}, QStringLiteral("lblConfirmContact"));
    lblConfirmContact->setWordWrap(true);
    lblConfirmDates->setWordWrap(true);
    lblEmail = emailLink(this);
    lblConfirmAdultsChildren = plainLabel({}, QStringLiteral("lblConfirmAdultsChildren"));
    for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        auto* l = plainLabel({}, QStringLiteral("lblConfirm_%1").arg(i));
        l->setAlignment((i <= 5 || i >= 10 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        lblConfirm[i] = l;
    }
    lblSalesTaxName_1 = plainLabel(tr("Sales Tax:"), QStringLiteral("lblSalesTaxName_1"));
    lblSalesTaxName2_1 = plainLabel(tr("2nd Sales Tax:"), QStringLiteral("lblSalesTaxName2_1"));
    cmdConfirmation = button(tr("Print &Confirmation"), QStringLiteral("cmdConfirmation"));
    // The printed confirmation comes with the documents.
    cmdConfirmation->setEnabled(false);

    auto* money = new QGridLayout;
    int r = 0;
    const auto pair = [&](QWidget* caption, int index) {
        money->addWidget(caption, r, 0);
        money->addWidget(lblConfirm[index], r, 1);
        ++r;
    };
    pair(plainLabel(tr("Sub Total:")), 2);
    pair(lblSalesTaxName_1, 3);
    pair(lblSalesTaxName2_1, 10);
    pair(plainLabel(tr("Gratuity:")), 11);
    pair(plainLabel(tr("Total Payable:")), 4);
    pair(plainLabel(tr("Payments:")), 5);
    pair(plainLabel(tr("Balance Due:")), 0);
    money->setColumnMinimumWidth(1, 110);
    auto* details = new QGridLayout;
    r = 0;
    const auto detail = [&](const QString& caption, int index) {
        details->addWidget(plainLabel(caption), r, 0);
        details->addWidget(lblConfirm[index], r, 1);
        ++r;
    };
    detail(tr("Payment Method:"), 6);
    detail(tr("Credit Card Type:"), 7);
    detail(tr("Credit Card No:"), 8);
    detail(tr("Credit Card Expiry:"), 9);
    details->setColumnStretch(1, 1);
    details->setRowStretch(r, 1);
    money->setRowStretch(r + 3, 1);

    setLayout(column({instructions(tr("Booking confirmation details."), QStringLiteral("Label1_4")), lblConfirmDates,
                      lblConfirmContact, row({lblEmail, Stretch{}}), lblConfirmAdultsChildren,
                      row({money, Space{48}, details, Stretch{}}), Stretch{}, row({Stretch{}, cmdConfirmation})}));
}

void ConfirmStep::fill(QString& notes) {
    auto& ctx = ui_.ctx;
    const core::Id booking = ctx.state.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    auto& regional = ctx.regional;
    const auto row = store::bookingSummary(db, booking);
    if (!row) return;
    notes = row->notes;
    lblConfirmDates->setText(QStringLiteral("\r\n") + ctx.state.gsCommodityPlural + QStringLiteral(": ") +
                             store::bookedTourNames(db, booking).join(QStringLiteral(", ")));
    lblConfirmAdultsChildren->setText(QString::number(row->noAdults) + QStringLiteral(" People"));
    lblConfirm[6]->setText(row->paymentMethod);
    lblConfirm[7]->setText(row->creditCardType);
    const platform::CardSeal seal(charges::cardKeyFile(ctx));
    lblConfirm[8]->setText(charges::maskedCardNumber(!row->creditCardNo.isEmpty(), seal.open(row->creditCardNo)));
    lblConfirm[9]->setText(row->creditCardExpiry);
    const auto c = row->customerId != 0 ? store::customer(db, row->customerId) : std::nullopt;
    lblConfirmContact->setText(c ? contactBlock(*c) : QString());

    const auto m = charges::CalcTotal(ctx, booking);
    lblConfirm[2]->setText(regional.money(m.subTotal));
    lblConfirm[3]->setText(regional.money(m.tax));
    lblConfirm[10]->setText(regional.money(m.tax2));
    lblConfirm[11]->setText(regional.money(m.tip));
    lblConfirm[4]->setText(regional.money(m.totalPayable));
    lblConfirm[5]->setText(regional.money(m.payments));
    lblConfirm[0]->setText(regional.money(m.balanceDue));
}

bool ConfirmStep::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblEmail && event->type() == QEvent::MouseButtonRelease) {
        errors::guarded([this] { emit emailClicked(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace booking
