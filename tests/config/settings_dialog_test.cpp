#include "config/settings_dialog.h"
#include "config/setup_wizard.h"
#include "core/settings.h"
#include "store/tax_rates.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

namespace setting = core::setting;

struct Settings : test::Fixture {
    platform::Database& db = newDatabase();

    // Opens the dialog and works it with `work`; true when OK saved it.
    bool open(const std::function<void(config::SettingsDialog&)>& work) {
        modal.expect(QStringLiteral("frmTerminology"), [&](QDialog& d) {
            work(dynamic_cast<config::SettingsDialog&>(d));
            return d.result();
        });
        const bool saved = config::mnuConfigureTerminology_Click(ui, nullptr);
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(prompts.done());
        return saved;
    }
    store::TaxRate rate(core::Id id) { return store::taxRate(db, id).value(); }
    QString stored(const char* key) { return settings.text(QString::fromLatin1(key), QStringLiteral("<none>")); }
};

TEST(SettingsDialog, ARoundTripInACommaDecimalLocale) {
    Settings f;
    f.ctx.regional = core::Regional(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(f.open([](config::SettingsDialog& d) {
        // A fresh database: the taxes of the tax rates, the defaults of the settings.
        EXPECT_EQ(d.cmdPostcode->currentText(), QStringLiteral("Post Code"));
        EXPECT_EQ(d.txtSalesTaxName->text(), QStringLiteral("Sales Tax"));
        EXPECT_EQ(d.txtSalesTax->text(), QStringLiteral("10"));
        EXPECT_EQ(d.txtSalesTaxName2->text(), QStringLiteral("Sales Tax2"));
        EXPECT_FALSE(d.chkEnableTax2->isChecked());
        EXPECT_FALSE(d.txtSalesTax2->isEnabled());
        EXPECT_EQ(d.txtCostPerNight->value(), core::Money::fromWhole(123));
        EXPECT_EQ(d.cmdChargePer->currentText(), QStringLiteral("Night"));
        EXPECT_EQ(d.txtTip->text(), QStringLiteral("5"));
        EXPECT_EQ(d.chkAutoSelectFirstUnit->text(), QStringLiteral("Auto select first Tour:"));

        d.cmdPostcode->select(1);
        d.txtSalesTax->setText(QStringLiteral("7,5"));
        d.txtSalesTaxName->setText(QStringLiteral("Hotel's Tax"));
        d.chkEnableTax2->setChecked(true);
        EXPECT_TRUE(d.txtSalesTax2->isEnabled());
        d.txtSalesTax2->setText(QStringLiteral("2,25 %"));
        d.txtSalesTaxName2->setText(QString());
        d.txtCostPerNight->setText(QStringLiteral("1.234,5"));
        d.cmdChargePer->select(1);
        d.txtTip->setText(QString());
        d.chkCreditCardValidation->setChecked(true);
        d.cmdOk->click();
    }));
    EXPECT_EQ(f.rate(2).name, QStringLiteral("Hotel's Tax"));
    EXPECT_EQ(f.rate(2).percentage.micros(), 7'500'000);
    EXPECT_EQ(f.rate(3).name, QStringLiteral("2nd Sales Tax"));
    EXPECT_EQ(f.rate(3).percentage.micros(), 2'250'000);
    // Numbers are stored in one form whatever the locale.
    const std::pair<const char*, const char*> written[] = {
        {"PostCode", "Zip Code"},          {"ChargePer", "Night and Person"},  {"SalesTaxName", "Hotel's Tax"},
        {"SalesTaxPercentage", "7.5"},     {"SalesTaxName2", "2nd Sales Tax"}, {"SalesTaxPercentage2", "2.25"},
        {"CostPerNight", "1234.5"},        {"Tip", "0"},                        {"CheckinTime", "9:00:00 AM"},
        {"CheckoutTime", "2:00:00 PM"},    {"AutoSelectFirstUnit", "True"},     {"EnableCommission", "False"},
        {"CreditCardValidation", "True"},  {"EnabledSalesTax2", "True"},
    };
    for (const auto& [key, value] : written) EXPECT_EQ(f.stored(key), QString::fromUtf8(value)) << key;

    // The next opening shows what was saved, in the regional form.
    EXPECT_FALSE(f.open([](config::SettingsDialog& d) {
        EXPECT_EQ(d.cmdPostcode->currentText(), QStringLiteral("Zip Code"));
        EXPECT_EQ(d.txtSalesTax->text(), QStringLiteral("7,5"));
        EXPECT_EQ(d.txtSalesTax2->text(), QStringLiteral("2,25"));
        EXPECT_EQ(d.txtCostPerNight->value(), *core::Money::fromDecimalText(u"1234.5"));
        EXPECT_EQ(d.txtTip->text(), QStringLiteral("0"));
        EXPECT_TRUE(d.chkEnableTax2->isChecked());
        EXPECT_TRUE(d.chkCreditCardValidation->isChecked());
        d.cmdCancel->click();
    }));
}

TEST(SettingsDialog, WordsInANumberBoxAreRefusedAndNothingIsWritten) {
    Settings f;
    f.prompts.expect(QStringLiteral("Gratuity Percentage"));
    EXPECT_FALSE(f.open([](config::SettingsDialog& d) {
        d.txtSalesTax->setText(QStringLiteral("12"));
        d.txtTip->setText(QStringLiteral("ten"));
        d.cmdOk->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);  // still open
        EXPECT_EQ(d.txtTip->text(), QStringLiteral("5"));
        d.cmdCancel->click();
    }));
    EXPECT_EQ(f.rate(2).percentage.micros(), 10'000'000);
    EXPECT_EQ(f.stored("Tip"), QStringLiteral("<none>"));
}

TEST(SettingsDialog, OkWritesTheTaxesAsTheAdvancedListLeftThem) {
    Settings f;
    f.settings.set(setting::PostCode, QStringLiteral("Postal Code"));
    EXPECT_TRUE(f.open([&](config::SettingsDialog& d) {
        // A stored word that is neither entry leaves the list without a choice.
        EXPECT_EQ(d.cmdPostcode->currentIndex(), -1);
        // The rates as the list changes them while the dialog is open.
        f.modal.expect(QStringLiteral("frmTaxRate"), [&](QDialog&) {
            store::updateTaxRate(f.db, 2, QStringLiteral("GST"), core::Percentage::fromMicros(15'000'000));
            store::updateTaxRate(f.db, 3, QStringLiteral("PST"), core::Percentage::fromMicros(7'000'000));
            return QDialog::Rejected;
        });
        d.cmdTaxAdvanced->click();
        EXPECT_EQ(d.txtSalesTaxName->text(), QStringLiteral("GST"));
        EXPECT_EQ(d.txtSalesTax2->text(), QStringLiteral("7"));
        d.cmdOk->click();
    }));
    EXPECT_EQ(f.rate(2).name, QStringLiteral("GST"));
    EXPECT_EQ(f.rate(2).percentage.micros(), 15'000'000);
    EXPECT_EQ(f.rate(3).name, QStringLiteral("PST"));
    EXPECT_EQ(f.stored("SalesTaxName"), QStringLiteral("GST"));
    EXPECT_EQ(f.stored("PostCode"), QString());
}

TEST(SettingsDialog, CancelWritesNothing) {
    Settings f;
    EXPECT_FALSE(f.open([](config::SettingsDialog& d) {
        d.txtSalesTaxName->setText(QStringLiteral("VAT"));
        d.chkEnableTax2->setChecked(true);
        d.cmdCancel->click();
    }));
    EXPECT_EQ(f.rate(2).name, QStringLiteral("Sales Tax"));
    EXPECT_EQ(f.stored("EnabledSalesTax2"), QStringLiteral("<none>"));
}

// A screen that saves many settings into a file that cannot be written says so once.
TEST(SettingsDialog, SettingsThatCannotBeSavedAreToldOnceAScreen) {
    struct Case {
        const char* screen;
        std::function<void(Settings&)> save;
        const char* told;
    };
    const Case cases[] = {
        {"settings dialog",
         [](Settings& f) { EXPECT_TRUE(f.open([](config::SettingsDialog& d) { d.cmdOk->click(); })); },
         "14 settings could not be saved"},
        {"set-up wizard",
         [](Settings& f) {
             config::SetUpRecord r;
             config::fillSetUpRecord(f.ctx, r);
             config::saveSetUpRecord(f.ctx, r);
         },
         "10 settings could not be saved"},
    };
    for (const auto& c : cases) {
        Settings f;
        // The settings folder cannot be made: a file holds its name.
        test::writeFile(f.paths.configFolder, "not a folder");
        f.store.writeFailed = [&f](const QString& message) { f.prompts.tell(message, core::Icon::Exclamation); };
        f.prompts.expect(QString::fromLatin1(c.told));
        c.save(f);
        EXPECT_TRUE(f.prompts.done()) << c.screen;
        ASSERT_EQ(f.prompts.asked.size(), 1u) << c.screen;
        EXPECT_TRUE(f.prompts.asked[0].contains(QStringLiteral("move that file away"))) << c.screen;
        EXPECT_EQ(f.stored("SalesTaxName"), QStringLiteral("<none>")) << c.screen;
    }
}

TEST(SettingsDialog, TimesAreReadInEitherStoredForm) {
    for (const auto& [text, time] : {std::pair{"9:00 AM", QTime(9, 0)}, std::pair{"2:30:00 PM", QTime(14, 30)},
                                     std::pair{"12:05 am", QTime(0, 5)}, std::pair{"17:45", QTime(17, 45)}}) {
        EXPECT_EQ(config::timeOf(QString::fromLatin1(text)), time) << text;
        EXPECT_EQ(config::timeOf(config::storedTime(time)), time) << text;
    }
    EXPECT_FALSE(config::timeOf(QStringLiteral("noon")));
}

}  // namespace
