#pragma once
// The tax rates kept with the list-and-edit pair: "Advanced Tax Rates" and "Tax Rate Details".

#include "widgets/list_dialog.h"
#include "widgets/typed_boxes.h"

namespace charges {

widgets::ListDescription taxRatesList();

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
