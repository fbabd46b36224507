#pragma once
// The commission accounts kept with the list-and-edit pair: "Commission Accounts" and "Commission
// Account Details".

#include "widgets/list_dialog.h"

namespace charges {

widgets::ListDescription accountsList();

class AccountEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    AccountEdit(widgets::Ui& ui, QWidget* parent);
    QLineEdit* txtNotes;

protected:
    bool load(core::Id id) override;
    void defaults() override {}
    QString missingName() const override;
    void save(core::Id id) override;
};

}  // namespace charges
