#pragma once
// The chargeable items kept with the list-and-edit pair: "Chargeable Items" and "Chargeable Item
// Details".

#include "charges/amount_box.h"
#include "widgets/list_dialog.h"

#include <QCheckBox>

namespace charges {

widgets::ListDescription itemsList();

class ItemEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    ItemEdit(widgets::Ui& ui, QWidget* parent);
    AmountBox* txtSalePrice;
    widgets::ComboBox* cboTaxRate;
    QCheckBox* chkIsDefault;

protected:
    bool load(core::Id id) override;
    void defaults() override;
    QString missingName() const override;
    void save(core::Id id) override;
};

}  // namespace charges
