#pragma once
// The commission accounts kept with the list-and-edit pair: "Commission Accounts" and "Commission
// Account Details".

#include "widgets/list_dialog.h"

namespace charges {

widgets::ListDescription accountsList();

class AccountEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    AccountEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent = nullptr);
    QLineEdit* txtNotes;

protected:
    bool load(core::Id id) override;
    void defaults() override {}
    QString missingName() const override;
    core::Id save(std::optional<core::Id> row) override;
};

}  // namespace charges
