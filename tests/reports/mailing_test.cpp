#include "reports/mailing.h"
#include "support/fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using test::readAll;

struct Mailing : test::Fixture {
    platform::Database& db = newDatabase();
    reports::MailingListRecord record;
    QString file = dir.filePath(QStringLiteral("list"));

    Mailing() { state.WizMailList_ShowWelcome = true; }
    void email(const platform::SqlValue& address) {
        db.run("INSERT INTO Customer (FirstName, Email) VALUES ('A', ?)", {address});
    }
    template <class Page = widgets::WizardPage, class Work>
    void page(const char* name, Work work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(dynamic_cast<Page&>(d));
            return d.result();
        });
    }
    bool run() {
        const bool written = reports::mnuCustMailingList_Click(ui, record, nullptr);
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(prompts.done());
        return written;
    }
};

TEST(Mailing, TheAddressesAreJoinedInOrderWithDuplicatesAndNothingElse) {
    const struct {
        std::vector<platform::SqlValue> addresses;
        QByteArray file;
    } cases[] = {
        {{}, ""},
        {{QStringLiteral("solo@x.org")}, "solo@x.org"},
        {{QStringLiteral("b@x.org"), QStringLiteral("a@x.org"), QString(), platform::SqlValue()},
         "a@x.org, b@x.org"},
        {{QStringLiteral("zoë@x.org"), QStringLiteral("a,b@x.org"), QStringLiteral("a,b@x.org")},
         "a,b@x.org, a,b@x.org, zo\xc3\xab@x.org"},
    };
    for (const auto& c : cases) {
        Mailing f;
        for (const auto& a : c.addresses) f.email(a);
        f.page("frmWizMailList_Welcome", [](auto& p) { p.cmdNext->click(); });
        f.page<reports::MailingListFilePage>("frmWizMailList_File", [&](auto& p) {
            EXPECT_EQ(p.txtName->text(), QString());
            p.txtName->setText(f.file);
            p.cmdNext->click();
        });
        f.page("frmWizMailList_Complete", [](auto& p) {
            EXPECT_EQ(p.cmdNext->text(), QStringLiteral("&Finish"));
            p.cmdNext->click();
        });
        EXPECT_TRUE(f.run());
        EXPECT_EQ(readAll(f.file), c.file);
    }
}

TEST(Mailing, PagesKeepTheNameTheWelcomeSwitchAndTheOldFileAsTheUserLeavesThem) {
    Mailing f;
    f.email(QStringLiteral("a@x.org"));
    test::writeFile(f.file, "old");

    // The welcome switched off, an empty name refused, the name accepted, then Cancel at the end.
    f.page<widgets::WelcomePage>("frmWizMailList_Welcome", [](auto& p) {
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    f.prompts.expect(QStringLiteral("No mailing list filename has been entered. Please enter a filename to continue."));
    f.prompts.expect(QStringLiteral("already exists."), core::Answer::Yes);
    f.page<reports::MailingListFilePage>("frmWizMailList_File", [&](auto& p) {
        p.cmdNext->click();
        EXPECT_EQ(f.record.WizOConfig_Screen, 2);  // still on the page
        p.txtName->setText(f.file);
        p.cmdNext->click();
    });
    f.page("frmWizMailList_Complete", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
    EXPECT_EQ(readAll(f.file), QByteArray("old"));
    EXPECT_EQ(f.record.WizMailList_Filename, f.file);

    // The next run opens on the file page with the name; a name typed and left by Back is dropped;
    // a refusal to replace the file stays on the page.
    f.prompts.expect(QStringLiteral("already exists."), core::Answer::No);
    f.page<reports::MailingListFilePage>("frmWizMailList_File", [&](auto& p) {
        EXPECT_EQ(p.txtName->text(), f.file);
        p.cmdNext->click();
        EXPECT_EQ(f.record.WizOConfig_Screen, 2);  // still on the page
        p.txtName->setText(QStringLiteral("other"));
        p.cmdBack->click();
    });
    f.page<widgets::WelcomePage>("frmWizMailList_Welcome", [](auto& p) {
        EXPECT_TRUE(p.chkDisplayNext->isChecked());
        p.cmdNext->click();
    });
    f.prompts.expect(QStringLiteral("already exists."), core::Answer::Yes);
    f.page<reports::MailingListFilePage>("frmWizMailList_File", [&](auto& p) {
        EXPECT_EQ(p.txtName->text(), f.file);
        p.cmdNext->click();
    });
    f.page("frmWizMailList_Complete", [](auto& p) { p.cmdNext->click(); });
    EXPECT_TRUE(f.run());
    EXPECT_EQ(readAll(f.file), QByteArray("a@x.org"));
    EXPECT_FALSE(f.state.WizMailList_ShowWelcome);
}

TEST(Mailing, AFileThatCannotBeWrittenIsToldByName) {
    Mailing f;
    f.state.WizMailList_ShowWelcome = false;
    const QString bad = f.dir.filePath(QStringLiteral("no/such/list.txt"));
    f.page<reports::MailingListFilePage>("frmWizMailList_File", [&](auto& p) {
        p.txtName->setText(bad);
        p.cmdNext->click();
    });
    f.page("frmWizMailList_Complete", [](auto& p) { p.cmdNext->click(); });
    f.prompts.expect(QStringLiteral("Unable to write to file ") + bad + QLatin1Char('.'));
    EXPECT_FALSE(f.run());
}

}  // namespace
