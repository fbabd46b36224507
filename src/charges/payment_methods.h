#pragma once
// The payment methods kept with the list-and-edit pair: "Configure Payment Methods" and "Payment
// Method Details".

#include "widgets/list_dialog.h"

namespace charges {

widgets::ListDescription paymentMethodsList();

class PaymentMethodEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    PaymentMethodEdit(widgets::Ui& ui, QWidget* parent);

protected:
    bool load(core::Id id) override;
    void defaults() override {}
    QString missingName() const override;
    void save(core::Id id) override;
};

}  // namespace charges
