#include "config/custom_field.h"

#include "core/settings_table.h"
#include "errors/trap.h"
#include "store/booking_udf.h"
#include "widgets/layout.h"
#include "widgets/stored_text.h"
#include "widgets/text_columns.h"

#include <algorithm>

namespace config {

CustomFieldSettings::CustomFieldSettings(core::Settings& settings, QWidget* parent)
    : ListFields(parent), settings_(settings) {
    setObjectName(QStringLiteral("fraCustomField"));
    chkEnableCustomField = new QCheckBox(tr("Enable Custom Field"));
    chkEnableCustomField->setObjectName(QStringLiteral("chkEnableCustomField"));
    // The title is stored as typed, an empty one too; it is as long as a text column may be.
    txtCustomFieldTitle = widgets::textBox(QStringLiteral("txtCustomFieldTitle"));
    auto* fields = widgets::form({{tr("Custom Field Title:"), txtCustomFieldTitle}});
    setLayout(widgets::tight(widgets::column({chkEnableCustomField, fields})));

    chkEnableCustomField->setChecked(settings_.get(core::setting::EnableCustomField));
    widgets::showStored(txtCustomFieldTitle, settings_.get(core::setting::CustomFieldTitle));
}

void CustomFieldSettings::closed() {
    settings_.batch([this] {
        settings_.set(core::setting::EnableCustomField, chkEnableCustomField->isChecked());
        settings_.set(core::setting::CustomFieldTitle, widgets::storedText(txtCustomFieldTitle));
    });
}

widgets::ListDescription customFieldList() {
    widgets::ListDescription d;
    d.objectName = QStringLiteral("frmBookingUDF");
    d.caption = QObject::tr("Custom Field");
    d.heading = QObject::tr("Custom Field Choices:");
    d.instructions = QObject::tr(
        "Instructions - configure a custom field for bookings. Enter the options you would like to choose from.");
    d.editWithoutSelection =
        QObject::tr("No Custom Field has been selected to edit. Please select a Custom Field and try again.");
    d.removeWithoutSelection = QObject::tr("Please select a Custom Field to remove.");
    d.question = QObject::tr("Are you sure you want to delete this Custom Field?");
    d.fields = [](widgets::Ui& ui) -> widgets::ListFields* { return new CustomFieldSettings(ui.ctx.settings); };
    d.list = [](core::Context& ctx, core::Id) {
        auto choices = store::listedBookingUdfChoices(ctx.db());
        // By name in the user's language, not in the order of the characters' codes.
        const QCollator& collator = ctx.regional.collator();
        std::stable_sort(choices.begin(), choices.end(), [&collator](const auto& a, const auto& b) {
            return collator.compare(a.name, b.name) < 0;
        });
        // The default choice is always first, whatever its name.
        std::vector<widgets::ListEntry> entries{{store::kDefaultBookingUdf, QObject::tr("Not Selected")}};
        for (const auto& choice : choices) entries.push_back({choice.id, choice.name});
        return entries;
    };
    d.refusal = [](core::Context& ctx, core::Id id) -> std::optional<QString> {
        if (id == store::kDefaultBookingUdf)
            return QObject::tr("This is the default option and so cannot be removed. You can however rename it, by "
                               "pressing the Edit button.");
        if (store::bookingUdfUse(ctx.db(), id) != 0)
            return QObject::tr("This Custom Field is in use by one or more bookings and so cannot be deleted. To "
                               "delete this Custom Field first remove the bookings and then try again.");
        return std::nullopt;
    };
    d.remove = [](core::Context& ctx, core::Id id) { store::deleteBookingUdf(ctx.db(), id); };
    d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id> row,
                  core::Id) -> std::unique_ptr<widgets::EditDialog> {
        return std::make_unique<CustomFieldChoiceEdit>(ui, row, parent);
    };
    return d;
}

CustomFieldChoiceEdit::CustomFieldChoiceEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent)
    : EditDialog(ui, QStringLiteral("frmAddBookingUDF"), tr("Choice Details"), row, parent) {
    build(tr("Instructions - enter the custom field choice name and then click OK."), {});
}

bool CustomFieldChoiceEdit::load(core::Id id) {
    const auto name = store::bookingUdfName(ui_.ctx.db(), id);
    if (!name) return false;
    txtName->setText(*name);
    return true;
}

void CustomFieldChoiceEdit::defaults() {}

QString CustomFieldChoiceEdit::missingName() const { return tr("Please enter a custom field choice name to continue."); }

core::Id CustomFieldChoiceEdit::save(std::optional<core::Id> row) {
    if (!row) return store::addBookingUdf(ui_.ctx.db(), txtName->text());
    store::renameBookingUdf(ui_.ctx.db(), *row, txtName->text());
    return *row;
}

void showCustomFieldDialog(widgets::Ui& ui, QWidget* parent) {
    const errors::Trap trap{"frmBookingUDF"};
    widgets::ListDialog dialog(ui, customFieldList(), parent);
    ui.modal.exec(dialog);
}

}  // namespace config
