#pragma once
// The set-up wizard: a welcome page, the regional words and tax names, the tax percentages, the
// first tours (a question that hands over to the add-tour wizard) and a closing page. Finishing
// saves the settings and the two tax rates; cancelling saves nothing, though tours added on the
// way stay.

#include "config/setup_record.h"
#include "store/tax_rates.h"
#include "widgets/selection.h"
#include "widgets/typed_boxes.h"
#include "widgets/wizard.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace config {

class RegionalPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    RegionalPage(widgets::Ui& ui, SetUpRecord& record, QWidget* parent = nullptr);
    void load() override;
    widgets::ComboBox* cmdPostcode;
    QLineEdit* txtSalesTaxName;
    QCheckBox* chkEnableTax2;
    QWidget* picTax2;
    QLineEdit* txtSalesTaxName2;

protected:
    bool store() override;

private:
    SetUpRecord& record_;
};

class ChargesPage final : public widgets::WizardPage {
    Q_OBJECT
public:
    ChargesPage(widgets::Ui& ui, SetUpRecord& record, QWidget* parent = nullptr);
    void load() override;
    widgets::PercentBox* txtSalesTax;
    QWidget* picTax2;
    widgets::PercentBox* txtSalesTax2;

protected:
    bool store() override;

private:
    SetUpRecord& record_;
};

// The record as the current settings and tax rates give it; the page number, cancel flag and
// unit list are left as they are.
void fillSetUpRecord(core::Context& ctx, SetUpRecord& record);
// Writes the record's ten settings and the names and percentages of tax rates 2 and 3.
void saveSetUpRecord(core::Context& ctx, const SetUpRecord& record);

// The two sales taxes as the pages hold them, tax rates 2 and 3, before they are saved.
std::vector<store::TaxRate> enteredTaxes(const SetUpRecord& record);
// Runs the wizard. `addTour` runs the add-tour wizard at the tours step, offering it the taxes just
// entered. True when it finished and was saved, so that the main window follows; false after a
// cancel.
bool mnuConfigureWizard_Click(widgets::Ui& ui, SetUpRecord& record,
                              const std::function<void(const std::vector<store::TaxRate>& taxes)>& addTour,
                              QWidget* parent);

}  // namespace config
