#include "charges/items.h"

#include "errors/trap.h"
#include "store/items.h"
#include "store/tax_rates.h"

namespace charges {

widgets::ListDescription itemsList() {
    widgets::ListDescription d;
    d.objectName = QStringLiteral("frmChargeableItems");
    d.caption = QObject::tr("Chargeable Items");
    d.heading = QObject::tr("Chargeable Items:");
    d.instructions = QObject::tr("Instructions - configure the available Chargeable Items. When creating a booking "
                                 "you can add these items into the Payment Step.");
    d.editWithoutSelection = QObject::tr("No Item has been selected to edit. Please select a Item and try again.");
    d.removeWithoutSelection = QObject::tr("Please select a Item to remove.");
    d.question = QObject::tr("Are you sure you want to delete this Item?");
    d.list = [](core::Context& ctx, core::Id) {
        std::vector<widgets::ListEntry> entries;
        for (const auto& item : store::listedItems(ctx.db())) entries.push_back({item.id, item.name});
        return entries;
    };
    d.refusal = [](core::Context& ctx, core::Id id) -> std::optional<QString> {
        if (store::itemUse(ctx.db(), id) > 0)
            return QObject::tr("This Item is in use by one or more Bookings and so cannot be deleted. To delete this "
                               "Item first remove the Bookings and then try again.");
        return std::nullopt;
    };
    d.remove = [](core::Context& ctx, core::Id id) { store::deleteItem(ctx.db(), id); };
    d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id> row,
                  core::Id) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<ItemEdit>(ui, row, parent);
    };
    return d;
}

ItemEdit::ItemEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmChargeableItemAdd"), tr("Chargeable Item Details"), row, parent) {
    // A price keeps four decimals; a negative one is a discount.
    txtSalePrice =
        new widgets::MoneyBox(QStringLiteral("txtSalePrice"), ui.ctx.regional, widgets::MoneyBox::Rounding::Price);
    cboTaxRate = new widgets::ComboBox(QStringLiteral("cboTaxRate"));
    chkIsDefault = new QCheckBox(tr("Always add this item to new bookings."));
    chkIsDefault->setObjectName(QStringLiteral("chkIsDefault"));
    build(tr("Instructions - enter the Chargeable Item's Name, Sale Price and Tax Rate and then click OK."),
          {{tr("Sale Price:"), txtSalePrice}, {tr("Tax Rate:"), cboTaxRate}, {QString(), chkIsDefault}});
    // The rates are read afresh at each opening.
    cboTaxRate->addEntry(tr("N/A"), 1);
    for (const auto& rate : store::listedTaxRates(ui.ctx.db())) cboTaxRate->addEntry(rate.name, rate.id);
    cboTaxRate->setCurrentIndex(-1);
}

bool ItemEdit::load(core::Id id) {
    const auto found = store::item(ui_.ctx.db(), id);
    if (!found) return false;
    txtName->setText(found->name);
    txtSalePrice->setValue(found->saleAmount);
    widgets::SelectCombo_ItemData(*cboTaxRate, found->taxRateId);
    chkIsDefault->setChecked(found->isDefault);
    return true;
}

void ItemEdit::defaults() {
    widgets::SelectCombo_ItemData(*cboTaxRate, qint64{1});
    txtSalePrice->setValue({});
}

QString ItemEdit::missingName() const { return tr("Please enter a Chargeable Item name to continue."); }

bool ItemEdit::complete() {
    return txtSalePrice->commit(ui_.ctx.prompts);
}

core::Id ItemEdit::save(std::optional<core::Id> row) {
    // A row that was not found has no rate chosen and takes "N/A".
    const store::Item item{row.value_or(0), txtName->text(), txtSalePrice->value(), cboTaxRate->selectedData(1),
                           chkIsDefault->isChecked()};
    if (!row) return store::addItem(ui_.ctx.db(), item);
    store::updateItem(ui_.ctx.db(), item);
    return *row;
}

}  // namespace charges
