#include "config/setup_wizard.h"
#include "core/settings.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

using core::Answer;

struct Wizard : test::Fixture {
    platform::Database& db = newDatabase();
    config::SetUpRecord record;
    int toursAdded = 0;
    std::vector<store::TaxRate> offered;  // the taxes handed to the last tour added

    Wizard() { state.WizConfig_ShowWelcome = true; }
    template <class Page = widgets::WizardPage, class Work>
    void page(const char* name, Work work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(dynamic_cast<Page&>(d));
            return d.result();
        });
    }
    void next(const char* name) {
        page(name, [](widgets::WizardPage& p) { p.cmdNext->click(); });
    }
    // The add-tour wizard's work, as the set-up wizard hands over to it.
    void addTour() {
        db.run("INSERT INTO Tour (Name) VALUES (?)", {QStringLiteral("Tour %1").arg(++toursAdded)});
    }
    bool run() {
        const bool saved = config::mnuConfigureWizard_Click(
            ui, record, [this](const std::vector<store::TaxRate>& taxes) { offered = taxes; addTour(); }, nullptr);
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(prompts.done());
        return saved;
    }
    QString stored(const char* key) { return settings.text(QString::fromLatin1(key), QStringLiteral("<none>")); }
};

TEST(SetUpWizard, FinishingSavesTheTenSettingsAndBothTaxRates) {
    Wizard f;
    f.next("frmWizConfig_Welcome");
    f.page<config::RegionalPage>("frmWizConfig_Regional", [](auto& p) {
        EXPECT_EQ(p.cmdPostcode->currentText(), QStringLiteral("Post Code"));
        EXPECT_EQ(p.txtSalesTaxName->text(), QStringLiteral("Sales Tax"));
        EXPECT_EQ(p.txtSalesTaxName2->text(), QStringLiteral("Sales Tax2"));
        EXPECT_TRUE(p.picTax2->isHidden());
        p.cmdPostcode->select(1);
        p.txtSalesTaxName->setText(QStringLiteral("GST"));
        p.chkEnableTax2->setChecked(true);
        EXPECT_FALSE(p.picTax2->isHidden());
        p.txtSalesTaxName2->setText(QStringLiteral("O'Tax"));
        p.cmdNext->click();
    });
    // Words, then an empty second percentage.
    f.prompts.expect(QStringLiteral("An incorrect amount has been entered. Please enter an amount to continue."));
    f.prompts.expect(QStringLiteral("An incorrect amount has been entered. Please enter an amount to continue."));
    f.page<config::ChargesPage>("frmWizConfig_Charges", [&](auto& p) {
        EXPECT_FALSE(p.picTax2->isHidden());
        EXPECT_EQ(p.txtSalesTax->text(), QStringLiteral("10"));
        p.txtSalesTax->setText(QStringLiteral("ten"));
        p.cmdNext->click();
        p.txtSalesTax->setText(QStringLiteral("-2.5"));
        p.txtSalesTax2->setText(QString());
        p.cmdNext->click();
        EXPECT_EQ(f.record.WizConfig_Screen, 3);  // still on the page
        p.txtSalesTax2->setText(QStringLiteral("250"));
        p.cmdNext->click();
    });
    f.prompts.expect(QStringLiteral("Would you like to add a tour now?"), Answer::Yes);
    f.prompts.expect(QStringLiteral("Would you like to add another tour?"), Answer::No);
    f.page("frmWizConfig_Complete", [&](auto& p) { p.cmdBack->click(); });
    // Back from the last page asks about the tours again.
    f.prompts.expect(QStringLiteral("Would you like to add another tour?"), Answer::No);
    f.next("frmWizConfig_Complete");
    ASSERT_TRUE(f.run());

    const std::pair<const char*, const char*> written[] = {
        {"SalesTaxPercentage2", "250"}, {"SalesTaxName2", "O'Tax"}, {"EnabledSalesTax2", "True"},
        {"PostCode", "Zip Code"},       {"CurrencySymbol", ""},     {"SalesTaxName", "GST"},
        {"SalesTaxPercentage", "-2.5"}, {"CostPerNight", "123"},    {"CommoditySingular", "Tour"},
        {"CommodityPlural", "Tours"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(f.stored(key), QString::fromUtf8(value)) << key;
    // The invoices' taxes are the ones entered.
    EXPECT_EQ(store::taxRate(f.db, 2)->name, QStringLiteral("GST"));
    EXPECT_EQ(store::taxRate(f.db, 2)->percentage.micros(), -2'500'000);
    EXPECT_EQ(store::taxRate(f.db, 3)->name, QStringLiteral("O'Tax"));
    EXPECT_EQ(store::taxRate(f.db, 3)->percentage.micros(), 250'000'000);
    EXPECT_EQ(store::tourCount(f.db), 1);
    // The tour was added with the taxes as the pages held them.
    ASSERT_EQ(f.offered.size(), 2u);
    EXPECT_EQ(f.offered[0].id, 2);
    EXPECT_EQ(f.offered[0].name, QStringLiteral("GST"));
    EXPECT_EQ(f.offered[0].percentage.micros(), -2'500'000);
    EXPECT_EQ(f.offered[1].id, 3);
    EXPECT_EQ(f.offered[1].name, QStringLiteral("O'Tax"));
    EXPECT_EQ(f.offered[1].percentage.micros(), 250'000'000);
}

TEST(SetUpWizard, CancelSavesNothingButKeepsTheToursAdded) {
    Wizard f;
    f.next("frmWizConfig_Welcome");
    f.page<config::RegionalPage>("frmWizConfig_Regional", [](auto& p) {
        p.txtSalesTaxName->setText(QStringLiteral("VAT"));
        p.cmdNext->click();
    });
    f.next("frmWizConfig_Charges");
    f.prompts.expect(QStringLiteral("Would you like to add a tour now?"), Answer::Yes);
    f.prompts.expect(QStringLiteral("Would you like to add another tour?"), Answer::Yes);
    f.prompts.expect(QStringLiteral("Would you like to add another tour?"), Answer::No);
    f.page("frmWizConfig_Complete", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
    EXPECT_EQ(store::tourCount(f.db), 2);
    EXPECT_FALSE(f.settings.contains(QStringLiteral("SalesTaxName")));
    EXPECT_FALSE(f.settings.contains(QStringLiteral("CurrencySymbol")));
    EXPECT_EQ(store::taxRate(f.db, 2)->name, QStringLiteral("Sales Tax"));
}

TEST(SetUpWizard, TheWelcomeSwitchedOffStartsAtTheRegionalPageAndBackStillShowsIt) {
    Wizard f;
    f.page<widgets::WelcomePage>("frmWizConfig_Welcome", [](auto& p) {
        EXPECT_TRUE(p.cmdBack->isHidden());
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    f.page("frmWizConfig_Regional", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
    EXPECT_FALSE(f.state.WizConfig_ShowWelcome);

    // The next run starts at the regional page; its Back shows the welcome page.
    f.page("frmWizConfig_Regional", [](auto& p) { p.cmdBack->click(); });
    f.next("frmWizConfig_Welcome");
    f.page("frmWizConfig_Regional", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
}

TEST(SetUpWizard, TheTaxesComeFromTheTaxRatesNotFromTheSettingsCopies) {
    Wizard f;
    f.settings.set(core::setting::SalesTaxName, QStringLiteral("Tax of:"));
    store::updateTaxRate(f.db, 2, QStringLiteral("HST"), core::Percentage::fromMicros(13'000'000));
    f.next("frmWizConfig_Welcome");
    f.page<config::RegionalPage>("frmWizConfig_Regional", [](auto& p) {
        EXPECT_EQ(p.txtSalesTaxName->text(), QStringLiteral("HST"));
        p.cmdNext->click();
    });
    f.page<config::ChargesPage>("frmWizConfig_Charges", [](auto& p) {
        EXPECT_EQ(p.txtSalesTax->text(), QStringLiteral("13"));
        p.cmdCancel->click();
    });
    EXPECT_FALSE(f.run());
}

}  // namespace
