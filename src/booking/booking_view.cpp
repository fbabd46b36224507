#include "booking/booking_view.h"

#include "booking/cancel.h"
#include "booking/customer_search_dialog.h"
#include "booking/find_booking_dialog.h"
#include "errors/guard.h"
#include "errors/trap.h"
#include "store/bookings.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"

#include <QEvent>

#include <algorithm>

namespace booking {

using namespace widgets;
using errors::on;

BookingView::BookingView(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picBooking"));
    Label1_14 = heading(tr("Booking"), QStringLiteral("Label1_14"));

    const char* steps[] = {"Step 1 - Select Tours", "Step 2 - Customer Details", "Step 3 - Payment",
                           "Step 4 - Confirmation"};
    auto* progress = bordered(QStringLiteral("Picture1"));
    auto* progressHeading = plainLabel(tr("Booking Progress"), QStringLiteral("Label1_7"));
    QFont bold = progressHeading->font();
    bold.setBold(true);
    progressHeading->setFont(bold);
    auto* progressColumn = column({progressHeading});
    for (size_t i = 0; i < 4; ++i) {
        lblStep[i] = plainLabel(tr(steps[i]), QStringLiteral("lblStep_%1").arg(i));
        lblStep[i]->setCursor(Qt::PointingHandCursor);
        lblStep[i]->installEventFilter(this);
        progressColumn->addWidget(lblStep[i]);
    }
    cmdBack[1] = button(tr("Back"), QStringLiteral("cmdBack_1"));
    cmdNext[1] = button(tr("Next"), QStringLiteral("cmdNext_1"));
    progressColumn->addLayout(row({cmdBack[1], cmdNext[1]}));
    progress->setLayout(progressColumn);
    progress->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    toursStep = new ToursStep(ui, progress_);
    customerStep = new CustomerStep(ui, progress_);
    paymentStep = new PaymentStep(ui, progress_);
    confirmStep = new ConfirmStep(ui, progress_);
    picSelectRooms = toursStep;
    Label1_3 = toursStep->Label1_3;
    Label1_5 = toursStep->Label1_5;
    dtTourFrom = toursStep->dtTourFrom;
    dtTourTo = toursStep->dtTourTo;
    lstTours = toursStep->lstTours;
    picCustomer = customerStep;
    lblPostCode_0 = customerStep->lblPostCode_0;
    picPayment = paymentStep;
    gNewInvoice = paymentStep->gNewInvoice;
    picNewInvoiceBut1 = paymentStep->picNewInvoiceBut1;
    Picture4 = paymentStep->Picture4;
    lblSubTotal = paymentStep->lblSubTotal;
    lblSalesTax = paymentStep->lblSalesTax;
    lblSalesTax2 = paymentStep->lblSalesTax2;
    lblSalesTaxName = {paymentStep->lblSalesTaxName_0, confirmStep->labels.lblSalesTaxName_1};
    lblSalesTaxName2 = {paymentStep->lblSalesTaxName2_0, confirmStep->labels.lblSalesTaxName2_1};
    Label3 = paymentStep->Label3;
    lblSalesTaxPercentage2 = paymentStep->lblSalesTaxPercentage2;
    cboPaymentMethod = paymentStep->cboPaymentMethod;
    picBookingCommission = paymentStep->picBookingCommission;
    picConfirm = confirmStep;
    lblConfirm_10 = confirmStep->labels.lblConfirm[10];
    cmdConfirmation = confirmStep->cmdConfirmation;

    picSteps = new QStackedWidget;
    picSteps->setObjectName(QStringLiteral("picSteps"));
    for (QWidget* step : {picSelectRooms, picCustomer, picPayment, picConfirm}) picSteps->addWidget(step);

    // The two pickers carry a departure's dates inside step 2; the panel is never shown.
    picBookingDates = new QWidget;
    picBookingDates->setObjectName(QStringLiteral("picBookingDates"));
    dtFromDate = new DatePicker(QStringLiteral("dtFromDate"), ui.ctx.regional);
    dtToDate = new DatePicker(QStringLiteral("dtToDate"), ui.ctx.regional);
    picBookingDates->setLayout(tight(row({dtFromDate, dtToDate})));
    picBookingDates->hide();

    txtBookingNotes = new QPlainTextEdit;
    txtBookingNotes->setObjectName(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setToolTip(tr("Notes for this booking."));
    txtBookingNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBookingNotes->installEventFilter(this);

    cmdBack[0] = button(tr("&Back"), QStringLiteral("cmdBack_0"));
    cmdNext[0] = button(tr("&Next"), QStringLiteral("cmdNext_0"));
    cmdCancel = button(tr("&Cancel Booking"), QStringLiteral("cmdCancel"));
    picWizButts = new QWidget;
    picWizButts->setObjectName(QStringLiteral("picWizButts"));
    picWizButts->setLayout(tight(row({cmdCancel, Space{24}, cmdBack[0], cmdNext[0]})));
    Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    for (auto* b : {cmdBack[0], cmdBack[1], cmdNext[0], cmdNext[1]}) b->setEnabled(false);

    auto* notesLabel = new QLabel(tr("Notes:"));
    notesLabel->setBuddy(txtBookingNotes);
    auto* side = new QWidget;
    side->setObjectName(QStringLiteral("picBookingSide"));
    side->setLayout(tight(column({progress, notesLabel, txtBookingNotes})));
    side->setFixedWidth(230);
    auto* area = bordered(QStringLiteral("picBookingArea"));
    area->setLayout(column({row({side, picSteps}, 16), picBookingDates, Frame1, row({Stretch{}, picWizButts})}));
    setLayout(column({Label1_14, area}));

    for (auto* next : cmdNext) on(next, &QPushButton::clicked, this, &BookingView::cmdNext_Click);
    for (auto* back : cmdBack) on(back, &QPushButton::clicked, this, &BookingView::cmdBack_Click);
    on(cmdCancel, &QPushButton::clicked, this, &BookingView::cmdCancel_Click);
    on(toursStep, &ToursStep::rangeChanged, this, [this] { ShowBookingStep(progress_.iBookingStep); });
    on(customerStep, &CustomerStep::searchRequested, this, &BookingView::cmdResSearch_Click);
    on(confirmStep, &ConfirmStep::emailClicked, this, &BookingView::lblEmail_Click);
}

void BookingView::setInvoiceHeadings() {
    const errors::Trap trap{"frmMain", {}, "Form_Load"};
    paymentStep->setInvoiceHeadings();
}

void BookingView::HighlightBookingStep(int i) {
    const errors::Trap trap{"modMain", NAMED(i)};
    if (i < 0 || i > 3) errors::raise(errors::number::kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    for (auto* label : lblStep) {
        QFont f = label->font();
        f.setBold(false);
        label->setFont(f);
    }
    QFont f = lblStep[static_cast<size_t>(i)]->font();
    f.setBold(true);
    lblStep[static_cast<size_t>(i)]->setFont(f);
}

void BookingView::showSalesTax2(bool visible) {
    for (auto* label : lblSalesTaxName2) label->setVisible(visible);
    Label3->setVisible(visible);
    lblSalesTaxPercentage2->setVisible(visible);
    lblConfirm_10->setVisible(visible);
    lblSalesTax2->setVisible(visible);
}

void BookingView::bookingsDeleted(const std::vector<core::Id>& deleted) {
    if (progress_.iBookingID == 0 || std::find(deleted.begin(), deleted.end(), progress_.iBookingID) == deleted.end())
        return;
    progress_.iBookingID = 0;
    progress_.iBookingStep = 0;
}

void BookingView::mnuReservationAdd_Click(core::Id departure) {
    const errors::Trap trap{"frmMain", NAMED(departure)};
    auto& ctx = ui_.ctx;
    auto& state = progress_;
    state.iAddTourInstanceID = departure == -1 ? 0 : departure;
    auto& db = ctx.db();
    if (ui_.views) ui_.views->bringToFront(View::Booking);
    QDate from;
    QDate to;
    if (state.iBookingID != 0) {
        // The range covers every departure of the booking: its earliest start to its latest end.
        if (const auto range = store::departureRange(db, state.iBookingID)) {
            from = range->from.date();
            to = range->to.date();
            if (const auto notes = store::bookingNotes(db, state.iBookingID)) txtBookingNotes->setPlainText(*notes);
        } else {
            from = ctx.clock.today();
            to = from.addDays(31);
        }
    } else {
        state.iBookingStep = 0;
        platform::Transaction change{db};
        const core::Id booking = store::newBooking(db);
        const bool link = state.iAddTourInstanceID != 0;
        if (link) store::linkDeparture(db, booking, state.iAddTourInstanceID);
        change.commit();
        state.iBookingID = booking;
        // A departure links one new booking; the next one is not linked to it again.
        if (link) state.iAddTourInstanceID = 0;
        from = arrivalsDay ? arrivalsDay() : ctx.clock.today();
        to = from.addDays(31);
    }
    toursStep->setRange(from, to);
    ShowBookingStep(state.iBookingStep);
}

void BookingView::DoEditBooking(core::Id iEditBookingID) {
    const errors::Trap trap{"frmMain", NAMED(iEditBookingID)};
    progress_.iBookingID = iEditBookingID;
    progress_.iBookingStep = 0;
    progress_.bViewDetails = iEditBookingID != 0;
    mnuReservationAdd_Click();
}

void BookingView::mnuReservationFind_Click() {
    const errors::Trap trap{"frmMain"};
    FindBookingDialog dialog(ui_, window());
    ui_.modal.exec(dialog);
    // The found booking opens at its first step.
    if (const auto found = dialog.chosen()) DoEditBooking(*found);
}

void BookingView::finishShowing(int i) {
    picBookingDates->hide();
    picSteps->setCurrentIndex(i);
    for (auto* back : cmdBack) back->setEnabled(i > 0);
    cmdNext[0]->setText(i == 3 ? tr("&Confirm") : tr("&Next"));
    cmdNext[1]->setText(i == 3 ? tr("Confirm") : tr("Next"));
    for (auto* next : cmdNext) next->setEnabled(true);
    switch (i) {
        case 0: lstTours->setFocus(); break;
        case 1: customerStep->contact.txtFirstname->setFocus(); break;
        case 3: cmdConfirmation->setFocus(); break;
        default: break;
    }
}

void BookingView::ShowBookingStep(qint64 i) {
    const errors::Trap trap{"frmMain", NAMED(i)};
    auto& ctx = ui_.ctx;
    switch (i) {
        case 0:
            toursStep->fill();
            txtBookingNotes->setPlainText(store::bookingNotes(ctx.db(), progress_.iBookingID).value_or(QString()));
            break;
        case 1: customerStep->fill(); break;
        case 2: paymentStep->fill(); break;
        case 3: {
            QString notes = txtBookingNotes->toPlainText();
            confirmStep->fill(notes);
            txtBookingNotes->setPlainText(notes);
            break;
        }
        default: return;
    }
    finishShowing(static_cast<int>(i));
    HighlightBookingStep(static_cast<int>(i));
}

void BookingView::PerformBookingStep(qint64 i) {
    const errors::Trap trap{"frmMain", NAMED(i)};
    switch (i) {
        case 0: toursStep->perform(); break;
        case 1: customerStep->perform(); break;
        case 2: paymentStep->perform(); break;
        case 3:
            progress_.iAddTourInstanceID = 0;
            for (auto* b : {cmdBack[0], cmdNext[0], cmdBack[1], cmdNext[1]}) b->setEnabled(false);
            if (ui_.views) ui_.views->ShowArrivals();
            break;
        default: break;
    }
}

bool BookingView::CheckPerformBookingStep_Preconditions() {
    const errors::Trap trap{"frmMain"};
    switch (progress_.iBookingStep) {
        case 0: return toursStep->check();
        case 1: return customerStep->check();
        case 2: return paymentStep->check();
        default: return true;
    }
}

void BookingView::cmdNext_Click() {
    const errors::Trap trap{"frmMain"};
    auto& state = progress_;
    if (!CheckPerformBookingStep_Preconditions()) return;
    PerformBookingStep(state.iBookingStep);
    if (state.iBookingStep < 3) {
        ++state.iBookingStep;
        ShowBookingStep(state.iBookingStep);
    } else {
        state.iBookingStep = 0;
        state.iBookingID = 0;
        state.bViewDetails = false;
    }
}

void BookingView::cmdBack_Click() {
    const errors::Trap trap{"frmMain"};
    auto& state = progress_;
    if (state.iBookingStep <= 0) return;
    // Back runs no check, but what the boxes hold is read all the same.
    if (state.iBookingStep == 1 && !customerStep->commitBoxes()) return;
    if (state.iBookingStep == 2 && !paymentStep->commitBoxes()) return;
    if (state.iBookingStep != 3) PerformBookingStep(state.iBookingStep);
    --state.iBookingStep;
    ShowBookingStep(state.iBookingStep);
}

void BookingView::cmdCancel_Click() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (!ctx.prompts.yes(tr("Are you sure you want to cancel (delete) this reservation?"))) return;
    if (progress_.iBookingID != 0) DoCancel(ctx, progress_.iBookingID);
    progress_.iBookingID = 0;
    progress_.iBookingStep = 0;
    if (ui_.views) ui_.views->ShowArrivals();
}

void BookingView::lblStep_Click(int index) {
    const errors::Trap trap{"frmMain", NAMED(index)};
    auto& state = progress_;
    txtBookingNotes_LostFocus();
    if (!CheckPerformBookingStep_Preconditions()) return;
    if (state.iBookingStep != 3) PerformBookingStep(state.iBookingStep);
    state.iBookingStep = index;
    ShowBookingStep(state.iBookingStep);
}

void BookingView::txtBookingNotes_LostFocus() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (progress_.iBookingID != 0) store::setBookingNotes(ctx.db(), progress_.iBookingID, txtBookingNotes->toPlainText());
}

void BookingView::cmdResSearch_Click() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    CustomerSearchDialog dialog(ui_, window());
    dialog.txtFirstname->setText(customerStep->contact.txtFirstname->text());
    dialog.txtLastname->setText(customerStep->contact.txtLastname->text());
    dialog.RefreshCustomerScreen(1, 0);
    ui_.modal.exec(dialog);
    const auto chosen = dialog.chosen();
    if (!chosen) return;
    store::setBookingCustomer(ctx.db(), progress_.iBookingID, *chosen);
    ShowBookingStep(1);
    customerStep->txtNoAdults->setFocus();
}

void BookingView::lblEmail_Click() {
    const errors::Trap trap{"frmMain"};
    ConfirmationLabels::openMail(ui_, customerStep->contact.txtEmail->text());
}

bool BookingView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < lblStep.size(); ++i) {
            if (watched == lblStep[i]) {
                errors::guarded([this, i] { lblStep_Click(static_cast<int>(i)); });
                return true;
            }
        }
    }
    if (watched == txtBookingNotes && event->type() == QEvent::FocusOut)
        errors::guarded([this] { txtBookingNotes_LostFocus(); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace booking
