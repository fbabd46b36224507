#include "config/naming_page.h"
#include "config/unit_list_page.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using config::NamingPage;
using config::UnitListPage;

struct Pages : test::Fixture {
    platform::Database& db = newDatabase();
    config::SetUpRecord record;
    widgets::WizardFlow flow{record.WizConfig_Screen, record.WizConfig_Cancel};

    Pages() {
        record.WizConfig_CommoditySingular = QStringLiteral("Cabin");
        record.WizConfig_CommodityPlural = QStringLiteral("Cabins");
    }
    // Runs the page as screen 2 of a wizard that ends at 3, worked by `work`; a step back shows
    // the welcome page of screen 1, which the test works with `before`. True when it finished.
    template <class Page, class Work>
    bool run(Work work, std::function<void(widgets::WizardPage&)> before = {}) {
        record.WizConfig_Screen = 2;
        record.WizConfig_Cancel = false;
        modal.expect(Page(ui, record).objectName(), [work](QDialog& d) {
            work(static_cast<Page&>(d));
            return d.result();
        });
        if (before)
            modal.expect(QStringLiteral("frmWizConfig_Complete"), [before](QDialog& d) {
                before(static_cast<widgets::WizardPage&>(d));
                return d.result();
            });
        const bool finished =
            widgets::runWizard(ui, flow, 3, [this](qint64 screen) -> std::unique_ptr<widgets::WizardPage> {
                if (screen == 2) return std::make_unique<Page>(ui, record);
                return std::make_unique<widgets::CompletePage>(ui, flow, QStringLiteral("frmWizConfig_Complete"));
            });
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(prompts.done());
        return finished;
    }
    QStringList listed(const UnitListPage& p) const {
        QStringList names;
        for (int i = 0; i < p.lstRooms->count(); ++i) names << p.lstRooms->item(i)->text();
        return names;
    }
};

TEST(UnitListPage, UnitsAreAddedAndRemovedInTheRecordAndListedAgainWithoutTheRemoved) {
    Pages f;
    f.prompts.expect(QStringLiteral("No Cabins have been entered. Please enter your Cabin information to continue."));
    f.prompts.expect(QStringLiteral("No Cabin name has been entered. Please enter a Cabin name (or number) to continue."));
    f.prompts.expect(
        QStringLiteral("No Cabin has been selected to remove. Select a Cabin from the list to continue."));
    EXPECT_TRUE(f.run<UnitListPage>([&](UnitListPage& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Enter your Cabin information"));
        EXPECT_EQ(p.lblMessage->text(), QStringLiteral("Enter your Cabin information. For each Cabin enter it's name "
                                                       "(or number) and then click Add."));
        EXPECT_EQ(p.Label3_0->text(), QStringLiteral("Cabin name:"));
        EXPECT_EQ(p.Label1_9->text(), QStringLiteral("Available Cabins:"));
        p.cmdNext->click();
        EXPECT_EQ(f.record.WizConfig_Screen, 2);  // still on the page
        p.cmdAdd->click();
        p.cmdRemove->click();
        for (const char* name : {"A", "B", "C", "  "}) {
            p.txtName->setText(QString::fromLatin1(name));
            p.cmdAdd->click();
            EXPECT_EQ(p.txtName->text(), QString());
        }
        p.lstRooms->select(1);
        p.cmdRemove->click();
        p.lstRooms->select(1);
        p.cmdRemove->click();
        EXPECT_EQ(f.listed(p), (QStringList{QStringLiteral("A"), QStringLiteral("  ")}));
        p.cmdNext->click();
    }));
    EXPECT_EQ(f.record.WizConfig_Screen, 3);
    ASSERT_EQ(f.record.WizConfig_Rooms.size(), 4U);
    EXPECT_TRUE(f.record.WizConfig_Rooms[1].removed);
    EXPECT_TRUE(f.record.WizConfig_Rooms[2].removed);
    EXPECT_EQ(f.record.WizConfig_Rooms[3].name, QStringLiteral("  "));

    // Shown again, it lists only what was not removed; Back and Cancel move as the other pages do.
    EXPECT_FALSE(f.run<UnitListPage>(
        [&](UnitListPage& p) {
            EXPECT_EQ(f.listed(p), (QStringList{QStringLiteral("A"), QStringLiteral("  ")}));
            p.cmdBack->click();
        },
        [&](widgets::WizardPage& p) {
            EXPECT_EQ(f.record.WizConfig_Screen, 1);
            p.cmdCancel->click();
        }));
    EXPECT_FALSE(f.run<UnitListPage>([](UnitListPage& p) { p.cmdCancel->click(); }));
}

TEST(UnitListPage, AStoredUnitIsRemovedOnlyWhenTheQuestionIsAnsweredYes) {
    const struct {
        core::Answer answer;
        bool removed;
    } cases[] = {{core::Answer::No, false}, {core::Answer::Cancel, false}, {core::Answer::Yes, true}};
    for (const auto& c : cases) {
        Pages f;
        f.record.WizConfig_Rooms.push_back({7, false, QStringLiteral("Stored")});
        f.prompts.expect(QStringLiteral("Deleting this Cabin will also remove any reservations that have been made "
                                        "with it. Are you sure you want to delete the Cabin?"),
                         c.answer);
        f.run<UnitListPage>([&](UnitListPage& p) {
            p.lstRooms->select(0);
            p.cmdRemove->click();
            EXPECT_EQ(p.lstRooms->count(), c.removed ? 0 : 1);
            p.cmdCancel->click();
        });
        EXPECT_EQ(f.record.WizConfig_Rooms[0].removed, c.removed);
    }
}

TEST(NamingPage, AReadyMadeNamingOrTheUsersOwnWordsGoIntoTheRecord) {
    Pages f;
    f.db.run("DELETE FROM Commodity");
    f.db.run("INSERT INTO Commodity (singular, plural) VALUES ('Room', 'Rooms'), ('Seat', 'Seats'), "
             "(NULL, 'Beds'), ('Guest''s Bed', 'Guests'' Beds')");

    // The record's plural is none of the namings: nothing is chosen, and Custom... shows its words.
    f.prompts.expect(QStringLiteral("No custom plural name has been entered. Please enter a plural name to continue."));
    f.prompts.expect(
        QStringLiteral("No custom singular name has been entered. Please enter a singular name to continue."));
    EXPECT_TRUE(f.run<NamingPage>([&](NamingPage& p) {
        EXPECT_EQ(p.cboList->count(), 5);
        EXPECT_EQ(p.cboList->itemText(4), QStringLiteral("Custom..."));
        EXPECT_EQ(p.cboList->currentIndex(), -1);
        EXPECT_TRUE(p.txtPlural->isHidden());
        SelectCombo(*p.cboList, QStringLiteral("Custom..."));
        EXPECT_FALSE(p.txtPlural->isHidden());
        EXPECT_EQ(p.txtSingular->text(), QStringLiteral("Cabin"));
        EXPECT_EQ(p.txtPlural->text(), QStringLiteral("Cabins"));
        p.txtSingular->clear();
        p.txtPlural->clear();
        p.cmdNext->click();  // only the plural is asked for
        p.txtPlural->setText(QStringLiteral("Huts"));
        p.cmdNext->click();
        p.txtSingular->setText(QStringLiteral("Hut"));
        p.cmdNext->click();
    }));
    EXPECT_EQ(f.record.WizConfig_CommoditySingular, QStringLiteral("Hut"));
    EXPECT_EQ(f.record.WizConfig_CommodityPlural, QStringLiteral("Huts"));

    // A ready-made plural gives its singular, looked up by the plural as bound text; a naming with
    // no singular is called by its plural.
    const struct {
        const char* plural;
        const char* singular;
    } cases[] = {{"Seats", "Seat"}, {"Guests' Beds", "Guest's Bed"}, {"Beds", "Beds"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plural);
        EXPECT_TRUE(f.run<NamingPage>([&](NamingPage& p) {
            SelectCombo(*p.cboList, QString::fromUtf8(c.plural));
            EXPECT_TRUE(p.txtPlural->isHidden());
            p.cmdNext->click();
        }));
        EXPECT_EQ(f.record.WizConfig_CommodityPlural, QString::fromUtf8(c.plural));
        EXPECT_EQ(f.record.WizConfig_CommoditySingular, QString::fromUtf8(c.singular));
    }

    // The record's plural is chosen when the page opens; Cancel keeps the words.
    EXPECT_FALSE(f.run<NamingPage>([&](NamingPage& p) {
        EXPECT_EQ(p.cboList->currentText(), QStringLiteral("Beds"));
        EXPECT_TRUE(p.txtPlural->isHidden());
        SelectCombo(*p.cboList, QStringLiteral("Rooms"));
        p.cmdCancel->click();
    }));
    EXPECT_EQ(f.record.WizConfig_CommodityPlural, QStringLiteral("Beds"));
}

}  // namespace
