#include "booking/step_confirm.h"

#include "errors/guard.h"
#include "store/bookings.h"
#include "widgets/layout.h"

#include <QEvent>

namespace booking {

using namespace widgets;

ConfirmStep::ConfirmStep(Ui& ui, Progress& progress, QWidget* parent) : QWidget(parent), ui_(ui), progress_(progress) {
    setObjectName(QStringLiteral("picConfirm"));
    lblConfirmDates = plainLabel({}, QStringLiteral("lblConfirmDates"));
    lblConfirmDates->setWordWrap(true);
    for (auto& [i, label] : labels.lblConfirm) label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdConfirmation = button(tr("Print &Confirmation"), QStringLiteral("cmdConfirmation"));

    auto* money = labels.figures({2, 3, 10, 11, 4, 5, 0});
    money->setColumnMinimumWidth(1, 110);
    money->setRowStretch(7, 1);
    auto* details = labels.figures({6, 7, 8, 9});
    details->setColumnStretch(1, 1);
    details->setRowStretch(4, 1);

    setLayout(column({instructions(tr("Booking confirmation details."), QStringLiteral("Label1_4")), lblConfirmDates,
                      labels.lblConfirmContact, row({labels.lblEmail, Stretch{}}), labels.lblConfirmAdultsChildren,
                      row({money, Space{48}, details, Stretch{}}), Stretch{}, row({Stretch{}, cmdConfirmation})}));
    errors::on(cmdConfirmation, &QPushButton::clicked, this, [this] { emit printConfirmation(progress_.iBookingID); });
}

void ConfirmStep::fill(QString& notes) {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    const auto row = store::bookingSummary(db, booking);
    if (!row) return;
    notes = row->notes;
    lblConfirmDates->setText(QStringLiteral("\r\n") + core::commodityWords(ctx.settings).plural + QStringLiteral(": ") +
                             store::bookedTourNames(db, booking).join(QStringLiteral(", ")));
    labels.lblConfirmAdultsChildren->setText(QString::number(row->noAdults) + QStringLiteral(" People"));
    labels.showContact(ctx, row->customerId);
    labels.showMoney(ctx, booking, *row);
}

bool ConfirmStep::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labels.lblEmail && event->type() == QEvent::MouseButtonRelease) {
        errors::guarded([this] { emit emailClicked(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace booking
