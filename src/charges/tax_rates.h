#pragma once
// The tax rates kept with the list-and-edit pair: "Advanced Tax Rates" and "Tax Rate Details".

#include "widgets/list_dialog.h"

namespace charges {

widgets::ListDescription taxRatesList();

class TaxRateEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    TaxRateEdit(widgets::Ui& ui, QWidget* parent);
    QLineEdit* txtPercentage;

protected:
    bool load(core::Id id) override;
    void defaults() override;
    QString missingName() const override;
    void save(core::Id id) override;
};

}  // namespace charges
