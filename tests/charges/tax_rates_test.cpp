#include "charges/tax_rates.h"
#include "store/tax_rates.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

using core::Answer;

struct WithDatabase : test::Fixture {
    WithDatabase() {
        newDatabase();
    }
};

struct TaxRates : WithDatabase {
    widgets::ListDialog list{ui, charges::taxRatesList()};
    QStringList entries() const {
        QStringList texts;
        for (int i = 0; i < list.lstItems->count(); ++i) texts << list.lstItems->item(i)->text();
        return texts;
    }
    void select(const QString& text) {
        list.lstItems->setCurrentRow(static_cast<int>(entries().indexOf(text)));
    }
    // Works the edit dialog that the next command opens.
    void edit(const QString& name, const QString& percentage) {
        modal.expect(QStringLiteral("frmAddTaxRate"), [name, percentage](QDialog& d) {
            auto& e = static_cast<charges::TaxRateEdit&>(d);
            e.txtName->setText(name);
            e.txtPercentage->setText(percentage);
            e.cmdOK->click();
            return d.result();
        });
    }
};

TEST(TaxRates, AddEditAndTheListsOrder) {
    TaxRates f;
    EXPECT_EQ(f.entries(), (QStringList{"Sales Tax (10%)", "Sales Tax2 (10%)"}));
    EXPECT_EQ(f.list.lstItems->currentRow(), 0);

    f.edit(QString::fromUtf8("O'Zoë VAT"), QStringLiteral("17.5"));
    f.list.cmdAdd->click();
    EXPECT_EQ(f.entries(), (QStringList{QString::fromUtf8("O'Zoë VAT (17.5%)"), "Sales Tax (10%)", "Sales Tax2 (10%)"}));
    EXPECT_EQ(f.list.lstItems->currentRow(), 0);

    f.select(QStringLiteral("Sales Tax2 (10%)"));
    f.modal.expect(QStringLiteral("frmAddTaxRate"), [](QDialog& d) {
        auto& e = static_cast<charges::TaxRateEdit&>(d);
        EXPECT_EQ(e.txtName->text(), QStringLiteral("Sales Tax2"));
        EXPECT_EQ(e.txtPercentage->text(), QStringLiteral("10"));
        e.txtPercentage->setText(QStringLiteral("0"));
        e.cmdOK->click();
        EXPECT_EQ(e.saved(), 3);
        return d.result();
    });
    f.list.cmdEdit->click();
    EXPECT_EQ(store::taxRate(f.ctx.db(), 3)->percentage.micros(), 0);

    // A cancelled edit writes nothing but refills the list all the same.
    f.select(QStringLiteral("Sales Tax (10%)"));
    f.modal.expect(QStringLiteral("frmAddTaxRate"), [](QDialog& d) {
        static_cast<charges::TaxRateEdit&>(d).txtName->setText(QStringLiteral("changed"));
        static_cast<charges::TaxRateEdit&>(d).cmdCancel->click();
        return d.result();
    });
    f.list.cmdEdit->click();
    EXPECT_EQ(store::taxRate(f.ctx.db(), 2)->name, QStringLiteral("Sales Tax"));
    EXPECT_EQ(f.list.lstItems->currentRow(), 0);
}

TEST(TaxRates, AMissingNameKeepsTheDialogOpen) {
    TaxRates f;
    f.modal.expect(QStringLiteral("frmAddTaxRate"), [&f](QDialog& d) {
        auto& e = static_cast<charges::TaxRateEdit&>(d);
        f.prompts.expect(QStringLiteral("Please enter a Tax Rate name to continue."));
        e.cmdOK->click();
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(f.prompts.icons.back(), core::Icon::Critical);
        e.txtName->setText(QStringLiteral("   "));
        e.cmdOK->click();
        return d.result();
    });
    f.list.cmdAdd->click();
    EXPECT_TRUE(f.entries().contains(QStringLiteral("    (0%)")));
}

TEST(TaxRates, RemovalsAndTheirRefusals) {
    TaxRates f;
    auto& db = f.ctx.db();
    const core::Id used = store::addTaxRate(db, QStringLiteral("GST"), *core::Percentage::fromDecimalText(u"5"));
    const core::Id ofTour = store::addTaxRate(db, QStringLiteral("Tour tax"), {});
    const core::Id free = store::addTaxRate(db, QStringLiteral("Unused"), {});
    db.run("INSERT INTO Item (Name, TaxRateID) VALUES ('Lunch', ?)", {used});
    db.run("INSERT INTO Tour (Name, TaxRateID) VALUES ('Harbour', ?)", {ofTour});
    f.list.Setup();

    f.select(QStringLiteral("GST (5%)"));
    f.prompts.expect(QStringLiteral("This Tax Rate is in use by one or more items and so cannot be deleted."));
    f.list.cmdRemove->click();
    f.select(QStringLiteral("Tour tax (0%)"));
    f.prompts.expect(QStringLiteral("This Tax Rate is in use by one or more Tours and so cannot be deleted. To delete "
                                    "this Tax Rate first remove the Tours and then try again."));
    f.list.cmdRemove->click();
    const core::Id ofUnit = store::addTaxRate(db, QStringLiteral("Unit tax"), {});
    db.run("INSERT INTO room (Name, TaxRateID) VALUES ('Suite', ?)", {ofUnit});
    f.list.Setup();
    f.select(QStringLiteral("Unit tax (0%)"));
    f.prompts.expect(QStringLiteral("This Tax Rate is in use by one or more Tours and so cannot be deleted."));
    f.list.cmdRemove->click();
    for (const char* reserved : {"Sales Tax (10%)", "Sales Tax2 (10%)"}) {
        f.select(QString::fromUtf8(reserved));
        f.prompts.expect(QStringLiteral("This Tax Rate is one of the sales taxes of the settings and so cannot be deleted."));
        f.list.cmdRemove->click();
    }
    EXPECT_TRUE(store::taxRate(db, used) && store::taxRate(db, ofTour) && store::taxRate(db, ofUnit) &&
                store::taxRate(db, 2) && store::taxRate(db, 3));

    f.select(QStringLiteral("Unused (0%)"));
    f.prompts.expect(QStringLiteral("Are you sure you want to delete this Tax Rate?"), Answer::No);
    f.list.cmdRemove->click();
    EXPECT_TRUE(store::taxRate(db, free));
    EXPECT_EQ(f.list.lstItems->currentItem()->text(), QStringLiteral("Unused (0%)"));
    f.prompts.expect(QStringLiteral("Are you sure you want to delete this Tax Rate?"), Answer::Yes);
    f.list.cmdRemove->click();
    EXPECT_FALSE(store::taxRate(db, free));
}

TEST(TaxRates, NothingSelected) {
    TaxRates f;
    f.ctx.db().run("DELETE FROM TaxRate WHERE ID <> 1");
    f.list.Setup();
    EXPECT_EQ(f.list.lstItems->count(), 0);
    f.prompts.expect(QStringLiteral("No Tax Rate has been selected to edit. Please select a Tax Rate and try again."));
    f.list.cmdEdit->click();
    f.prompts.expect(QStringLiteral("Please select a Tax Rate to remove."));
    f.list.cmdRemove->click();
}

TEST(TaxRates, ARowThatIsGone) {
    TaxRates f;
    charges::TaxRateEdit edit(f.ui, 999);
    f.prompts.expect(QStringLiteral("Record not found."));
    edit.prepare();
    EXPECT_EQ(edit.txtName->text(), QString());
}

}  // namespace
