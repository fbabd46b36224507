#include "booking/step_payment.h"

#include "store/commissions.h"

#include "charges/booking_money.h"
#include "charges/booking_totals.h"
#include "charges/card.h"
#include "charges/invoice.h"
#include "charges/invoice_line_dialog.h"
#include "widgets/text_columns.h"
#include "errors/guard.h"
#include "store/bookings.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"

#include <QDir>
#include <QHideEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <tuple>

namespace booking {

using namespace widgets;
using core::Money;
using errors::on;

namespace {
// Money that is paid: brought to the currency's decimals when it is read.
MoneyBox* moneyBox(const char* name, const core::Regional& regional, const QString& tip = {}) {
    auto* b = new MoneyBox(QLatin1String(name), regional);
    b->setToolTip(tip);
    b->setMaximumWidth(140);
    return b;
}
QLineEdit* textBox(const char* name) {
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    b->setMaxLength(widgets::kTextLength);
    return b;
}
QLabel* amount(const char* name) {
    auto* l = plainLabel(QStringLiteral("0.00"), QLatin1String(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
const QString kCreditCard = QStringLiteral("Credit Card");
static_assert(charges::kLargestBookingFigure == kLargestAmount, "a booking's figures are held to what its boxes hold");
}  // namespace

PaymentStep::PaymentStep(Ui& ui, Progress& progress, QWidget* parent) : QWidget(parent), ui_(ui), progress_(progress) {
    setObjectName(QStringLiteral("picPayment"));
    gNewInvoice = new Grid(QStringLiteral("gNewInvoice"));
    cmdAddOrderItem = button(tr("Add Item"), QStringLiteral("cmdAddOrderItem"));
    cmdEditOrderItem = button(tr("Edit Item"), QStringLiteral("cmdEditOrderItem"));
    cmdDeleteOrderItem = button(tr("Delete Item"), QStringLiteral("cmdDeleteOrderItem"));
    picNewInvoiceBut1 = new QWidget;
    picNewInvoiceBut1->setObjectName(QStringLiteral("picNewInvoiceBut1"));
    picNewInvoiceBut1->setLayout(tight(column({cmdAddOrderItem, cmdEditOrderItem, cmdDeleteOrderItem, Stretch{}})));

    lblSubTotal = amount("lblSubTotal");
    lblSalesTax = amount("lblSalesTax");
    lblSalesTax2 = amount("lblSalesTax2");
    lblSalesTaxName_0 = plainLabel(tr("Tax of:"), QStringLiteral("lblSalesTaxName_0"));
    lblSalesTaxName2_0 = plainLabel(tr("2nd Sales Tax:"), QStringLiteral("lblSalesTaxName2_0"));
    Label3 = plainLabel(tr("at"), QStringLiteral("Label3"));
    lblSalesTaxPercentage2 = plainLabel(QStringLiteral("%"), QStringLiteral("lblSalesTaxPercentage2"));
    const auto& regional = ui.ctx.regional;
    txtTip = moneyBox("txtTip", regional);
    txtTotalPayable = moneyBox("txtTotalPayable", regional, tr("Total amount the customer should pay."));
    txtAmountPayed = moneyBox("txtAmountPayed", regional, tr("Total amount payed by the customer."));
    txtBalanceDue = moneyBox("txtBalanceDue", regional);
    cmdPaidInFull = button(tr("&Paid in Full"), QStringLiteral("cmdPaidInFull"));
    const auto caption = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    Picture4 = bordered(QStringLiteral("Picture4"));
    auto* totals = new QGridLayout;
    int r = 0;
    const auto line = [&](QWidget* label, QWidget* value) {
        totals->addWidget(label, r, 0);
        totals->addWidget(value, r, 2);
        ++r;
    };
    line(plainLabel(tr("Sub Total:")), lblSubTotal);
    line(lblSalesTaxName_0, lblSalesTax);
    totals->addWidget(lblSalesTaxName2_0, r, 0);
    totals->addLayout(tight(row({Label3, lblSalesTaxPercentage2})), r, 1);
    totals->addWidget(lblSalesTax2, r, 2);
    ++r;
    line(caption(tr("Gratuity:"), txtTip), txtTip);
    line(caption(tr("Total:"), txtTotalPayable), txtTotalPayable);
    line(caption(tr("Payments:"), txtAmountPayed), txtAmountPayed);
    line(caption(tr("Balance Due:"), txtBalanceDue), txtBalanceDue);
    totals->addWidget(cmdPaidInFull, r, 2);
    totals->setColumnMinimumWidth(1, 60);
    Picture4->setLayout(totals);
    Picture4->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    cboPaymentMethod = new ComboBox(QStringLiteral("cboPaymentMethod"));
    cboPaymentMethod->setMinimumWidth(200);
    txtCreditCardType = textBox("txtCreditCardType");
    txtCreditCardNo = new CardNumberBox(QStringLiteral("txtCreditCardNo"));
    txtCreditCardExpiry = textBox("txtCreditCardExpiry");
    picCreditCardInfo = new QWidget;
    picCreditCardInfo->setObjectName(QStringLiteral("picCreditCardInfo"));
    auto* cardForm = form({{tr("Credit Card Type:"), txtCreditCardType},
                           {tr("Credit Card No:"), txtCreditCardNo},
                           {tr("Credit Card Expiry:"), txtCreditCardExpiry}});
    cardForm->setContentsMargins(0, 0, 0, 0);
    picCreditCardInfo->setLayout(cardForm);
    picCreditCardInfo->hide();

    cboAccount = new ComboBox(QStringLiteral("cboAccount"));
    txtCommission = moneyBox("txtCommission", regional);
    picBookingCommission = new QWidget;
    picBookingCommission->setObjectName(QStringLiteral("picBookingCommission"));
    picBookingCommission->setLayout(
        column({plainLabel(tr("Commission Details")), form({{tr("Account:"), cboAccount}, {tr("Commission:"), txtCommission}})}));

    auto* methodForm = form({{tr("Payment Method:"), cboPaymentMethod}});
    methodForm->setContentsMargins(0, 0, 0, 0);
    setLayout(column({instructions(tr("Payment details."), QStringLiteral("Label1_11")),
                      row({gNewInvoice, picNewInvoiceBut1}),
                      row({column({methodForm, picCreditCardInfo, picBookingCommission, Stretch{}}), Stretch{}, Space{24},
                           column({Picture4, Stretch{}})})},
                     -1));
    gNewInvoice->setMinimumHeight(140);
    setTabOrder(cmdDeleteOrderItem, cboPaymentMethod);
    setTabOrder(cboPaymentMethod, txtCreditCardType);
    setTabOrder(txtCreditCardType, txtCreditCardNo);
    setTabOrder(txtCreditCardNo, txtCreditCardExpiry);
    setTabOrder(txtCreditCardExpiry, txtTip);
    setTabOrder(txtTip, txtTotalPayable);
    setTabOrder(txtTotalPayable, txtAmountPayed);
    setTabOrder(txtAmountPayed, txtBalanceDue);
    setTabOrder(txtBalanceDue, cmdPaidInFull);

    // A figure that changes, by leaving its box or by reading it when the step is performed,
    // brings the figures that hang on it along.
    on(txtTip, &MoneyBox::valueChanged, this, [this] { RefreshNewInvoiceItemsList(1, 0); });
    on(txtAmountPayed, &MoneyBox::valueChanged, this, &PaymentStep::showBalance);
    on(txtTotalPayable, &MoneyBox::valueChanged, this, [this] {
        showBalance();
        txtTotalPayable_Change();
    });
    holdToBounds();
    // Choosing another account, by the user or from code, brings the commission along.
    on(cboAccount, &ComboBox::clicked, this, [this] {
        const core::Id account = cboAccount->selectedData(1);
        if (account == progress_.lBookingCommissionID) return;
        progress_.lBookingCommissionID = account;
        txtTotalPayable_Change();
    });
    on(cmdAddOrderItem, &QPushButton::clicked, this, &PaymentStep::cmdAddOrderItem_Click);
    on(cmdEditOrderItem, &QPushButton::clicked, this, &PaymentStep::cmdEditOrderItem_Click);
    on(cmdDeleteOrderItem, &QPushButton::clicked, this, &PaymentStep::cmdDeleteOrderItem_Click);
    on(cmdPaidInFull, &QPushButton::clicked, this, &PaymentStep::cmdPaidInFull_Click);
    on(cboPaymentMethod, &ComboBox::clicked, this, &PaymentStep::cboPaymentMethod_Click);
    on(txtCreditCardNo, &CardNumberBox::textChanged, this, [this] { typedSealed_.reset(); });
    on(gNewInvoice, &QAbstractItemView::doubleClicked, this, [this] {
        if (gNewInvoice->selectedRowData(0) != 0) cmdEditOrderItem_Click();
    });
}

void PaymentStep::setInvoiceHeadings() {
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

bool PaymentStep::addTourLines(core::Id booking, qint64 guests) {
    auto& ctx = ui_.ctx;
    auto& db = ctx.db();
    const QString missing = tr("The invoice could not be built: the \"Booking\" item or the tax rate of a booked tour "
                               "is missing. Check the chargeable items and the tax rates.");
    if (store::departuresWithoutTaxRate(db, booking) > 0) {
        ctx.prompts.tell(missing, core::Icon::Critical);
        return false;
    }
    for (const auto& departure : store::tourLineSources(db, booking)) {
        progress_.iNoOfNights = charges::nightsOf(departure);
        if (!charges::AddBookingItemToInvoice(db, booking, departure, guests, ctx.regional)) {
            ctx.prompts.tell(missing, core::Icon::Critical);
            return false;
        }
    }
    return true;
}

void PaymentStep::fill() {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();

    cboAccount->clear();
    cboAccount->addEntry(tr("No Commission"), 1);
    for (const auto& account : store::listedAccounts(db)) cboAccount->addEntry(account.name, account.id);
    progress_.lBookingCommissionID = 1;
    progress_.dBookingCommissionPercentage = 0;

    const auto row = store::bookingPayment(db, booking);
    bool hadLines = false;
    // Told once the step stands as stored, after the question about its dates.
    std::optional<QString> cardProblem;
    if (row) {
        if (row->commissionId != 0) progress_.lBookingCommissionID = row->commissionId;
        hadLines = store::invoiceLineCount(db, booking) != 0;
        if (!hadLines) {
            platform::Transaction change{db};
            bool built = addTourLines(booking, row->noAdults);
            for (const auto& item : built ? store::defaultItems(db) : std::vector<store::ItemRow>{}) {
                if (!store::AddNewInvoiceLineToDB(db, booking, item.id, 1, item.name, item.saleAmount, item.taxName,
                                                  item.taxPercentage))
                    built = false;
            }
            if (built) change.commit();
        }
        // The commission is the booked tours' whether their lines were built again or not.
        for (const auto& departure : store::tourLineSources(db, booking)) {
            if (departure.commissionId == 0) continue;
            if (progress_.lBookingCommissionID == 1) progress_.lBookingCommissionID = departure.commissionId;
            progress_.dBookingCommissionPercentage = departure.commissionPercentage;
        }

        // The stored method is selected afresh, never left over from the booking shown before.
        cboPaymentMethod->select(-1);
        SelectCombo(*cboPaymentMethod, row->paymentMethod);
        if (cboPaymentMethod->currentIndex() < 0 && cboPaymentMethod->count() >= 3) cboPaymentMethod->select(2);
        txtTip->setValue(row->tip);
        txtAmountPayed->setValue(row->amountPayed);
        storedCard_ = row->creditCardNo;
        charges::CardNumbers cards(ctx);
        cardMask_ = cards.shown(storedCard_);
        txtCreditCardNo->setText(cardMask_);
        // A number that does not open is shown as dots; where the key is at fault the user is told
        // once what to restore.
        if (!storedCard_.isEmpty() && cardMask_ == charges::maskedCardNumber(true, std::nullopt)) {
            if (const auto problem = cards.problem(); problem && *problem != toldProblem_) {
                toldProblem_ = *problem;
                cardProblem = *problem;
            }
        }
        txtCreditCardExpiry->setText(row->creditCardExpiry);
        txtCreditCardType->setText(row->creditCardType);
    }
    const auto showFigures = [&] {
        // The commission follows the total as it stands now; what was stored before is not kept.
        RefreshNewInvoiceItemsList(1, 0);
        SelectCombo_ItemData(*cboAccount, progress_.lBookingCommissionID);
        if (cboAccount->currentIndex() < 0 && cboAccount->count() > 0) SelectCombo_ItemData(*cboAccount, 1);
    };
    showFigures();
    // Asked over this booking's own lines and payment, never over those of the booking shown before.
    if (hadLines && ctx.prompts.yes(tr("Update existing booking dates?"))) {
        platform::Transaction change{db};
        store::deleteTourLines(db, booking);
        if (addTourLines(booking, row->noAdults)) change.commit();
        showFigures();
    }
    if (cardProblem) ctx.prompts.tell(*cardProblem, core::Icon::Exclamation);
}

void PaymentStep::RefreshNewInvoiceItemsList(int selectRow, core::Id selectId) {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(selectRow, selectId, booking)};
    auto& regional = ctx.regional;
    const auto lines = store::invoiceLines(ctx.db(), booking);
    std::vector<GridRow> rows;
    rows.reserve(lines.size());
    const auto middle = Qt::AlignVCenter;
    // The tax and amount columns widen to their widest entry, so that no name or figure is cut.
    std::array<QString, 3> widest;
    for (size_t n = 0; n < lines.size(); ++n) {
        const auto& l = lines[n];
        rows.push_back({{{QString::number(l.quantity), Qt::AlignHCenter | middle},
                         {l.name, Qt::AlignLeft | middle},
                         {regional.money(l.amount), Qt::AlignRight | middle},
                         {l.taxRateName + QStringLiteral(" (") + regional.percentage(l.taxRatePercentage) + QStringLiteral("%)"),
                          Qt::AlignLeft | middle},
                         {regional.money(charges::lineTotal({l.quantity, l.amount, l.taxRatePercentage}).money()),
                          Qt::AlignRight | middle}},
                        l.id});
        if (l.id == selectId) selectRow = static_cast<int>(n) + 1;
        for (int c : {2, 3, 4}) {
            const QString& text = rows.back().cells[static_cast<size_t>(c)].text;
            if (text.size() > widest[static_cast<size_t>(c - 2)].size()) widest[static_cast<size_t>(c - 2)] = text;
        }
    }
    gNewInvoice->grid().setRows(std::move(rows));
    for (int c : {2, 3, 4}) gNewInvoice->ensureColumnFits(c, widest[static_cast<size_t>(c - 2)]);
    lblSalesTaxName_0->setText(charges::taxNameOf(lines));

    const auto secondTax = charges::secondTax(ctx);
    if (secondTax) lblSalesTaxPercentage2->setText(regional.percentage(*secondTax) + QLatin1Char('%'));
    const auto money = charges::bookingMoney(charges::lineMoney(lines), txtTip->value(), txtAmountPayed->value(),
                                             secondTax, regional.currencyDecimals());
    lblSubTotal->setText(regional.money(money.subTotal));
    lblSalesTax->setText(regional.money(money.tax));
    lblSalesTax2->setText(regional.money(money.tax2));
    {
        // The total is set from the rule here, and the figures that hang on it follow below.
        const QSignalBlocker quiet(txtTotalPayable);
        txtTotalPayable->setValue(money.totalPayable);
    }
    txtBalanceDue->setValue(money.balanceDue);
    txtTotalPayable_Change();

    const int count = gNewInvoice->rows();
    if (selectRow > count) selectRow = count;
    if (selectRow >= 1) gNewInvoice->selectRow(selectRow - 1);
    else gNewInvoice->setCurrentIndex({});
}

void PaymentStep::showBalance() {
    txtBalanceDue->setValue(txtTotalPayable->value() - txtAmountPayed->value());
    holdToBounds();
}

void PaymentStep::holdToBounds() {
    const auto& regional = ui_.ctx.regional;
    const core::MoneySum most = charges::kLargestBookingFigure;
    const core::MoneySum tip = txtTip->value(), total = txtTotalPayable->value(), paid = txtAmountPayed->value();
    const core::MoneySum rest = total - tip;  // the lines and their taxes
    // A box may keep what it holds now, whatever its bounds: a booking stored beyond them is never
    // kept on this step. What is typed over it is held to them.
    const auto widened = [](MoneyBox* box, core::MoneySum low, core::MoneySum high) {
        const core::MoneySum now = box->value();
        low = std::min(low, now);
        high = std::max(high, now);
        box->setRange(low.money(), high.money());
        return std::pair{low, high};
    };
    const auto bound = [&](MoneyBox* box, std::initializer_list<std::pair<core::MoneySum, core::MoneySum>> ranges,
                           const QString& figures) {
        core::MoneySum low = core::MoneySum() - most, high = most;
        for (const auto& [l, h] : ranges) {
            low = std::max(low, l);
            high = std::min(high, h);
        }
        std::tie(low, high) = widened(box, low, high);
        box->setRangeMessage(tr("The %1 entered is out of range: it would carry the booking's %2 beyond %3 either "
                                "way. Please enter an amount from %4 to %5 to continue.")
                                 .arg(box->fieldName(), figures, regional.money(charges::kLargestBookingFigure),
                                      regional.money(low.money()), regional.money(high.money())));
    };
    bound(txtTip, {{core::MoneySum() - most - rest, most - rest}, {paid - most - rest, paid + most - rest}},
          tr("Total or Balance Due"));
    bound(txtAmountPayed, {{total - most, total + most}}, tr("Balance Due"));
    bound(txtTotalPayable, {{paid - most, paid + most}}, tr("Balance Due"));
    widened(txtBalanceDue, core::MoneySum() - most, most);
    // A commission of up to the largest percentage of the largest total.
    const core::MoneySum mostCommission = charges::kLargestBookingFigure.percentRoundedTo(kLargestPercentage, 4);
    widened(txtCommission, core::MoneySum() - mostCommission, mostCommission);
}

void PaymentStep::txtTotalPayable_Change() {
    const errors::Trap trap{"frmMain"};
    const core::Money dTotalPayable = txtTotalPayable->value();
    trap.locals(NAMED(dTotalPayable));
    if (progress_.lBookingCommissionID == 1) {
        if (cboAccount->selectedData(1) != 1) SelectCombo_ItemData(*cboAccount, 1);
        txtCommission->setValue({});
    } else {
        txtCommission->setValue(charges::commission(dTotalPayable,
                                                    core::Percentage::fromDouble(progress_.dBookingCommissionPercentage),
                                                    ui_.ctx.regional.currencyDecimals()));
    }
    holdToBounds();
}

charges::InvoiceLineDialog::Extras PaymentStep::extras() const { return {txtTip->value(), txtAmountPayed->value()}; }

void PaymentStep::cmdPaidInFull_Click() {
    const errors::Trap trap{"frmMain"};
    // Pressed by its access key, the total may still hold what was typed.
    if (!txtTotalPayable->commit(ui_.ctx.prompts)) return;
    txtAmountPayed->setValue(txtTotalPayable->value());
    showBalance();
}

void PaymentStep::cboPaymentMethod_Click() {
    picCreditCardInfo->setVisible(cboPaymentMethod->currentIndex() >= 0 && cboPaymentMethod->currentText() == kCreditCard);
}

void PaymentStep::cmdAddOrderItem_Click() {
    const errors::Trap trap{"frmMain"};
    // A click that arrives after the booking was cancelled adds no line.
    if (progress_.iBookingID == 0) return;
    charges::InvoiceLineDialog dialog(ui_, progress_.iBookingID, std::nullopt, extras(), window());
    if (ui_.modal.exec(dialog) == QDialog::Accepted) RefreshNewInvoiceItemsList(1, dialog.savedLine().value_or(0));
}

void PaymentStep::cmdEditOrderItem_Click() {
    const errors::Trap trap{"frmMain"};
    const core::Id line = gNewInvoice->selectedRowData(0);
    if (line == 0) return;
    charges::InvoiceLineDialog dialog(ui_, progress_.iBookingID, line, extras(), window());
    if (ui_.modal.exec(dialog) == QDialog::Accepted) RefreshNewInvoiceItemsList(1, line);
}

void PaymentStep::cmdDeleteOrderItem_Click() {
    const errors::Trap trap{"frmMain"};
    const core::Id line = gNewInvoice->selectedRowData(0);
    if (line == 0) return;
    if (!ui_.ctx.prompts.yes(tr("Delete selected item?"))) return;
    const int row = gNewInvoice->selectedRow() + 1;
    store::deleteInvoiceLine(ui_.ctx.db(), line);
    RefreshNewInvoiceItemsList(row, 0);
}

bool PaymentStep::commitBoxes() { return commitMoneyBoxes() && sealTypedCard(); }

bool PaymentStep::commitMoneyBoxes() {
    return TypedBox::commitAll({txtTip, txtTotalPayable, txtAmountPayed, txtBalanceDue, txtCommission}, ui_.ctx.prompts);
}

bool PaymentStep::cardUnchanged() const { return !storedCard_.isEmpty() && txtCreditCardNo->holds(cardMask_); }

bool PaymentStep::sealTypedCard() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (cboPaymentMethod->currentText() != kCreditCard || cardUnchanged() || txtCreditCardNo->isBlank()) return true;
    charges::CardNumbers cards(ctx);
    if (const auto problem = cards.readyToSeal()) {
        ctx.prompts.tell(*problem + QStringLiteral("\n\n") +
                             tr("The card number typed cannot be stored until then: clear it, or choose another "
                                "payment method, to go on."),
                         core::Icon::Critical);
        txtCreditCardNo->setFocus();
        return false;
    }
    // Read over the box's own buffer; a copy that trimming makes is wiped.
    QString typed = txtCreditCardNo->borrowed().trimmed();
    typedSealed_ = cards.seal(typed);
    platform::wipe(typed);
    return typedSealed_.has_value();
}

void PaymentStep::hideEvent(QHideEvent* event) {
    // A minimised window hides nothing of the step. The masked number keeps what is stored.
    if (!event->spontaneous()) txtCreditCardNo->setText(cardMask_);
    QWidget::hideEvent(event);
}

bool PaymentStep::check() {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui_.ctx;
    if (!commitMoneyBoxes()) return false;
    // The masked text of a stored number was not typed: it is not checked again. A number left in
    // the hidden card box after another method was chosen is not the booking's: it is not checked.
    if (ctx.settings.get(core::setting::CreditCardValidation) && cboPaymentMethod->currentText() == kCreditCard &&
        !cardUnchanged()) {
        QString sCardNo = charges::cardDigitsTyped(txtCreditCardNo->borrowed());
        const bool valid = sCardNo.isEmpty() || charges::IsValidCreditCardNumber(sCardNo, ctx.regional);
        platform::wipe(sCardNo);
        if (!valid) {
            // The box keeps the number for correction; the box's next change or leaving the step
            // overwrites it.
            ctx.prompts.tell(tr("Credit Card number is not valid. Please enter a valid Credit Card to continue."),
                             core::Icon::Critical);
            txtCreditCardNo->setFocus();
            return false;
        }
    }
    return sealTypedCard();
}

Saved PaymentStep::perform() {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    store::BookingPayment p;
    p.paymentMethod = cboPaymentMethod->currentIndex() >= 0 ? cboPaymentMethod->currentText() : QString();
    p.tip = txtTip->value();
    p.amountPayed = txtAmountPayed->value();
    p.commissionAmount = txtCommission->value();
    p.commissionId = cboAccount->selectedData(1);
    if (p.paymentMethod == kCreditCard) {
        if (cardUnchanged()) {
            p.creditCardNo = storedCard_;
        } else if (!txtCreditCardNo->isBlank()) {
            // Reading the boxes has sealed the number typed, or refused it; none is ever stored open.
            if (!typedSealed_ && !sealTypedCard())
                errors::raise(errors::number::kInternal, QStringLiteral("A card number could not be sealed"));
            p.creditCardNo = *typedSealed_;
        }
        p.creditCardExpiry = txtCreditCardExpiry->text();
        p.creditCardType = txtCreditCardType->text();
    }
    auto& db = ctx.db();
    platform::Transaction change{db};
    if (const auto gone = store::missingPart(db, booking); gone != store::Missing::Nothing) return Saved::unless(gone);
    store::setBookingPayment(db, booking, p);
    change.commit();
    storedCard_ = p.creditCardNo;
    cardMask_ = charges::CardNumbers(ctx).shown(storedCard_);
    txtCreditCardNo->setText(cardMask_);
    return Saved::stored();
}

}  // namespace booking
