#include "booking/booking_view.h"

#include "booking/cancel.h"
#include "booking/customer_search_dialog.h"
#include "booking/find_booking_dialog.h"
#include "errors/guard.h"
#include "errors/trap.h"
#include "store/bookings.h"
#include "store/customers.h"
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

    txtBookingNotes = new NotesBox(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setToolTip(tr("Notes for this booking."));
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
    int n = 0;
    trap.locals(NAMED(n, i));
    if (i < 0 || i > 3) errors::raise(errors::number::kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    for (n = 0; n < static_cast<int>(lblStep.size()); ++n) {
        QFont f = lblStep[static_cast<size_t>(n)]->font();
        f.setBold(false);
        lblStep[static_cast<size_t>(n)]->setFont(f);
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

void BookingView::followSettings() {
    const errors::Trap trap{"frmMain"};
    if (progress_.iBookingID == 0) return;
    if (progress_.iBookingStep == 2) {
        // What is typed in the payment boxes stays; the lines' totals are worked out again.
        const int row = paymentStep->gNewInvoice->selectedRow();
        paymentStep->RefreshNewInvoiceItemsList(row + 1, 0);
    } else if (progress_.iBookingStep == 3) {
        ShowBookingStep(3);
    }
}

void BookingView::bookingsDeleted(const std::vector<core::Id>& deleted) {
    if (progress_.iBookingID == 0 || std::find(deleted.begin(), deleted.end(), progress_.iBookingID) == deleted.end())
        return;
    letGo();
}

void BookingView::letGo() {
    progress_.iBookingID = 0;
    progress_.iBookingStep = 0;
    progress_.bViewDetails = false;
    for (auto* b : {cmdBack[0], cmdNext[0], cmdBack[1], cmdNext[1]}) b->setEnabled(false);
}

void BookingView::tellMissing(store::Missing missing) {
    QString text;
    switch (missing) {
        case store::Missing::Nothing: return;
        case store::Missing::Booking:
            text = tr("This booking no longer exists: it was removed while it was being taken. Nothing more of it has "
                      "been saved.");
            break;
        case store::Missing::Departure:
            text = tr("A tour date of this booking no longer exists. Nothing has been saved; please select the tours "
                      "for this booking again.");
            break;
        case store::Missing::Customer:
            text = tr("The customer of this booking no longer exists. Nothing has been saved; please enter or search "
                      "for the customer again.");
            break;
    }
    ui_.ctx.prompts.tell(text, core::Icon::Exclamation);
}

void BookingView::partMissing(store::Missing missing) {
    const errors::Trap trap{"frmMain", NAMED(progress_.iBookingID)};
    if (missing == store::Missing::Nothing) return;
    tellMissing(missing);
    if (missing == store::Missing::Booking) {
        letGo();
        if (ui_.views) ui_.views->ShowArrivals();
        return;
    }
    store::dropMissingParts(ui_.ctx.db(), progress_.iBookingID);
    // Back to the step where the part is chosen. On the customer step itself the boxes keep what
    // was typed, to be saved as a new customer.
    const bool departure = missing == store::Missing::Departure;
    const int step = departure ? 0 : 1;
    if (departure || progress_.iBookingStep != step) {
        progress_.iBookingStep = step;
        ShowBookingStep(step);
    }
}

void BookingView::mnuReservationAdd_Click(core::Id departure) {
    const errors::Trap trap{"frmMain", NAMED(departure)};
    auto& ctx = ui_.ctx;
    auto& progress = progress_;
    if (departure == -1) departure = 0;
    auto& db = ctx.db();
    QDate from;
    QDate to;
    bool departureGone = false;
    if (progress.iBookingID != 0 && !store::bookingExists(db, progress.iBookingID)) partMissing(store::Missing::Booking);
    if (ui_.views) ui_.views->bringToFront(View::Booking);
    if (progress.iBookingID != 0) {
        // The range covers every departure of the booking: its earliest start to its latest end.
        if (const auto range = store::departureRange(db, progress.iBookingID)) {
            from = range->from.date();
            to = range->to.date();
            if (const auto notes = store::bookingNotes(db, progress.iBookingID)) txtBookingNotes->setPlainText(*notes);
        } else {
            from = ctx.clock.today();
            to = from.addDays(31);
        }
    } else {
        progress.iBookingStep = 0;
        platform::Transaction change{db};
        const core::Id booking = store::newBooking(db);
        const bool link = departure != 0;
        // The departure chosen in the arrivals view may have been removed since it was listed.
        const bool stored = link && !store::departureChoices(db, {departure}, booking).empty();
        if (stored) store::linkDeparture(db, booking, departure);
        change.commit();
        progress.iBookingID = booking;
        departureGone = link && !stored;
        from = arrivalsDay ? arrivalsDay() : ctx.clock.today();
        to = from.addDays(31);
    }
    toursStep->setRange(from, to);
    if (departureGone) {
        // Told over the new booking's empty first step, not over the panel of the booking before.
        toursStep->lstTours->clear();
        showPanel(0);
        tellMissing(store::Missing::Departure);
    }
    ShowBookingStep(progress.iBookingStep);
}

void BookingView::leaveBooking() {
    const errors::Trap trap{"frmMain", NAMED(progress_.iBookingID)};
    if (progress_.iBookingID == 0) return;
    auto& db = ui_.ctx.db();
    platform::Transaction change{db};
    store::removeIfEmpty(db, progress_.iBookingID);
    change.commit();
}

void BookingView::closing() {
    const errors::Trap trap{"frmMain"};
    leaveBooking();
    letGo();
}

void BookingView::startNewBooking(core::Id departure) {
    const errors::Trap trap{"frmMain", NAMED(departure)};
    leaveBooking();
    progress_.iBookingID = 0;
    progress_.iBookingStep = 0;
    mnuReservationAdd_Click(departure);
}

void BookingView::DoEditBooking(core::Id iEditBookingID) {
    const errors::Trap trap{"frmMain", NAMED(iEditBookingID)};
    if (iEditBookingID != progress_.iBookingID) leaveBooking();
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

void BookingView::showPanel(int i) {
    picBookingDates->hide();
    picSteps->setCurrentIndex(i);
}

void BookingView::finishShowing(int i) {
    showPanel(i);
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
    // The step's panel is in front, and its label bold, before its code runs, so that a message
    // of the step stands over the step it is about.
    if (i >= 0 && i <= 3) {
        showPanel(static_cast<int>(i));
        HighlightBookingStep(static_cast<int>(i));
    }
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

bool BookingView::PerformBookingStep(qint64 i) {
    const errors::Trap trap{"frmMain", NAMED(i)};
    // A step performed after the booking was let go (a click that arrives after Cancel Booking)
    // stores nothing.
    if (progress_.iBookingID == 0) return false;
    Saved saved;
    switch (i) {
        case 0: saved = toursStep->perform(); break;
        case 1: saved = customerStep->perform(); break;
        case 2: saved = paymentStep->perform(); break;
        case 3:
            // Nothing is confirmed of a booking that has lost its row, a departure or its customer.
            saved = Saved::unless(store::missingPart(ui_.ctx.db(), progress_.iBookingID));
            if (saved.outcome != Saved::Outcome::Stored) break;
            for (auto* b : {cmdBack[0], cmdNext[0], cmdBack[1], cmdNext[1]}) b->setEnabled(false);
            if (ui_.views) ui_.views->ShowArrivals();
            break;
        default: break;
    }
    if (saved.outcome == Saved::Outcome::Missing) partMissing(saved.missing);
    return saved.outcome == Saved::Outcome::Stored;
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
    auto& progress = progress_;
    if (progress.iBookingID == 0) return;
    // An access key or Enter moves on while the notes box keeps the focus: what it holds is kept
    // now, not when it loses the focus.
    txtBookingNotes_LostFocus();
    if (!CheckPerformBookingStep_Preconditions()) return;
    if (!PerformBookingStep(progress.iBookingStep)) return;
    if (progress.iBookingStep < 3) {
        ++progress.iBookingStep;
        ShowBookingStep(progress.iBookingStep);
    } else {
        progress.iBookingStep = 0;
        progress.iBookingID = 0;
        progress.bViewDetails = false;
    }
}

void BookingView::cmdBack_Click() {
    const errors::Trap trap{"frmMain"};
    auto& progress = progress_;
    if (progress.iBookingID == 0 || progress.iBookingStep <= 0) return;
    txtBookingNotes_LostFocus();
    // Back runs no check, but what the boxes hold is read all the same.
    if (progress.iBookingStep == 1 && !customerStep->commitBoxes()) return;
    if (progress.iBookingStep == 2 && !paymentStep->commitBoxes()) return;
    if (progress.iBookingStep != 3 && !PerformBookingStep(progress.iBookingStep)) return;
    --progress.iBookingStep;
    ShowBookingStep(progress.iBookingStep);
}

void BookingView::cmdCancel_Click() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (!ctx.prompts.yes(tr("Are you sure you want to cancel (delete) this reservation?"))) return;
    if (progress_.iBookingID != 0) DoCancel(ctx, progress_.iBookingID);
    letGo();
    if (ui_.views) ui_.views->ShowArrivals();
}

void BookingView::lblStep_Click(int index) {
    const errors::Trap trap{"frmMain", NAMED(index)};
    auto& progress = progress_;
    if (progress.iBookingID == 0) return;
    txtBookingNotes_LostFocus();
    if (!CheckPerformBookingStep_Preconditions()) return;
    if (progress.iBookingStep != 3 && !PerformBookingStep(progress.iBookingStep)) return;
    progress.iBookingStep = index;
    ShowBookingStep(progress.iBookingStep);
}

void BookingView::txtBookingNotes_LostFocus() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (progress_.iBookingID != 0) store::setBookingNotes(ctx.db(), progress_.iBookingID, txtBookingNotes->toPlainText());
}

void BookingView::cmdResSearch_Click() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (progress_.iBookingID == 0) return;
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
    const errors::Trap trap{"frmMain", NAMED(progress_.iBookingID)};
    // The address of the booking's customer as stored: the customer step's boxes may still hold
    // another booking's customer when that step was not shown for this one.
    auto& db = ui_.ctx.db();
    const auto guests = progress_.iBookingID != 0 ? store::bookingGuests(db, progress_.iBookingID) : std::nullopt;
    const auto customer = guests && guests->customerId != 0 ? store::customer(db, guests->customerId) : std::nullopt;
    ConfirmationLabels::openMail(ui_, customer ? customer->email : QString());
}

bool BookingView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (size_t i = 0; i < lblStep.size(); ++i) {
            if (watched == lblStep[i]) {
                // The step changes once the release has been delivered: a question that the change
                // raises then takes the next click on its buttons.
                QMetaObject::invokeMethod(
                    this, [this, i] { errors::guarded([this, i] { lblStep_Click(static_cast<int>(i)); }); },
                    Qt::QueuedConnection);
                return true;
            }
        }
    }
    if (watched == txtBookingNotes && event->type() == QEvent::FocusOut)
        errors::guarded([this] { txtBookingNotes_LostFocus(); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace booking
