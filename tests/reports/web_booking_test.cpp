#include "reports/web_booking.h"
#include "store/web_booking.h"
#include "support/fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using reports::WebBookingEmailPage;
using reports::WebBookingProviderPage;

struct WebBooking : test::Fixture {
    platform::Database& db = newDatabase();
    reports::WebBookingRecord record;

    WebBooking() { state.WizOConfig_ShowWelcome = true; }
    void stored(const platform::SqlValue& email, qint64 index, const platform::SqlValue& custom) {
        db.run("UPDATE settings SET webbookingemail = ?, webbookingproviderindex = ?, webbookingprovidercustom = ?",
               {email, index, custom});
    }
    std::tuple<QString, qint64, QString> row() {
        std::tuple<QString, qint64, QString> r;
        db.each("SELECT webbookingemail, webbookingproviderindex, webbookingprovidercustom FROM settings", {},
                [&](const platform::Row& x) { r = {x.text(0), x.integer(1), x.text(2)}; });
        return r;
    }
    template <class Page = widgets::WizardPage, class Work>
    void page(const char* name, Work work) {
        modal.expect(QString::fromLatin1(name), [work](QDialog& d) {
            work(dynamic_cast<Page&>(d));
            return d.result();
        });
    }
    void next(const char* name) {
        page(name, [](auto& p) { p.cmdNext->click(); });
    }
    bool run() {
        const bool stored = reports::mnuWebConfig_Click(ui, record, nullptr);
        EXPECT_TRUE(modal.done());
        EXPECT_TRUE(prompts.done());
        return stored;
    }
};

TEST(WebBooking, TheValuesAreStoredAsTyped) {
    const struct {
        const char* name;
        QString email;
        platform::SqlValue custom;
        qint64 index;
        std::function<void(WebBookingProviderPage&)> work;
        bool askEmpty;
        std::tuple<QString, qint64, QString> row;
    } cases[] = {
        {"a quote in the address, the custom text kept beside the service", QStringLiteral("o'neil@x.org"),
         QStringLiteral("my relay"), 0, [](auto&) {}, false, {"o'neil@x.org", 0, "my relay"}},
        {"custom chosen and left empty, answered Yes", QStringLiteral("a@x.org"), platform::SqlValue(), 0,
         [](auto& p) { p.cboProvider->setCurrentIndex(1); }, true, {"a@x.org", 1, ""}},
        {"a key typed in the custom box chooses custom", QStringLiteral("a@x.org"), QString(), 0,
         [](auto& p) { QTest::keyClicks(p.txtCustom, "mx'1"); }, false, {"a@x.org", 1, "mx'1"}},
        {"typed, then the service chosen again", QStringLiteral("a@x.org"), QString(), 0,
         [](auto& p) {
             QTest::keyClicks(p.txtCustom, "mx");
             p.cboProvider->setCurrentIndex(0);
         },
         false, {"a@x.org", 0, "mx"}},
        {"Tab leaves the custom box without choosing custom", QStringLiteral("a@x.org"), QStringLiteral("mx"), 0,
         [](auto& p) { QTest::keyClick(p.txtCustom, Qt::Key_Tab); }, false, {"a@x.org", 0, "mx"}},
        {"no provider stored and none chosen", QStringLiteral("a@x.org"), QString(), -1, [](auto&) {}, false,
         {"a@x.org", -1, ""}},
        {"a stored index out of range reads as none", QStringLiteral("a@x.org"), QString(), 7, [](auto&) {}, false,
         {"a@x.org", -1, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebBooking f;
        f.stored(c.email, c.index, c.custom);
        f.next("frmWizOConfig_Welcome");
        f.page<WebBookingEmailPage>("frmWizOConfig_Email", [&](auto& p) {
            EXPECT_EQ(p.txtName->text(), c.email);
            p.cmdNext->click();
        });
        if (c.askEmpty) f.prompts.expect(QStringLiteral("No custom provider has been entered."), core::Answer::Yes);
        f.page<WebBookingProviderPage>("frmWizOConfig_Provider", [&](auto& p) {
            c.work(p);
            p.cmdNext->click();
        });
        f.next("frmWizOConfig_Complete");
        f.prompts.expect(QStringLiteral("Would you like to create a booking web page now?"), core::Answer::Yes);
        EXPECT_TRUE(f.run());
        EXPECT_EQ(f.row(), c.row);
    }
}

TEST(WebBooking, PagesRefuseKeepAndForgetAsTheUserMoves) {
    WebBooking f;
    f.stored(platform::SqlValue(), 0, platform::SqlValue());
    // An empty address is refused; an empty custom provider refused by No stays on the page; Back
    // copies nothing; Cancel at the end stores nothing.
    f.page<widgets::WelcomePage>("frmWizOConfig_Welcome", [](auto& p) {
        EXPECT_FALSE(p.cmdBack->isVisibleTo(&p));
        p.chkDisplayNext->setChecked(false);
        p.cmdNext->click();
    });
    f.prompts.expect(QStringLiteral("No email address has been entered. Please enter an email address to continue."));
    f.page<WebBookingEmailPage>("frmWizOConfig_Email", [&](auto& p) {
        EXPECT_EQ(p.txtName->text(), QString());
        p.cmdNext->click();
        EXPECT_EQ(f.record.WizOConfig_Screen, 2);
        p.txtName->setText(QStringLiteral("b@x.org"));
        p.cmdNext->click();
    });
    f.prompts.expect(QStringLiteral("No custom provider has been entered."), core::Answer::No);
    f.page<WebBookingProviderPage>("frmWizOConfig_Provider", [&](auto& p) {
        EXPECT_EQ(p.cboProvider->currentIndex(), 0);
        EXPECT_EQ(p.txtCustom->text(), QString());
        p.cboProvider->setCurrentIndex(1);
        p.cmdNext->click();
        EXPECT_EQ(f.record.WizOConfig_Screen, 3);
        p.txtCustom->setText(QStringLiteral("dropped"));
        p.cmdBack->click();
    });
    f.page<WebBookingEmailPage>("frmWizOConfig_Email", [&](auto& p) {
        EXPECT_EQ(p.txtName->text(), QStringLiteral("b@x.org"));
        p.cmdNext->click();
    });
    f.page<WebBookingProviderPage>("frmWizOConfig_Provider", [&](auto& p) {
        EXPECT_EQ(p.cboProvider->currentIndex(), 0);
        EXPECT_EQ(p.txtCustom->text(), QString());
        p.cmdNext->click();
    });
    // Closed by its frame: the same page again.
    f.page("frmWizOConfig_Complete", [](auto& p) { p.close(); });
    f.page("frmWizOConfig_Complete", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.row(), std::make_tuple(QString(), qint64(0), QString()));

    // The next run forgets what the cancelled one typed, opens on the address page, and Back there
    // still leads to the welcome page.
    f.page<WebBookingEmailPage>("frmWizOConfig_Email", [&](auto& p) {
        EXPECT_EQ(p.txtName->text(), QString());
        p.cmdBack->click();
    });
    f.page("frmWizOConfig_Welcome", [](auto& p) { p.cmdCancel->click(); });
    EXPECT_FALSE(f.run());
}

TEST(WebBooking, NoSettingsRowShowsNothingAndStoresNothing) {
    WebBooking f;
    f.db.run("DELETE FROM settings");
    EXPECT_FALSE(f.run());
    EXPECT_EQ(f.db.value("SELECT COUNT(*) FROM settings")->toInteger(), 0);
}

}  // namespace
