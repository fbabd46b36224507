#include "charges/commission_payments.h"

#include "errors/guard.h"
#include "errors/trap.h"
#include "store/commissions.h"

namespace charges {

widgets::ListDescription commissionPaymentsList() {
    widgets::ListDescription d;
    d.objectName = QStringLiteral("frmCommissionPayment");
    d.caption = QObject::tr("Commission Payments");
    d.heading = QObject::tr("Payments:");
    d.instructions = QObject::tr("Instructions - record the payments made to Commission Accounts. Click Add to record "
                                 "an entry, Edit to change an existing entry or Remove to delete it. ");
    d.editWithoutSelection = QObject::tr("No Payment has been selected to edit. Please select a Payment and try again.");
    d.removeWithoutSelection = QObject::tr("Please select a Payment to remove.");
    d.question = QObject::tr("Are you sure you want to delete this Payment?");
    d.gridName = QStringLiteral("gPayments");
    d.columns = {{QObject::tr("Account Name"), 600, Qt::AlignLeft | Qt::AlignVCenter},
                 {QObject::tr("Payment"), 1600, Qt::AlignRight | Qt::AlignVCenter},
                 {QObject::tr("Date"), 2000, Qt::AlignRight | Qt::AlignVCenter}};
    d.fitColumn = 0;
    d.filter = widgets::ListDescription::Filter{
        QStringLiteral("cboAccount"), QObject::tr("Accounts:"), [](core::Context& ctx) {
            std::vector<widgets::ListEntry> entries{{-1, QObject::tr("All Payments")}};
            for (const auto& a : store::listedAccounts(ctx.db())) entries.push_back({a.id, a.name});
            return entries;
        }};
    d.keepEditedSelected = true;
    d.list = [](core::Context& ctx, core::Id account) {
        std::vector<widgets::ListEntry> entries;
        for (const auto& p : store::commissionPayments(ctx.db(), account)) {
            entries.push_back({p.id, p.accountName,
                               {{p.accountName, Qt::AlignLeft | Qt::AlignVCenter},
                                {ctx.regional.money(p.amount), Qt::AlignRight | Qt::AlignVCenter},
                                {ctx.regional.shortDate(p.submitted), Qt::AlignRight | Qt::AlignVCenter}}});
        }
        return entries;
    };
    d.addRefusal = [](core::Context& ctx) -> std::optional<QString> {
        if (store::listedAccounts(ctx.db()).empty())
            return QObject::tr("No Commission Accounts exist to add a payment to. Please create a Commission Account "
                               "(close this dialog and select Commission/View Accounts) and try again.");
        return std::nullopt;
    };
    d.remove = [](core::Context& ctx, core::Id id) { store::deleteCommissionPayment(ctx.db(), id); };
    d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id> row,
                  core::Id chosen) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<CommissionPaymentEdit>(ui, row, chosen, parent);
    };
    return d;
}

CommissionPaymentEdit::CommissionPaymentEdit(widgets::Ui& ui, std::optional<core::Id> row, core::Id chosen,
                                             QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmAddCommissionPayment"), tr("Payment Details"), row, parent, false),
      chosen_(chosen) {
    cboAccount = new widgets::ComboBox(QStringLiteral("cboAccount"));
    txtAmount = new widgets::MoneyBox(QStringLiteral("txtAmount"), ui.ctx.regional);
    dtSubmittedDate = new widgets::DatePicker(QStringLiteral("dtSubmittedDate"), ui.ctx.regional);
    txtNotes = new QLineEdit;
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    build(tr("Instructions - select the Account to paid to, amount, date of payment, any notes and then click OK."),
          {{tr("Account:"), cboAccount},
           {tr("Amount:"), txtAmount},
           {tr("Date:"), dtSubmittedDate},
           {tr("Notes:"), txtNotes}});
    errors::on(cboAccount, &widgets::ComboBox::clicked, this, &CommissionPaymentEdit::cboAccount_Click);
}

void CommissionPaymentEdit::fillAccounts() {
    const QDateTime now = ui_.ctx.clock.now();
    dtSubmittedDate->setValue(now.date());
    time_ = now.time();
    cboAccount->clear();
    for (const auto& a : store::listedAccounts(ui_.ctx.db())) cboAccount->addEntry(a.name, a.id);
    cboAccount->setCurrentIndex(-1);
    if (cboAccount->count() > 0) cboAccount->select(0);
}

void CommissionPaymentEdit::cboAccount_Click() {
    const errors::Trap trap{"frmAddCommissionPayment"};
    const core::Id account = cboAccount->selectedData(-1);
    if (account == -1) return;
    // What the account is still due, not counting the payment being edited.
    txtAmount->setValue(store::commissionDue(ui_.ctx.db(), account, row_.value_or(-1)));
}

void CommissionPaymentEdit::defaults() {
    fillAccounts();
    widgets::SelectCombo_ItemData(*cboAccount, chosen_);
    cboAccount_Click();
}

bool CommissionPaymentEdit::load(core::Id id) {
    fillAccounts();
    const auto found = store::commissionPayment(ui_.ctx.db(), id);
    if (!found) return false;
    widgets::SelectCombo_ItemData(*cboAccount, found->account);
    txtAmount->setValue(found->amount);
    dtSubmittedDate->setValue(found->submitted.date());
    time_ = found->submitted.time();
    txtNotes->setText(found->notes);
    return true;
}

bool CommissionPaymentEdit::complete() {
    // An empty amount is nothing paid. Without an account OK does nothing.
    if (!widgets::TypedBox::commitAll({txtAmount, dtSubmittedDate}, ui_.ctx.prompts)) return false;
    return cboAccount->currentIndex() >= 0;
}

core::Id CommissionPaymentEdit::save(std::optional<core::Id> row) {
    store::CommissionPayment p{row.value_or(0),
                               cboAccount->selectedData(-1),
                               {},
                               txtAmount->value(),
                               QDateTime(dtSubmittedDate->value(), time_),
                               txtNotes->text()};
    if (!row) return store::addCommissionPayment(ui_.ctx.db(), p);
    store::updateCommissionPayment(ui_.ctx.db(), p);
    return *row;
}

}  // namespace charges
