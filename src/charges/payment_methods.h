#pragma once
// The payment methods kept with the list-and-edit pair: "Configure Payment Methods" and "Payment
// Method Details".

#include "widgets/list_dialog.h"

namespace charges {

widgets::ListDescription paymentMethodsList();

class PaymentMethodEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    PaymentMethodEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent = nullptr);

protected:
    bool load(core::Id id) override;
    void defaults() override {}
    QString missingName() const override;
    core::Id save(std::optional<core::Id> row) override;
};

}  // namespace charges
