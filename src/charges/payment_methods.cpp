#include "charges/payment_methods.h"

#include "errors/trap.h"
#include "store/payment_methods.h"

namespace charges {

widgets::ListDescription paymentMethodsList() {
    widgets::ListDescription d;
    d.objectName = QStringLiteral("frmPaymentMethod");
    d.caption = QObject::tr("Configure Payment Methods");
    d.heading = QObject::tr("Payment Methods:");
    d.instructions =
        QObject::tr("Instructions - configure the available Payment Methods for bookings. Press Close to finish.");
    d.editWithoutSelection = QObject::tr(
        "No Payment Method has been selected to edit. Please select a Payment Method and try again.");
    d.removeWithoutSelection = QObject::tr("Please select a Payment Method to remove.");
    d.question = QObject::tr("Are you sure you want to delete this Payment Method?");
    d.list = [](core::Context& ctx, core::Id) {
        std::vector<widgets::ListEntry> entries;
        for (const auto& m : store::paymentMethods(ctx.db())) entries.push_back({m.id, m.method});
        return entries;
    };
    // A booking keeps its method as text: no row here is in use.
    d.remove = [](core::Context& ctx, core::Id id) { store::deletePaymentMethod(ctx.db(), id); };
    d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id> row,
                  core::Id) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<PaymentMethodEdit>(ui, row, parent);
    };
    return d;
}

PaymentMethodEdit::PaymentMethodEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmAddPaymentMethod"), tr("Payment Method Details"), row, parent) {
    build(tr("Instructions - enter the Payment Method name and then click OK."), {});
}

bool PaymentMethodEdit::load(core::Id id) {
    const auto found = store::paymentMethod(ui_.ctx.db(), id);
    if (!found) return false;
    txtName->setText(found->method);
    return true;
}

QString PaymentMethodEdit::missingName() const { return tr("Please enter a Payment Method name to continue."); }

core::Id PaymentMethodEdit::save(std::optional<core::Id> row) {
    if (!row) return store::addPaymentMethod(ui_.ctx.db(), txtName->text());
    store::updatePaymentMethod(ui_.ctx.db(), *row, txtName->text());
    return *row;
}

}  // namespace charges
