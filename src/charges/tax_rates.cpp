#include "charges/tax_rates.h"

#include "errors/trap.h"
#include "store/tax_rates.h"

namespace charges {

void copyTaxRatesToSettings(core::Context& ctx) {
    const errors::Trap trap{"modMain"};
    namespace setting = core::setting;
    const struct {
        core::Id rate;
        const core::TextSetting& name;
        const core::PercentageSetting& percentage;
    } copies[] = {{2, setting::SalesTaxName, setting::SalesTaxPercentage},
                  {3, setting::SalesTaxName2, setting::SalesTaxPercentage2}};
    auto& settings = ctx.settings;
    settings.batch([&] {
        for (const auto& copy : copies) {
            const auto rate = store::taxRate(ctx.db(), copy.rate);
            if (!rate) continue;
            // Only what differs is written: a copy of another form that means the same stays.
            if (settings.get(copy.name) != rate->name) settings.set(copy.name, rate->name);
            if (settings.get(copy.percentage) != rate->percentage) settings.set(copy.percentage, rate->percentage);
        }
    });
}

widgets::ListDescription taxRatesList() {
    widgets::ListDescription d;
    d.objectName = QStringLiteral("frmTaxRate");
    d.caption = QObject::tr("Advanced Tax Rates");
    d.heading = QObject::tr("Tax Rates:");
    d.instructions = QObject::tr(
        "Instructions - configure the available Tax Rates. Each item can have any Tax Rate associated with it.");
    d.editWithoutSelection = QObject::tr("No Tax Rate has been selected to edit. Please select a Tax Rate and try again.");
    d.removeWithoutSelection = QObject::tr("Please select a Tax Rate to remove.");
    d.question = QObject::tr("Are you sure you want to delete this Tax Rate?");
    d.list = [](core::Context& ctx, core::Id) {
        std::vector<widgets::ListEntry> entries;
        for (const auto& rate : store::listedTaxRates(ctx.db()))
            entries.push_back({rate.id, rate.name + QStringLiteral(" (") + ctx.regional.percentage(rate.percentage) +
                                            QStringLiteral("%)")});
        return entries;
    };
    d.refusal = [](core::Context& ctx, core::Id id) -> std::optional<QString> {
        const QString plural = core::commodityWords(ctx.settings).plural;
        const auto use = store::taxRateUse(ctx.db(), id);
        if (use.items > 0)
            return QObject::tr("This Tax Rate is in use by one or more items and so cannot be deleted. To delete this "
                               "Tax Rate first remove the items and then try again.");
        // A rate that a tour or a unit names would leave its bookings without their tax line.
        if (use.rooms > 0 || use.tours > 0)
            return QObject::tr("This Tax Rate is in use by one or more ") + plural +
                   QObject::tr(" and so cannot be deleted. To delete this Tax Rate first remove the ") + plural +
                   QObject::tr(" and then try again.");
        // The rows for no tax and the two sales taxes belong to the settings.
        if (id <= 3)
            return QObject::tr("This Tax Rate is one of the sales taxes of the settings and so cannot be deleted.");
        return std::nullopt;
    };
    d.remove = [](core::Context& ctx, core::Id id) { store::deleteTaxRate(ctx.db(), id); };
    d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id> row,
                  core::Id) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<TaxRateEdit>(ui, row, parent);
    };
    return d;
}

TaxRateEdit::TaxRateEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmAddTaxRate"), tr("Tax Rate Details"), row, parent) {
    // Any percentage within the box's bounds is a rate: a negative one gives a discount.
    txtPercentage = new widgets::PercentBox(QStringLiteral("txtPercentage"), ui.ctx.regional);
    build(tr("Instructions - enter the Tax Rate name, tax percentage and then click OK."),
          {{tr("Percentage:"), txtPercentage}});
}

bool TaxRateEdit::load(core::Id id) {
    const auto rate = store::taxRate(ui_.ctx.db(), id);
    if (!rate) return false;
    txtName->setText(rate->name);
    txtPercentage->setValue(rate->percentage);
    return true;
}

void TaxRateEdit::defaults() {
    txtPercentage->setValue({});
}

QString TaxRateEdit::missingName() const { return tr("Please enter a Tax Rate name to continue."); }

bool TaxRateEdit::complete() {
    return txtPercentage->commit(ui_.ctx.prompts);
}

core::Id TaxRateEdit::save(std::optional<core::Id> row) {
    if (!row) return store::addTaxRate(ui_.ctx.db(), txtName->text(), txtPercentage->value());
    store::updateTaxRate(ui_.ctx.db(), *row, txtName->text(), txtPercentage->value());
    return *row;
}

}  // namespace charges
