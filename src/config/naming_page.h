#pragma once
// A page of the set-up wizard's family on which the words for what is booked are chosen: the
// plural of a ready-made naming, or a singular and plural of the user's own. No driver shows it.

#include "config/setup_record.h"
#include "widgets/selection.h"
#include "widgets/wizard.h"

#include <QLineEdit>

namespace config {

class NamingPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    NamingPage(widgets::Ui& ui, SetUpRecord& record, QWidget* parent = nullptr);
    void load() override;

    widgets::ComboBox* cboList;
    QLabel* lblSingular;
    QLineEdit* txtSingular;
    QLabel* lblPlural;
    QLineEdit* txtPlural;

    void cboList_Click();

protected:
    bool store() override;

private:
    SetUpRecord& record_;
};

}  // namespace config
