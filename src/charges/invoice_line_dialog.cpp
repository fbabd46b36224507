#include "charges/invoice_line_dialog.h"

#include "charges/invoice.h"
#include "errors/guard.h"
#include "platform/database.h"
#include "store/invoice_lines.h"
#include "widgets/layout.h"

#include <QEvent>
#include <QFocusEvent>

namespace charges {

using namespace widgets;
using errors::on;

InvoiceLineDialog::InvoiceLineDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    setObjectName(QStringLiteral("frmInvoiceItemAdd"));
    setWindowTitle(tr("Item Details"));
    cboItemList = new ComboBox(QStringLiteral("cboItemList"));
    txtNewItem = new QLineEdit;
    txtNewItem->setObjectName(QStringLiteral("txtNewItem"));
    txtQuantity = new QLineEdit;
    txtQuantity->setObjectName(QStringLiteral("txtQuantity"));
    txtUnitPrice = new QLineEdit;
    txtUnitPrice->setObjectName(QStringLiteral("txtUnitPrice"));
    cboTaxRate = new ComboBox(QStringLiteral("cboTaxRate"));
    txtTaxRateName = new QLineEdit;
    txtTaxRateName->setObjectName(QStringLiteral("txtTaxRateName"));
    txtTaxRatePercentage = new QLineEdit;
    txtTaxRatePercentage->setObjectName(QStringLiteral("txtTaxRatePercentage"));
    for (auto* box : {txtQuantity, txtUnitPrice, txtTaxRatePercentage}) box->setAlignment(Qt::AlignRight);
    for (auto* box : {txtNewItem, txtQuantity, txtUnitPrice, txtTaxRateName, txtTaxRatePercentage})
        box->installEventFilter(this);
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
    auto& regional = ui_.ctx.regional;
    cboTaxRate->addEntry(tr("N/A"), 1);
    cboTaxRate->addEntry(tr("User Defined"), -1);
    for (const auto& rate : store::listedTaxRates(db)) cboTaxRate->addEntry(rate.name, rate.id);
    cboItemList->addEntry(tr("New Item..."), store::kFreeItem);
    cboItemList->addEntry(tr("Booking"), store::kTourItem);
    for (const auto& item : store::catalogueItems(db)) cboItemList->addEntry(item.name, item.id);

    const core::Id editing = ui_.ctx.state.giInvoiceItemAdd_ItemID;
    if (editing == -1) {
        SelectCombo_ItemData(*cboTaxRate, 1);
        SelectCombo_ItemData(*cboItemList, store::kFreeItem);
        txtQuantity->setText(QStringLiteral("1"));
        txtUnitPrice->setText(regional.money({}));
        return;
    }
    const auto line = store::invoiceLine(db, editing);
    if (!line) return;
    // The item's choice fills the boxes from the catalogue; the line's own values then win, its
    // name included.
    SelectCombo_ItemData(*cboItemList, line->itemId);
    txtNewItem->setText(line->name);
    txtQuantity->setText(regional.number(line->quantity));
    txtUnitPrice->setText(regional.money(line->amount));
    txtTaxRateName->setText(line->taxRateName);
    txtTaxRatePercentage->setText(regional.percentage(line->taxRatePercentage));
}

void InvoiceLineDialog::cboItemList_Click() {
    const errors::Trap trap{"frmInvoiceItemAdd"};
    const core::Id id = cboItemList->selectedData();
    auto& regional = ui_.ctx.regional;
    if (id == store::kTourItem) {
        txtQuantity->setText(QStringLiteral("1"));
        txtUnitPrice->setText(regional.money({}));
        SelectCombo_ItemData(*cboTaxRate, -1);
        txtNewItem->setEnabled(true);
    } else if (id == store::kFreeItem) {
        txtQuantity->setText(QStringLiteral("1"));
        txtUnitPrice->setText(regional.money({}));
        SelectCombo_ItemData(*cboTaxRate, 1);
        txtNewItem->show();
        lblLabels_5->show();
        txtNewItem->setEnabled(true);
    } else if (const auto item = store::itemWithTax(ui_.ctx.db(), id)) {
        txtQuantity->setText(QStringLiteral("1"));
        txtUnitPrice->setText(regional.money(item->saleAmount));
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
        txtTaxRatePercentage->setText(QStringLiteral("0"));
        return;
    }
    if (const auto rate = store::taxRate(ui_.ctx.db(), id)) {
        txtTaxRateName->setText(rate->name);
        txtTaxRatePercentage->setText(ui_.ctx.regional.percentage(rate->percentage));
    }
    txtTaxRateName->setEnabled(false);
    txtTaxRatePercentage->setEnabled(false);
}

void InvoiceLineDialog::cmdOK_Click() {
    const errors::Trap trap{"frmInvoiceItemAdd"};
    auto& ctx = ui_.ctx;
    const auto quantity = wholeQuantity(txtQuantity->text(), ctx.regional);
    if (!quantity) {
        ctx.prompts.tell(tr("Quantity entered is not a number. Please enter a number to continue."), core::Icon::Critical);
        txtQuantity->setFocus();
        return;
    }
    const auto percentage = ctx.regional.parsePercentage(txtTaxRatePercentage->text());
    if (!percentage) {
        ctx.prompts.tell(tr("The Tax Rate Percentage entered is not a number. Please enter a number to continue."),
                         core::Icon::Critical);
        if (txtTaxRatePercentage->isEnabled()) txtTaxRatePercentage->setFocus();
        return;
    }
    const auto price = ctx.regional.parseMoney(txtUnitPrice->text());
    if (!price) {
        ctx.prompts.tell(tr("The Unit Price entered is not a number. Please enter a number to continue."),
                         core::Icon::Critical);
        if (txtUnitPrice->isEnabled()) txtUnitPrice->setFocus();
        return;
    }
    auto& db = ctx.db();
    auto& state = ctx.state;
    const core::Id item = cboItemList->selectedData(store::kFreeItem);
    if (state.giInvoiceItemAdd_ItemID == -1) {
        state.giInvoiceItemAdd_ItemID =
            store::AddNewInvoiceLineToDB(db, state.iBookingID, item, *quantity, txtNewItem->text(), *price,
                                         txtTaxRateName->text(), *percentage)
                .value_or(-1);
    } else {
        store::updateInvoiceLine(db,
                                 {state.giInvoiceItemAdd_ItemID, item, *quantity, txtNewItem->text(), *price,
                                  txtTaxRateName->text(), *percentage},
                                 state.iBookingID);
    }
    accept();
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
