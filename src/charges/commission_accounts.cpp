#include "charges/commission_accounts.h"

#include "errors/trap.h"
#include "store/commissions.h"

namespace charges {

widgets::ListDescription accountsList() {
    widgets::ListDescription d;
    d.objectName = QStringLiteral("frmAccount");
    d.caption = QObject::tr("Commission Accounts");
    d.heading = QObject::tr("Accounts:");
    d.instructions = QObject::tr("Instructions - configure the available Commission Accounts. When a booking is made "
                                 "a percentage can be saved to a Commission Account.");
    d.editWithoutSelection = QObject::tr(
        "No Commission Account has been selected to edit. Please select a Commission Account and try again.");
    d.removeWithoutSelection = QObject::tr("Please select a Commission Account to remove.");
    d.question = QObject::tr("Are you sure you want to delete this Commission Account?");
    d.list = [](core::Context& ctx, core::Id) {
        std::vector<widgets::ListEntry> entries;
        for (const auto& a : store::listedAccounts(ctx.db())) entries.push_back({a.id, a.name});
        return entries;
    };
    d.refusal = [](core::Context& ctx, core::Id id) -> std::optional<QString> {
        const QString plural = core::commodityWords(ctx.settings).plural;
        const auto use = store::accountUse(ctx.db(), id);
        if (use.payments > 0)
            return QObject::tr("This Commission Account has payments made to it and so cannot be deleted. To delete "
                               "this Commission Account first remove the items and then try again.");
        // An account that a tour, a departure or a booking names would leave their commission
        // without its account.
        if (use.rooms > 0 || use.tours > 0)
            return QObject::tr("This Commission Account is in use by one or more ") + plural +
                   QObject::tr(" and so cannot be deleted. To delete this Commission Account first remove the ") +
                   plural + QObject::tr(" and then try again.");
        if (use.bookings > 0)
            return QObject::tr("This Commission Account is in use by one or more Bookings and so cannot be deleted. "
                               "To delete this Commission Account first remove the Bookings and then try again.");
        return std::nullopt;
    };
    d.remove = [](core::Context& ctx, core::Id id) { store::deleteAccount(ctx.db(), id); };
    d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id> row,
                  core::Id) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<AccountEdit>(ui, row, parent);
    };
    return d;
}

AccountEdit::AccountEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmAddAccount"), tr("Commission Account Details"), row, parent) {
    txtNotes = new QLineEdit;
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    build(tr("Instructions - enter the Account name, any notes and then click OK."), {{tr("Notes:"), txtNotes}});
}

bool AccountEdit::load(core::Id id) {
    const auto found = store::account(ui_.ctx.db(), id);
    if (!found) return false;
    txtName->setText(found->name);
    txtNotes->setText(found->notes);
    return true;
}

QString AccountEdit::missingName() const { return tr("Please enter a Commission Account name to continue."); }

core::Id AccountEdit::save(std::optional<core::Id> row) {
    if (!row) return store::addAccount(ui_.ctx.db(), txtName->text(), txtNotes->text());
    store::updateAccount(ui_.ctx.db(), *row, txtName->text(), txtNotes->text());
    return *row;
}

}  // namespace charges
