#include "store/departures.h"
#include "store/tax_rates.h"
#include "store/tours.h"
#include "support/fixture.h"
#include "tours/add_tour_wizard.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tours;

struct Wizard : test::Fixture {
    Wizard() { newDatabase(); }
    AddTourRecord record;
    std::optional<core::Id> run() { return AddTourWizard(ui, record).run(); }
    qint64 count(const char* sql) { return ctx.db().value(platform::Sql(sql))->toInteger(); }
    template <class Page>
    void page(const char* name, std::function<void(Page&)> work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(static_cast<Page&>(d));
            return d.result();
        });
    }
    void welcome() { page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) { p.cmdNext->click(); }); }
    void details(const QString& name) {
        page<TourDetailsPage>("frmWizAdd_Details", [name](auto& p) {
            p.txtName->setText(name);
            p.txtMinPeople->setText(QStringLiteral("2"));
            p.txtMaxPeople->setText(QStringLiteral("1,000"));
            p.txtNotes->setPlainText(QStringLiteral("Meet at the pier"));
            p.cmdNext->click();
        });
    }
    void charges() {
        page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
            p.txtUnitPrice->setText(QStringLiteral("$1,234.56"));
            p.cmdNext->click();
        });
    }
    void dates(int choice) {
        page<TourDatesPage>("frmWizAdd_TourDates", [choice](auto& p) {
            p.optTour[static_cast<size_t>(choice)]->setChecked(true);
            p.cmdNext->click();
        });
    }
    void finish() { page<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdNext->click(); }); }
};

TEST(AddTourWizard, OneDateWithTheDefaultsOfItsPages) {
    Wizard f;
    f.welcome();
    f.details(QString::fromUtf8("O'Zoë \"翔太\" }\\par <b><fax>, 5%"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        EXPECT_EQ(p.cboChargePer->currentText(), QStringLiteral("Per Tour"));
        EXPECT_EQ(p.txtUnitPrice->text(), QStringLiteral("$0.00"));
        EXPECT_EQ(p.cboTaxRate->currentText(), QStringLiteral("None"));
        EXPECT_TRUE(p.txtTaxName->isHidden());
        EXPECT_EQ(p.cboTaxRate->itemText(1), QStringLiteral("Add Tax..."));
        EXPECT_EQ(p.cboTaxRate->itemText(2), QStringLiteral("Sales Tax 10%"));
        p.txtUnitPrice->setText(QStringLiteral("$1,234.56"));
        p.cmdNext->click();
    });
    f.page<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) {
        EXPECT_TRUE(p.optTour[0]->isChecked());
        p.optTour[1]->setChecked(true);
        p.cmdNext->click();
    });
    f.page<TourIndividualPage>("frmWizAdd_Individual", [&f](auto& p) {
        EXPECT_EQ(p.dtDeparture->value(), test::kNow.date());
        EXPECT_EQ(p.dtReturn->value(), test::kNow.date().addDays(7));
        p.dtReturn->setValue(test::kNow.date().addDays(-1));
        f.prompts.expect(QStringLiteral("The return date is before or the same as the departure date."));
        p.cmdNext->click();
        EXPECT_EQ(p.result(), 0);
        p.dtReturn->setValue(test::kNow.date());
        p.cmdNext->click();
    });
    f.finish();
    ASSERT_TRUE(f.run());

    const auto t = store::tour(f.ctx.db(), f.record.WizAdd_TourID);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->values.name, QString::fromUtf8("O'Zoë \"翔太\" }\\par <b><fax>, 5%"));
    EXPECT_EQ(t->values.maxPeople, 1000);
    EXPECT_EQ(t->values.unitPrice, core::Money::fromUnits(12'345'600));
    EXPECT_EQ(t->values.taxRateId, 1);
    EXPECT_EQ(f.count("SELECT IsRecurrance FROM Tour"), 0);
    const auto listed = store::departuresOf(f.ctx.db(), t->id);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_FALSE(listed[0].isMany);
    // Both dates keep the time of day of the moment the wizard began.
    EXPECT_EQ(listed[0].from, test::kNow);
    EXPECT_EQ(listed[0].to, test::kNow);
    EXPECT_EQ(f.settings.text(QStringLiteral("ShowWizAddWelcome"), {}), QStringLiteral("True"));
}

// Mondays and Fridays every 2 weeks for three months, through every page both ways.
TEST(AddTourWizard, ARecurrenceBothWays) {
    Wizard f;
    f.welcome();
    f.details(QStringLiteral("Island"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [&f](auto& p) {
        p.cboTaxRate->select(1);
        EXPECT_FALSE(p.txtTaxName->isHidden());
        EXPECT_FALSE(p.lblPercent->isHidden());
        p.txtUnitPrice->setText(QStringLiteral("1e3"));
        f.prompts.expect(QStringLiteral("The unit price entered is not a number."));
        p.cmdNext->click();
        p.txtUnitPrice->setText(QStringLiteral("25"));
        p.txtTaxPercentage->setText(QString());
        f.prompts.expect(QStringLiteral("The percentage entered is not a number."));
        p.cmdNext->click();
        p.txtTaxPercentage->setText(QStringLiteral("10"));
        f.prompts.expect(QStringLiteral("No tax name has been entered."));
        p.cmdNext->click();
        p.txtTaxName->setText(QStringLiteral("Island levy"));
        p.cmdNext->click();
    });
    f.dates(2);
    f.page<TourManyPage>("frmWizAdd_Many", [&f](auto& p) {
        EXPECT_EQ(p.txtRecur->text(), QStringLiteral("1"));
        p.dtEnd->setValue(test::kNow.date());
        f.prompts.expect(QStringLiteral("The end date is before or the same as the start date."));
        p.cmdNext->click();
        p.dtEnd->setValue(test::kNow.date().addMonths(3));
        p.txtRecur->setText(QStringLiteral("5000"));
        f.prompts.expect(QStringLiteral("The recurrence entered is out of range. Please enter a number of weeks from 0 to 4,681 to continue."));
        p.cmdNext->click();
        EXPECT_EQ(p.result(), 0);
        p.txtRecur->setText(QStringLiteral("2"));
        p.txtDuration->setText(QStringLiteral("1e3"));
        p.lstList->item(0)->setSelected(true);
        p.lstList->item(4)->setSelected(true);
        p.cmdNext->click();
        EXPECT_EQ(p.txtDuration->text(), QStringLiteral("0"));
    });
    f.page<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdBack->click(); });
    f.page<TourManyPage>("frmWizAdd_Many", [](auto& p) {
        EXPECT_EQ(p.txtRecur->text(), QStringLiteral("2"));
        EXPECT_TRUE(p.lstList->item(0)->isSelected() && p.lstList->item(4)->isSelected());
        EXPECT_FALSE(p.lstList->item(1)->isSelected());
        p.cmdBack->click();
    });
    f.page<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) { p.cmdBack->click(); });
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        EXPECT_EQ(p.cboTaxRate->currentText(), QStringLiteral("Add Tax..."));
        EXPECT_EQ(p.txtTaxName->text(), QStringLiteral("Island levy"));
        EXPECT_EQ(p.txtUnitPrice->text(), QStringLiteral("$25.00"));
        p.cmdBack->click();
    });
    f.page<TourDetailsPage>("frmWizAdd_Details", [](auto& p) {
        EXPECT_EQ(p.txtMaxPeople->text(), QStringLiteral("1000"));
        p.cmdBack->click();
    });
    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) {
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    for (const char* name : {"frmWizAdd_Details", "frmWizAdd_Charges", "frmWizAdd_TourDates", "frmWizAdd_Many"})
        f.page<widgets::WizardPage>(name, [](auto& p) { p.cmdNext->click(); });
    f.finish();
    ASSERT_TRUE(f.run());

    auto& db = f.ctx.db();
    const core::Id tour = f.record.WizAdd_TourID;
    const auto rate = store::tour(db, tour)->values.taxRateId;
    EXPECT_EQ(store::taxRate(db, rate)->name, QStringLiteral("Island levy"));
    const auto recurrence = store::tourRecurrence(db, tour);
    ASSERT_TRUE(recurrence);
    EXPECT_EQ(recurrence->recurEvery, 2);
    EXPECT_EQ(recurrence->duration, 0);
    // Tuesday 2026-12-29 to 2027-03-29: the start day, then Mondays and Fridays of every other week.
    QStringList days;
    for (const auto& d : store::departuresOf(db, tour)) days.prepend(d.from.date().toString(Qt::ISODate));
    EXPECT_EQ(days, (QStringList{"2026-12-29", "2027-01-01", "2027-01-04", "2027-01-15", "2027-01-18", "2027-01-29",
                                 "2027-02-01", "2027-02-12", "2027-02-15", "2027-02-26", "2027-03-01", "2027-03-12",
                                 "2027-03-15", "2027-03-26", "2027-03-29"}));
    EXPECT_EQ(f.settings.text(QStringLiteral("ShowWizAddWelcome"), {}), QStringLiteral("False"));

    // The next run opens on the details page; Back still shows the welcome page.
    f.page<TourDetailsPage>("frmWizAdd_Details", [](auto& p) { p.cmdBack->click(); });
    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
}

TEST(AddTourWizard, CancelWritesNothingAndNoDatesMakesNone) {
    Wizard f;
    f.page<widgets::WelcomePage>("frmWizAdd_Welcome", [](auto& p) {
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    f.details(QStringLiteral("Harbour"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        p.cboTaxRate->select(1);
        p.txtTaxName->setText(QStringLiteral("levy"));
        p.txtTaxPercentage->setText(QStringLiteral("5"));
        p.cmdNext->click();
    });
    // Escape is Cancel.
    f.page<TourDatesPage>("frmWizAdd_TourDates", [](auto& p) { QTest::keyClick(&p, Qt::Key_Escape); });
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Tour"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TaxRate"), 3);
    EXPECT_FALSE(f.settings.contains(QStringLiteral("ShowWizAddWelcome")));

    f.welcome();
    f.page<TourDetailsPage>("frmWizAdd_Details", [&f](auto& p) {
        f.prompts.expect(QStringLiteral("No tour name has been entered. Please enter a tour name to continue."));
        p.cmdNext->click();
        p.txtName->setText(QStringLiteral("Harbour"));
        p.txtMinPeople->setText(QStringLiteral("letters"));
        p.txtMaxPeople->setText(QStringLiteral("40000"));
        f.prompts.expect(QStringLiteral("The number of people entered is out of range."));
        p.cmdNext->click();
        EXPECT_EQ(p.txtMinPeople->text(), QStringLiteral("0"));
        p.txtMaxPeople->setText(QStringLiteral("12.5"));
        p.cmdNext->click();
    });
    f.charges();
    f.dates(0);
    f.page<TourCompletePage>("frmWizAdd_Complete", [](auto& p) { p.cmdBack->click(); });
    f.dates(0);
    f.finish();
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TourInstance"), 0);
    EXPECT_EQ(f.count("SELECT MinPeople * 100 + MaxPeople FROM Tour"), 12);
}

TEST(AddTourWizard, AFailedSaveLeavesNoTaxRateOrTour) {
    Wizard f;
    f.ctx.db().run("CREATE TRIGGER refuse BEFORE INSERT ON TourInstance BEGIN SELECT RAISE(ABORT, 'refused'); END");
    f.welcome();
    f.details(QStringLiteral("Harbour"));
    f.page<TourChargesPage>("frmWizAdd_Charges", [](auto& p) {
        p.cboTaxRate->select(1);
        p.txtTaxName->setText(QStringLiteral("levy"));
        p.txtTaxPercentage->setText(QStringLiteral("5"));
        p.cmdNext->click();
    });
    f.dates(1);
    f.page<TourIndividualPage>("frmWizAdd_Individual", [](auto& p) { p.cmdNext->click(); });
    f.finish();
    EXPECT_TRUE(test::endsTheRun(f, [&f] { f.run(); }));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Tour"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM TaxRate"), 3);
}

}  // namespace
