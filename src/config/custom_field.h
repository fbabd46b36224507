#pragma once
// The booking custom field: "Custom Field", which switches the field on, titles it and keeps its
// choices, and "Choice Details", which adds or renames one choice. The booking view's customer
// step shows the field with these settings and choices.

#include "widgets/list_dialog.h"

#include <QCheckBox>
#include <QLineEdit>

namespace config {

// The switch and the title above the list of choices. They are stored when the dialog is left by
// its Close button or Esc, not when its window is closed by the frame.
class CustomFieldSettings final : public widgets::ListFields {
    Q_OBJECT
public:
    explicit CustomFieldSettings(core::Settings& settings, QWidget* parent = nullptr);
    void closed() override;

    QCheckBox* chkEnableCustomField;
    QLineEdit* txtCustomFieldTitle;

private:
    core::Settings& settings_;
};

widgets::ListDescription customFieldList();

class CustomFieldChoiceEdit final : public widgets::EditDialog {
    Q_OBJECT
public:
    CustomFieldChoiceEdit(widgets::Ui& ui, std::optional<core::Id> row, QWidget* parent = nullptr);

protected:
    bool load(core::Id id) override;
    void defaults() override;
    QString missingName() const override;
    core::Id save(std::optional<core::Id> row) override;
};

// Shows the Custom Field dialog modally over `parent`.
void showCustomFieldDialog(widgets::Ui& ui, QWidget* parent);

}  // namespace config
