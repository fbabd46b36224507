#pragma once
// The payments made to commission accounts, kept with the list-and-edit pair: "Commission
// Payments", a grid of the payments of all accounts or of one, and "Payment Details".

#include "charges/amount_box.h"
#include "widgets/date_picker.h"
#include "widgets/list_dialog.h"

#include <QTime>

namespace charges {

widgets::ListDescription commissionPaymentsList();

class CommissionPaymentEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    CommissionPaymentEdit(widgets::Ui& ui, QWidget* parent);
    widgets::ComboBox* cboAccount;
    AmountBox* txtAmount;
    widgets::DatePicker* dtSubmittedDate;
    QLineEdit* txtNotes;

    // Proposes what the chosen account is still due.
    void cboAccount_Click();

protected:
    bool load(core::Id id) override;
    void defaults() override;
    bool complete() override;
    void save(core::Id id) override;

private:
    void fillAccounts();
    // The picker shows the day; the time of day of the payment is kept here.
    QTime time_;
};

}  // namespace charges
