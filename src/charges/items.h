#pragma once
// The chargeable items kept with the list-and-edit pair: "Chargeable Items" and "Chargeable Item
// Details".

#include "widgets/list_dialog.h"
#include "widgets/typed_boxes.h"

#include <QCheckBox>

namespace charges {

widgets::ListDescription itemsList();

class ItemEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    ItemEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent = nullptr);
    widgets::MoneyBox* txtSalePrice;
    widgets::ComboBox* cboTaxRate;
    QCheckBox* chkIsDefault;

protected:
    bool load(core::Id id) override;
    void defaults() override;
    QString missingName() const override;
    bool complete() override;
    core::Id save(std::optional<core::Id> row) override;
};

}  // namespace charges
