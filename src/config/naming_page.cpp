#include "config/naming_page.h"

#include "errors/guard.h"
#include "store/commodity.h"
#include "widgets/layout.h"
#include "widgets/text_columns.h"

namespace config {

using namespace widgets;
using errors::on;

namespace {
constexpr qint64 kCustom = -1;
}  // namespace

NamingPage::NamingPage(Ui& ui, SetUpRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizConfig_Screen, record.WizConfig_Cancel}, QStringLiteral("frmWizConfig_Commodity"),
                 tr("Choose your naming convention"), parent),
      record_(record) {
    cboList = new ComboBox(QStringLiteral("cboList"));
    auto* reserve = plainLabel(tr("I'd like to reserve..."), QStringLiteral("lblReserve"));
    reserve->setBuddy(cboList);
    txtSingular = textBox(QStringLiteral("txtSingular"));
    txtPlural = textBox(QStringLiteral("txtPlural"));
    lblSingular = plainLabel(tr("Custom Singular Name (i.e. Room):"), QStringLiteral("lblSingular"));
    lblSingular->setBuddy(txtSingular);
    lblPlural = plainLabel(tr("Custom Plural Name (i.e. Rooms):"), QStringLiteral("lblPlural"));
    lblPlural->setBuddy(txtPlural);
    build(tr("What would you like to take reservations for?"),
          column({reserve, cboList, Space{8}, lblSingular, txtSingular, lblPlural, txtPlural}));
    for (QWidget* w : {static_cast<QWidget*>(lblSingular), static_cast<QWidget*>(txtSingular),
                       static_cast<QWidget*>(lblPlural), static_cast<QWidget*>(txtPlural)})
        w->hide();
    on(cboList, &ComboBox::clicked, this, &NamingPage::cboList_Click);
}

void NamingPage::load() {
    const errors::Trap trap{"frmWizConfig_Commodity", {}, "Form_Load"};
    cboList->clear();
    for (const auto& naming : store::commodities(ui_.ctx.db())) cboList->addEntry(naming.plural, naming.id);
    cboList->addEntry(tr("Custom..."), kCustom);
    cboList->setCurrentIndex(-1);
    SelectCombo(*cboList, record_.WizConfig_CommodityPlural);
    if (cboList->currentIndex() < 0) {
        txtSingular->setText(record_.WizConfig_CommoditySingular);
        txtPlural->setText(record_.WizConfig_CommodityPlural);
    }
    cboList->setFocus();
}

void NamingPage::cboList_Click() {
    const errors::Trap trap{"frmWizConfig_Commodity", {}, "cboList_Click"};
    if (cboList->count() == 0) return;
    const bool custom = cboList->currentIndex() >= 0 && cboList->selectedData() == kCustom;
    for (QWidget* w : {static_cast<QWidget*>(lblSingular), static_cast<QWidget*>(txtSingular),
                       static_cast<QWidget*>(lblPlural), static_cast<QWidget*>(txtPlural)})
        w->setVisible(custom);
}

bool NamingPage::store() {
    auto& prompts = ui_.ctx.prompts;
    // With nothing chosen the words stay as they were.
    if (cboList->currentIndex() < 0) return true;
    if (cboList->selectedData() == kCustom) {
        if (txtPlural->text().isEmpty()) {
            prompts.tell(tr("No custom plural name has been entered. Please enter a plural name to continue."),
                         core::Icon::Critical);
            txtPlural->setFocus();
            return false;
        }
        if (txtSingular->text().isEmpty()) {
            prompts.tell(tr("No custom singular name has been entered. Please enter a singular name to continue."),
                         core::Icon::Critical);
            txtSingular->setFocus();
            return false;
        }
        record_.WizConfig_CommoditySingular = txtSingular->text();
        record_.WizConfig_CommodityPlural = txtPlural->text();
        return true;
    }
    const QString plural = cboList->currentText();
    record_.WizConfig_CommodityPlural = plural;
    // A naming with no singular of its own is called by its plural.
    record_.WizConfig_CommoditySingular = store::commoditySingular(ui_.ctx.db(), plural).value_or(plural);
    return true;
}

}  // namespace config
