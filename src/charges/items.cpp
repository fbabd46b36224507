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
    d.idVariable = &core::ModuleState::giAddItemID;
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
    d.editor = [](widgets::Ui& ui, QWidget* parent) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<ItemEdit>(ui, parent);
    };
    return d;
}

ItemEdit::ItemEdit(widgets::Ui& ui, QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmChargeableItemAdd"), tr("Chargeable Item Details"),
                 &core::ModuleState::giAddItemID, parent) {
    txtSalePrice = new AmountBox(QStringLiteral("txtSalePrice"), ui.ctx.regional);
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
    txtSalePrice->setAmount(found->saleAmount);
    widgets::SelectCombo_ItemData(*cboTaxRate, found->taxRateId);
    chkIsDefault->setChecked(found->isDefault);
    return true;
}

void ItemEdit::defaults() {
    widgets::SelectCombo_ItemData(*cboTaxRate, qint64{1});
    txtSalePrice->setAmount({});
}

QString ItemEdit::missingName() const { return tr("Please enter a Chargeable Item name to continue."); }

void ItemEdit::save(core::Id id) {
    // A price that is no amount in the regional form is saved as 0; a row that was not found has
    // no rate chosen and takes "N/A".
    const store::Item item{id, txtName->text(), txtSalePrice->amountOrZero(), cboTaxRate->selectedData(1),
                           chkIsDefault->isChecked()};
    if (id == -1) {
        store::addItem(ui_.ctx.db(), item);
    } else {
        store::updateItem(ui_.ctx.db(), item);
    }
}

}  // namespace charges
