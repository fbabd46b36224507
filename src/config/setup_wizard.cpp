#include "config/setup_wizard.h"

#include "core/settings.h"
#include "errors/guard.h"
#include "platform/database.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "widgets/layout.h"
#include "widgets/text_columns.h"

namespace config {

using namespace widgets;
using errors::on;
namespace setting = core::setting;

namespace {

QLineEdit* nameBox(const QString& name) {
    auto* box = textBox(name);
    box->setMinimumWidth(200);
    return box;
}

QLabel* labelFor(const QString& text, QWidget* box) {
    auto* label = new QLabel(text);
    label->setBuddy(box);
    return label;
}

QWidget* panel(const QString& name, QLayout* content) {
    auto* p = new QWidget;
    p->setObjectName(name);
    p->setLayout(tight(content));
    return p;
}

}  // namespace

// ---- Regional page

RegionalPage::RegionalPage(Ui& ui, SetUpRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizConfig_Screen, record.WizConfig_Cancel}, QStringLiteral("frmWizConfig_Regional"),
                 tr("Enter your regional information"), parent),
      record_(record) {
    cmdPostcode = new ComboBox(QStringLiteral("cmdPostcode"));
    cmdPostcode->addEntry(tr("Post Code"));
    cmdPostcode->addEntry(tr("Zip Code"));
    cmdPostcode->setMinimumWidth(160);
    txtSalesTaxName = nameBox(QStringLiteral("txtSalesTaxName"));
    chkEnableTax2 = new QCheckBox(tr("Enable Secondary Tax"));
    chkEnableTax2->setObjectName(QStringLiteral("chkEnableTax2"));
    txtSalesTaxName2 = nameBox(QStringLiteral("txtSalesTaxName2"));
    picTax2 = panel(QStringLiteral("picTax2"),
                    column({labelFor(tr("2nd Sales Tax Name (i.e. PST etc):"), txtSalesTaxName2), txtSalesTaxName2}));
    build(tr("Enter your regional information."),
          column({labelFor(tr("Post Code / Zip Code:"), cmdPostcode), tight(row({cmdPostcode, Stretch{}})), Space{6},
                  labelFor(tr("Sales Tax name (i.e. VAT, GST etc):"), txtSalesTaxName), txtSalesTaxName, Space{6},
                  chkEnableTax2, picTax2}));
    // The panel keeps its room while hidden, so the page does not jump.
    auto policy = picTax2->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    picTax2->setSizePolicy(policy);
    on(chkEnableTax2, &QCheckBox::toggled, this, [this](bool ticked) { picTax2->setVisible(ticked); });
}

void RegionalPage::load() {
    const errors::Trap trap{"frmWizConfig_Regional", {}, "Form_Load"};
    cmdPostcode->setCurrentIndex(-1);
    SelectCombo(*cmdPostcode, record_.WizConfig_PostCode);
    txtSalesTaxName->setText(record_.WizConfig_SalesTaxName);
    txtSalesTaxName2->setText(record_.WizConfig_SalesTaxName2);
    chkEnableTax2->setChecked(record_.WizConfig_EnableTax2);
    picTax2->setVisible(record_.WizConfig_EnableTax2);
    cmdPostcode->setFocus();
}

bool RegionalPage::store() {
    record_.WizConfig_PostCode = cmdPostcode->currentText();
    record_.WizConfig_SalesTaxName = txtSalesTaxName->text();
    record_.WizConfig_SalesTaxName2 = txtSalesTaxName2->text();
    record_.WizConfig_EnableTax2 = chkEnableTax2->isChecked();
    return true;
}

// ---- Charges page

ChargesPage::ChargesPage(Ui& ui, SetUpRecord& record, QWidget* parent)
    : WizardPage(ui, {record.WizConfig_Screen, record.WizConfig_Cancel}, QStringLiteral("frmWizConfig_Charges"),
                 tr("Enter your tax rates"), parent),
      record_(record) {
    const auto& regional = ui.ctx.regional;
    txtSalesTax = new PercentBox(QStringLiteral("txtSalesTax"), regional);
    txtSalesTax2 = new PercentBox(QStringLiteral("txtSalesTax2"), regional);
    for (auto* box : {txtSalesTax, txtSalesTax2}) {
        box->setNoValueMessage(tr("An incorrect amount has been entered. Please enter an amount to continue."));
        box->setFixedWidth(110);
    }
    const auto percent = [](QWidget* box) { return tight(row({box, plainLabel(QStringLiteral("%")), Stretch{}})); };
    picTax2 = panel(QStringLiteral("picTax2"),
                    column({labelFor(tr("2nd Sales Tax Percentage:"), txtSalesTax2), percent(txtSalesTax2)}));
    build(tr("Enter your tax information."),
          column({labelFor(tr("Sales Tax Percentage:"), txtSalesTax), percent(txtSalesTax), Space{6}, picTax2}));
}

void ChargesPage::load() {
    const errors::Trap trap{"frmWizConfig_Charges", {}, "Form_Load"};
    txtSalesTax->setValue(record_.WizConfig_SalesTaxPercentage);
    txtSalesTax2->setValue(record_.WizConfig_SalesTaxPercentage2);
    picTax2->setVisible(record_.WizConfig_EnableTax2);
    txtSalesTax->setFocus();
    txtSalesTax->selectAll();
}

bool ChargesPage::store() {
    // Both are read, the second also while it is switched off; any percentage the boxes hold passes.
    if (!TypedBox::commitAll({txtSalesTax, txtSalesTax2}, ui_.ctx.prompts)) return false;
    record_.WizConfig_SalesTaxPercentage = txtSalesTax->value();
    record_.WizConfig_SalesTaxPercentage2 = txtSalesTax2->value();
    return true;
}

// ---- Driver

void fillSetUpRecord(core::Context& ctx, SetUpRecord& r) {
    const errors::Trap trap{"frmMain", {}, "mnuConfigureWizard_Click"};
    auto& settings = ctx.settings;
    auto& db = ctx.db();
    r.WizConfig_PostCode = settings.get(setting::PostCode);
    // The taxes are those of the invoices, tax rates 2 and 3; the settings stand in for a missing row.
    const auto first = store::taxRate(db, 2);
    const auto second = store::taxRate(db, 3);
    r.WizConfig_SalesTaxName = first ? first->name : settings.get(setting::SalesTaxName);
    r.WizConfig_CostPerNight = settings.get(setting::CostPerNight, ctx.regional);
    r.WizConfig_SalesTaxPercentage = first ? first->percentage : settings.get(setting::SalesTaxPercentage);
    r.WizConfig_SalesTaxPercentage2 = second ? second->percentage : settings.get(setting::SalesTaxPercentage2);
    r.WizConfig_SalesTaxName2 = second ? second->name : settings.get(setting::SalesTaxName2AtSetUpStart);
    r.WizConfig_EnableTax2 = settings.get(setting::EnabledSalesTax2);
    const auto words = core::commodityWords(settings);
    r.WizConfig_CommoditySingular = words.singular;
    r.WizConfig_CommodityPlural = words.plural;
}

void saveSetUpRecord(core::Context& ctx, const SetUpRecord& r) {
    const errors::Trap trap{"frmMain", {}, "mnuConfigureWizard_Click"};
    {
        platform::Transaction change{ctx.db()};
        store::updateTaxRate(ctx.db(), 2, r.WizConfig_SalesTaxName, r.WizConfig_SalesTaxPercentage);
        store::updateTaxRate(ctx.db(), 3, r.WizConfig_SalesTaxName2, r.WizConfig_SalesTaxPercentage2);
        change.commit();
    }
    auto& settings = ctx.settings;
    settings.batch([&] {
        settings.set(setting::SalesTaxPercentage2, r.WizConfig_SalesTaxPercentage2);
        settings.set(setting::SalesTaxName2, r.WizConfig_SalesTaxName2);
        settings.set(setting::EnabledSalesTax2, r.WizConfig_EnableTax2);
        settings.set(setting::PostCode, r.WizConfig_PostCode);
        settings.set(setting::CurrencySymbol, r.WizConfig_CurrencySymbol);
        settings.set(setting::SalesTaxName, r.WizConfig_SalesTaxName);
        settings.set(setting::SalesTaxPercentage, r.WizConfig_SalesTaxPercentage);
        settings.set(setting::CostPerNight, r.WizConfig_CostPerNight);
        settings.set(setting::CommoditySingular, r.WizConfig_CommoditySingular);
        settings.set(setting::CommodityPlural, r.WizConfig_CommodityPlural);
    });
}

std::vector<store::TaxRate> enteredTaxes(const SetUpRecord& r) {
    return {{2, r.WizConfig_SalesTaxName, r.WizConfig_SalesTaxPercentage},
            {3, r.WizConfig_SalesTaxName2, r.WizConfig_SalesTaxPercentage2}};
}

bool mnuConfigureWizard_Click(Ui& ui, SetUpRecord& r,
                              const std::function<void(const std::vector<store::TaxRate>& taxes)>& addTour,
                              QWidget* parent) {
    const errors::Trap trap{"frmMain"};
    auto& ctx = ui.ctx;
    r.WizConfig_Cancel = false;
    r.WizConfig_Screen = ctx.state.WizConfig_ShowWelcome ? 1 : 2;
    fillSetUpRecord(ctx, r);
    const WizardFlow flow{r.WizConfig_Screen, r.WizConfig_Cancel};
    const bool finished = runWizard(ui, flow, 6, [&](qint64 screen) -> std::unique_ptr<WizardPage> {
        switch (screen) {
            case 1:
                return std::make_unique<WelcomePage>(
                    ui, flow, ctx.state.WizConfig_ShowWelcome, QStringLiteral("frmWizConfig_Welcome"),
                    QObject::tr("Configuration Wizard"), QObject::tr("Welcome to the Configuration Wizard"),
                    QObject::tr("Using this wizard you can configure your reservation information.") +
                        QStringLiteral("\n\n") + QObject::tr("To continue, click Next."),
                    parent);
            case 2: return std::make_unique<RegionalPage>(ui, r, parent);
            case 3: return std::make_unique<ChargesPage>(ui, r, parent);
            case 4: {
                // Asked again after every tour added; only No moves on.
                const QString question = store::tourCount(ctx.db()) == 0
                                             ? QObject::tr("Would you like to add a tour now?")
                                             : QObject::tr("Would you like to add another tour?");
                if (ctx.prompts.yes(question)) {
                    if (addTour) addTour(enteredTaxes(r));
                } else {
                    r.WizConfig_Screen = 5;
                }
                return nullptr;
            }
            case 5: return std::make_unique<CompletePage>(ui, flow, QStringLiteral("frmWizConfig_Complete"), parent);
            default: return nullptr;
        }
    });
    if (!finished) return false;
    saveSetUpRecord(ctx, r);
    return true;
}

}  // namespace config
