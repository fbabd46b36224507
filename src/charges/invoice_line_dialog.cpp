#include "charges/invoice_line_dialog.h"

#include "charges/booking_totals.h"
#include "charges/invoice.h"
#include "widgets/text_columns.h"
#include "errors/guard.h"
#include "platform/database.h"
#include "store/invoice_lines.h"
#include "widgets/layout.h"

#include <QEvent>
#include <QFocusEvent>

namespace charges {

using namespace widgets;
using errors::on;

// A quantity of up to 32,767 at a price of up to 99,999,999.99 fits `Money`; the sums of a
// booking's lines are kept wide, and the booking's own figures are held to their bounds.
constexpr qint64 kMostQuantity = 32767;

InvoiceLineDialog::InvoiceLineDialog(Ui& ui, core::Id booking, std::optional<core::Id> line, Extras extras,
                                     QWidget* parent)
    : QDialog(parent), ui_(ui), extras_(extras), booking_(booking), line_(line) {
    setObjectName(QStringLiteral("frmInvoiceItemAdd"));
    widgets::fixedFrame(*this);
    setWindowTitle(tr("Item Details"));
    cboItemList = new ComboBox(QStringLiteral("cboItemList"));
    txtNewItem = new QLineEdit;
    txtNewItem->setObjectName(QStringLiteral("txtNewItem"));
    const auto& regional = ui.ctx.regional;
    // A fraction of a quantity is taken to the nearest whole one, a half to the even one.
    txtQuantity = new WholeBox(QStringLiteral("txtQuantity"), regional, WholeBox::Rule::Rounded);
    txtQuantity->setRange(-kMostQuantity, kMostQuantity);
    txtQuantity->setNoValueMessage(tr("Quantity entered is not a number. Please enter a number to continue."));
    txtUnitPrice = new MoneyBox(QStringLiteral("txtUnitPrice"), regional, MoneyBox::Rounding::Price);
    txtUnitPrice->setNoValueMessage(tr("The Unit Price entered is not a number. Please enter a number to continue."));
    cboTaxRate = new ComboBox(QStringLiteral("cboTaxRate"));
    txtTaxRateName = new QLineEdit;
    txtTaxRateName->setObjectName(QStringLiteral("txtTaxRateName"));
    txtTaxRatePercentage = new PercentBox(QStringLiteral("txtTaxRatePercentage"), regional);
    txtTaxRatePercentage->setNoValueMessage(
        tr("The Tax Rate Percentage entered is not a number. Please enter a number to continue."));
    for (TypedBox* box : {static_cast<TypedBox*>(txtQuantity), static_cast<TypedBox*>(txtUnitPrice),
                          static_cast<TypedBox*>(txtTaxRatePercentage)})
        box->setAlignment(Qt::AlignRight);
    for (auto* box : {txtNewItem, txtTaxRateName}) {
        box->setMaxLength(kTextLength);
        box->installEventFilter(this);
    }
    cmdOk = button(tr("OK"), QStringLiteral("cmdOk"));
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));

    auto* fields = form({{tr("Predefined Item:"), cboItemList},
                         {tr("New Item Name:"), txtNewItem, QStringLiteral("lblLabels_5")},
                         {tr("Quantity:"), txtQuantity},
                         {tr("Unit Price:"), txtUnitPrice},
                         {tr("Tax Rate:"), cboTaxRate},
                         {tr("Tax Name:"), txtTaxRateName}});
    lblLabels_5 = qobject_cast<QLabel*>(fields->labelForField(txtNewItem));
    auto* percentRow = tight(row({txtTaxRatePercentage, plainLabel(QStringLiteral("%"))}));
    auto* percentLabel = new QLabel(tr("Tax Percentage:"));
    percentLabel->setBuddy(txtTaxRatePercentage);
    fields->addRow(percentLabel, percentRow);
    setLayout(column({instructions(tr("Select a predefined item to add or enter the details of a new item.")), fields,
                      buttons({cmdOk, cmdCancel})}));
    makeDefault(cmdOk);
    setMinimumWidth(420);
    txtNewItem->setEnabled(false);
    txtTaxRateName->setEnabled(false);
    txtTaxRatePercentage->setEnabled(false);

    on(cboItemList, &ComboBox::clicked, this, &InvoiceLineDialog::cboItemList_Click);
    on(cboTaxRate, &ComboBox::clicked, this, &InvoiceLineDialog::cboTaxRate_Click);
    on(cmdOk, &QPushButton::clicked, this, &InvoiceLineDialog::cmdOK_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    Form_Load();
}

void InvoiceLineDialog::Form_Load() {
    const errors::Trap trap{"frmInvoiceItemAdd"};
    auto& db = ui_.ctx.db();
    cboTaxRate->addEntry(tr("N/A"), 1);
    cboTaxRate->addEntry(tr("User Defined"), -1);
    for (const auto& rate : store::listedTaxRates(db)) cboTaxRate->addEntry(rate.name, rate.id);
    cboItemList->addEntry(tr("New Item..."), store::kFreeItem);
    cboItemList->addEntry(tr("Booking"), store::kTourItem);
    for (const auto& item : store::catalogueItems(db)) cboItemList->addEntry(item.name, item.id);

    if (!line_) {
        SelectCombo_ItemData(*cboTaxRate, 1);
        SelectCombo_ItemData(*cboItemList, store::kFreeItem);
        txtQuantity->setValue(1);
        txtUnitPrice->setValue({});
        return;
    }
    const auto line = store::invoiceLine(db, *line_);
    if (!line) return;
    // The line's name stands until the item's choice fills the boxes: a catalogue item puts its
    // current name in. The line's own quantity, price and tax then win.
    txtNewItem->setText(line->name);
    SelectCombo_ItemData(*cboItemList, line->itemId);
    txtQuantity->setValue(line->quantity);
    txtUnitPrice->setValue(line->amount);
    txtTaxRateName->setText(line->taxRateName);
    txtTaxRatePercentage->setValue(line->taxRatePercentage);
}

void InvoiceLineDialog::cboItemList_Click() {
    const errors::Trap trap{"frmInvoiceItemAdd"};
    const core::Id id = cboItemList->selectedData();
    if (id == store::kTourItem) {
        txtQuantity->setValue(1);
        txtUnitPrice->setValue({});
        SelectCombo_ItemData(*cboTaxRate, -1);
        txtNewItem->setEnabled(true);
    } else if (id == store::kFreeItem) {
        txtQuantity->setValue(1);
        txtUnitPrice->setValue({});
        SelectCombo_ItemData(*cboTaxRate, 1);
        txtNewItem->show();
        lblLabels_5->show();
        txtNewItem->setEnabled(true);
    } else if (const auto item = store::itemWithTax(ui_.ctx.db(), id)) {
        txtQuantity->setValue(1);
        txtUnitPrice->setValue(item->saleAmount);
        SelectCombo_ItemData(*cboTaxRate, item->taxRateId);
        txtNewItem->hide();
        lblLabels_5->hide();
        txtNewItem->setEnabled(false);
        txtNewItem->setText(item->name);
    }
}

void InvoiceLineDialog::cboTaxRate_Click() {
    const errors::Trap trap{"frmInvoiceItemAdd"};
    const core::Id id = cboTaxRate->selectedData(0);
    if (id == -1) {
        txtTaxRateName->setEnabled(true);
        txtTaxRatePercentage->setEnabled(true);
        txtTaxRateName->clear();
        txtTaxRatePercentage->setValue({});
        return;
    }
    if (const auto rate = store::taxRate(ui_.ctx.db(), id)) {
        txtTaxRateName->setText(rate->name);
        txtTaxRatePercentage->setValue(rate->percentage);
    }
    txtTaxRateName->setEnabled(false);
    txtTaxRatePercentage->setEnabled(false);
}

void InvoiceLineDialog::cmdOK_Click() {
    const errors::Trap trap{"frmInvoiceItemAdd"};
    auto& ctx = ui_.ctx;
    if (!TypedBox::commitAll({txtQuantity, txtTaxRatePercentage, txtUnitPrice}, ctx.prompts)) return;
    if (const auto refusal = beyondBounds()) {
        ctx.prompts.tell(*refusal, core::Icon::Exclamation);
        txtUnitPrice->setFocus();
        return;
    }
    auto& db = ctx.db();
    const core::Id item = cboItemList->selectedData(store::kFreeItem);
    if (!line_) {
        saved_ = store::AddNewInvoiceLineToDB(db, booking_, item, txtQuantity->value(), txtNewItem->text(),
                                              txtUnitPrice->value(), txtTaxRateName->text(), txtTaxRatePercentage->value());
    } else {
        store::updateInvoiceLine(db,
                                 {*line_, item, txtQuantity->value(), txtNewItem->text(), txtUnitPrice->value(),
                                  txtTaxRateName->text(), txtTaxRatePercentage->value()},
                                 booking_);
        saved_ = line_;
    }
    accept();
}

std::optional<QString> InvoiceLineDialog::beyondBounds() const {
    auto& ctx = ui_.ctx;
    LineSums sums;
    for (const auto& l : store::invoiceLines(ctx.db(), booking_))
        if (!line_ || l.id != *line_) sums.add({l.quantity, l.amount, l.taxRatePercentage});
    sums.add({txtQuantity->value(), txtUnitPrice->value(), txtTaxRatePercentage->value()});
    const auto field = figureBeyondBounds(sums, extras_.tip, extras_.payments, secondTax(ctx), ctx.regional.currencyDecimals());
    if (!field) return std::nullopt;
    return tr("With this line the booking's %1 would pass %2, the most that it can hold either way. Please enter a "
              "smaller Quantity or Unit Price to continue.")
        .arg(*field, ctx.regional.money(kLargestBookingFigure));
}

bool InvoiceLineDialog::eventFilter(QObject* watched, QEvent* event) {
    // Entering a box selects its whole text.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            errors::guarded([box] {
                if (!box->text().isEmpty()) box->selectAll();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace charges
