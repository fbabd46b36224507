#pragma once
// The payments made to commission accounts, kept with the list-and-edit pair: "Commission
// Payments", a grid of the payments of all accounts or of one, and "Payment Details".

#include "widgets/date_picker.h"
#include "widgets/list_dialog.h"

#include <QTime>

namespace charges {

widgets::ListDescription commissionPaymentsList();

class CommissionPaymentEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    // `chosen` is the account to propose for a new payment (-1 for the first one).
    CommissionPaymentEdit(widgets::Ui& ui, std::optional<core::Id> row, core::Id chosen, QWidget* parent = nullptr);
    widgets::ComboBox* cboAccount;
    widgets::MoneyBox* txtAmount;
    widgets::DatePicker* dtSubmittedDate;
    QLineEdit* txtNotes;

    // Proposes what the chosen account is still due.
    void cboAccount_Click();

protected:
    bool load(core::Id id) override;
    void defaults() override;
    bool complete() override;
    core::Id save(std::optional<core::Id> row) override;

private:
    void fillAccounts();
    core::Id chosen_;
    // The picker shows the day; the time of day of the payment is kept here.
    QTime time_;
};

}  // namespace charges
