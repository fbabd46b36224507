#pragma once
// The tax rates kept with the list-and-edit pair: "Advanced Tax Rates" and "Tax Rate Details".

#include "widgets/list_dialog.h"
#include "widgets/typed_boxes.h"

namespace charges {

widgets::ListDescription taxRatesList();

// The settings keep copies of the names and percentages of tax rates 2 and 3, the first and the
// second sales tax, for what shows them. Makes the copies what the rates are, in one write of the
// settings file; a missing rate leaves its copies as they are. Run at every start, so that a
// save that stopped between the database and the settings file cannot leave them apart.
void copyTaxRatesToSettings(core::Context& ctx);

class TaxRateEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    TaxRateEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent = nullptr);
    widgets::PercentBox* txtPercentage;

protected:
    bool load(core::Id id) override;
    void defaults() override;
    QString missingName() const override;
    bool complete() override;
    core::Id save(std::optional<core::Id> row) override;
};

}  // namespace charges
