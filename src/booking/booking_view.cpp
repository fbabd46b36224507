#include "booking/booking_view.h"

#include "errors/trap.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"

namespace booking {

using namespace widgets;

namespace {
QWidget* panel(const QString& name) {
    auto* w = new QWidget;
    w->setObjectName(name);
    return w;
}
}  // namespace

BookingView::BookingView(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picBooking"));
    Label1_14 = heading(tr("Booking"), QStringLiteral("Label1_14"));

    const char* steps[] = {"Step 1 - Select Tours", "Step 2 - Customer Details", "Step 3 - Payment",
                           "Step 4 - Confirmation"};
    auto* progress = new QWidget;
    progress->setObjectName(QStringLiteral("picProgress"));
    auto* progressRow = tight(row({}));
    for (int i = 0; i < 4; ++i) {
        lblStep[static_cast<size_t>(i)] = plainLabel(tr(steps[i]), QStringLiteral("lblStep_%1").arg(i));
        progressRow->addWidget(lblStep[static_cast<size_t>(i)]);
        progressRow->addSpacing(16);
    }
    cmdBack[1] = button(tr("Back"), QStringLiteral("cmdBack_1"));
    cmdNext[1] = button(tr("Next"), QStringLiteral("cmdNext_1"));
    progressRow->addStretch(1);
    progressRow->addWidget(cmdBack[1]);
    progressRow->addWidget(cmdNext[1]);
    progress->setLayout(progressRow);

    // Step 0
    picSelectRooms = panel(QStringLiteral("picSelectRooms"));
    Label1_3 = instructions(tr("Select the tours for this booking."), QStringLiteral("Label1_3"));
    Label1_5 = plainLabel(tr("Available Tours:"), QStringLiteral("Label1_5"));
    dtTourFrom = new DatePicker(QStringLiteral("dtTourFrom"), ui.ctx.regional);
    dtTourTo = new DatePicker(QStringLiteral("dtTourTo"), ui.ctx.regional);
    lstTours = new ListBox(QStringLiteral("lstTours"));
    lstTours->setSelectionMode(QAbstractItemView::MultiSelection);
    Label1_5->setBuddy(lstTours);
    auto* fromLabel = new QLabel(tr("Display available tours from:"));
    fromLabel->setBuddy(dtTourFrom);
    auto* toLabel = new QLabel(tr("to:"));
    toLabel->setBuddy(dtTourTo);
    picSelectRooms->setLayout(column({Label1_3, row({fromLabel, dtTourFrom, toLabel, dtTourTo, Stretch{}}),
                                      Label1_5, lstTours}));

    // Step 1
    picCustomer = panel(QStringLiteral("picCustomer"));
    lblPostCode_0 = plainLabel(tr("Post Code"), QStringLiteral("lblPostCode_0"));
    picCustomer->setLayout(column({instructions(tr("Enter your customer's details.")), lblPostCode_0, Stretch{}}));

    // Step 2
    picPayment = panel(QStringLiteral("picPayment"));
    gNewInvoice = new Grid(QStringLiteral("gNewInvoice"));
    auto* cmdAddOrderItem = button(tr("Add Item"), QStringLiteral("cmdAddOrderItem"));
    auto* cmdEditOrderItem = button(tr("Edit Item"), QStringLiteral("cmdEditOrderItem"));
    auto* cmdDeleteOrderItem = button(tr("Delete Item"), QStringLiteral("cmdDeleteOrderItem"));
    picNewInvoiceBut1 = panel(QStringLiteral("picNewInvoiceBut1"));
    picNewInvoiceBut1->setLayout(tight(column({cmdAddOrderItem, cmdEditOrderItem, cmdDeleteOrderItem, Stretch{}})));
    lblSubTotal = plainLabel(QStringLiteral("0.00"), QStringLiteral("lblSubTotal"));
    lblSalesTax = plainLabel(QStringLiteral("0.00"), QStringLiteral("lblSalesTax"));
    lblSalesTax2 = plainLabel(QStringLiteral("0.00"), QStringLiteral("lblSalesTax2"));
    lblSalesTaxName[0] = plainLabel(tr("Tax of:"), QStringLiteral("lblSalesTaxName_0"));
    lblSalesTaxName2[0] = plainLabel(tr("2nd Sales Tax:"), QStringLiteral("lblSalesTaxName2_0"));
    Label3 = plainLabel(tr("at"), QStringLiteral("Label3"));
    lblSalesTaxPercentage2 = plainLabel(QString(), QStringLiteral("lblSalesTaxPercentage2"));
    Picture4 = bordered(QStringLiteral("Picture4"));
    Picture4->setLayout(column({row({plainLabel(tr("Sub Total:")), Stretch{}, lblSubTotal}),
                                row({lblSalesTaxName[0], Stretch{}, lblSalesTax}),
                                row({lblSalesTaxName2[0], Label3, lblSalesTaxPercentage2, Stretch{}, lblSalesTax2})}));
    cboPaymentMethod = new ComboBox(QStringLiteral("cboPaymentMethod"));
    picBookingCommission = panel(QStringLiteral("picBookingCommission"));
    for (auto* b : {cmdAddOrderItem, cmdEditOrderItem, cmdDeleteOrderItem}) b->setEnabled(false);
    picPayment->setLayout(column({row({gNewInvoice, picNewInvoiceBut1}), row({Stretch{}, Picture4}),
                                  row({plainLabel(tr("Payment Method:")), cboPaymentMethod, Stretch{}}),
                                  picBookingCommission}));

    // Step 3
    picConfirm = panel(QStringLiteral("picConfirm"));
    lblSalesTaxName[1] = plainLabel(tr("Sales Tax:"), QStringLiteral("lblSalesTaxName_1"));
    lblSalesTaxName2[1] = plainLabel(tr("2nd Sales Tax:"), QStringLiteral("lblSalesTaxName2_1"));
    lblConfirm_10 = plainLabel(QString(), QStringLiteral("lblConfirm_10"));
    cmdConfirmation = button(tr("Print &Confirmation"), QStringLiteral("cmdConfirmation"));
    cmdConfirmation->setEnabled(false);
    picConfirm->setLayout(column({instructions(tr("Booking confirmation details.")),
                                  row({lblSalesTaxName[1], Stretch{}}), row({lblSalesTaxName2[1], lblConfirm_10, Stretch{}}),
                                  Stretch{}, row({Stretch{}, cmdConfirmation})}));

    picSteps = new QStackedWidget;
    picSteps->setObjectName(QStringLiteral("picSteps"));
    for (auto* step : {picSelectRooms, picCustomer, picPayment, picConfirm}) picSteps->addWidget(step);

    picBookingDates = panel(QStringLiteral("picBookingDates"));
    dtFromDate = new DatePicker(QStringLiteral("dtFromDate"), ui.ctx.regional);
    dtToDate = new DatePicker(QStringLiteral("dtToDate"), ui.ctx.regional);
    picBookingDates->setLayout(tight(row({dtFromDate, dtToDate})));
    picBookingDates->hide();

    txtBookingNotes = new QPlainTextEdit;
    txtBookingNotes->setObjectName(QStringLiteral("txtBookingNotes"));
    txtBookingNotes->setToolTip(tr("Notes for this booking."));
    txtBookingNotes->setMaximumHeight(90);

    cmdBack[0] = button(tr("&Back"), QStringLiteral("cmdBack_0"));
    cmdNext[0] = button(tr("&Next"), QStringLiteral("cmdNext_0"));
    cmdCancel = button(tr("&Cancel Booking"), QStringLiteral("cmdCancel"));
    picWizButts = panel(QStringLiteral("picWizButts"));
    picWizButts->setLayout(tight(row({cmdCancel, Space{24}, cmdBack[0], cmdNext[0]})));
    Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    for (auto* b : {cmdBack[0], cmdBack[1], cmdNext[0], cmdNext[1], cmdCancel}) b->setEnabled(false);

    auto* notesLabel = new QLabel(tr("Notes:"));
    notesLabel->setBuddy(txtBookingNotes);
    setLayout(column({Label1_14, progress, picSteps, picBookingDates, notesLabel, txtBookingNotes, Frame1,
                      row({Stretch{}, picWizButts})}));
}

void BookingView::setInvoiceHeadings() {
    const errors::Trap trap{"frmMain", {}, "Form_Load"};
    struct Heading {
        const char* text;
        Qt::Alignment alignment;
        int twips;
    };
    static constexpr Heading headings[] = {{"Qty", Qt::AlignHCenter | Qt::AlignTop, 400},
                                           {"Name", Qt::AlignLeft | Qt::AlignVCenter, 2400},
                                           {"Sale Price", Qt::AlignRight | Qt::AlignVCenter, 1040},
                                           {"Tax Rate", Qt::AlignLeft | Qt::AlignVCenter, 1040},
                                           {"Item Total", Qt::AlignRight | Qt::AlignVCenter, 1200}};
    gNewInvoice->setCols(5);
    for (int c = 0; c < 5; ++c) {
        gNewInvoice->grid().setHeader(c, tr(headings[c].text), headings[c].alignment);
        gNewInvoice->setColWidthTwips(c, headings[c].twips);
    }
    gNewInvoice->setFitColumn(1);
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

}  // namespace booking
