#include "support/fixture.h"
#include "widgets/layout.h"
#include "widgets/wizard.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A wizard of three pages over a record of its own: welcome, a name that must not be empty,
// and a last page whose Back skips a page the driver does itself.
struct Record {
    qint64 screen = 1;
    bool cancel = false;
    bool showWelcome = true;
    QString name;
};

class NamePage final : public widgets::WizardPage {
public:
    NamePage(widgets::Ui& ui, Record& r) : WizardPage(ui, {r.screen, r.cancel}, QStringLiteral("frmName"), QStringLiteral("Name")), r_(r) {
        txtName = new QLineEdit;
        build(QStringLiteral("Enter a name."), widgets::column({txtName}));
    }
    void load() override { txtName->setText(r_.name); }
    QLineEdit* txtName;

protected:
    bool store() override {
        if (txtName->text().isEmpty()) return false;
        r_.name = txtName->text();
        return true;
    }

private:
    Record& r_;
};

class LastPage final : public widgets::WizardPage {
public:
    LastPage(widgets::Ui& ui, Record& r) : WizardPage(ui, {r.screen, r.cancel}, QStringLiteral("frmLast"), QStringLiteral("Finished")) {
        build(QStringLiteral("Click Finish."), widgets::column({}));
        cmdNext->setText(tr("&Finish"));
    }

protected:
    int backStep() const override { return 2; }
};

bool run(test::Fixture& f, Record& r) {
    return widgets::runWizard(f.ui, {r.screen, r.cancel}, 5, [&](qint64 screen) -> std::unique_ptr<widgets::WizardPage> {
        switch (screen) {
            case 1:
                return std::make_unique<widgets::WelcomePage>(f.ui, widgets::WizardFlow{r.screen, r.cancel}, r.showWelcome,
                                                              QStringLiteral("frmWelcome"), QStringLiteral("Wizard"),
                                                              QStringLiteral("Welcome"), QStringLiteral("Text"));
            case 2: return std::make_unique<NamePage>(f.ui, r);
            case 3: r.screen = 4; return nullptr;  // a step the driver does itself
            default: return std::make_unique<LastPage>(f.ui, r);
        }
    });
}

int click(QPushButton* b) {
    b->click();
    return 0;
}

TEST(Wizard, ForwardBackAndFinish) {
    test::Fixture f;
    Record r;
    f.modal.expect(QStringLiteral("frmWelcome"), [](QDialog& d) {
        auto& w = static_cast<widgets::WelcomePage&>(d);
        EXPECT_FALSE(w.cmdBack->isEnabled());
        w.chkDisplayNext->setChecked(false);
        return click(w.cmdNext);
    });
    f.modal.expect(QStringLiteral("frmName"), [](QDialog& d) {
        auto& p = static_cast<NamePage&>(d);
        p.cmdNext->click();  // refused: the page stays
        EXPECT_EQ(d.result(), 0);
        p.txtName->setText(QStringLiteral("Harbour"));
        return click(p.cmdNext);
    });
    f.modal.expect(QStringLiteral("frmLast"), [](QDialog& d) { return click(static_cast<LastPage&>(d).cmdBack); });
    f.modal.expect(QStringLiteral("frmName"), [](QDialog& d) {
        auto& p = static_cast<NamePage&>(d);
        EXPECT_EQ(p.txtName->text(), QStringLiteral("Harbour"));
        p.txtName->setText(QStringLiteral("typed, then left by Back"));
        return click(p.cmdBack);
    });
    // Closed by its frame: the page is shown again, fresh from the record.
    f.modal.expect(QStringLiteral("frmWelcome"), [](QDialog&) { return 0; });
    f.modal.expect(QStringLiteral("frmWelcome"), [](QDialog& d) { return click(static_cast<widgets::WelcomePage&>(d).cmdNext); });
    f.modal.expect(QStringLiteral("frmName"), [](QDialog& d) {
        EXPECT_EQ(static_cast<NamePage&>(d).txtName->text(), QStringLiteral("Harbour"));
        return click(static_cast<NamePage&>(d).cmdNext);
    });
    f.modal.expect(QStringLiteral("frmLast"), [](QDialog& d) { return click(static_cast<LastPage&>(d).cmdNext); });
    EXPECT_TRUE(run(f, r));
    EXPECT_EQ(r.screen, 5);
    EXPECT_FALSE(r.showWelcome);
    EXPECT_EQ(r.name, QStringLiteral("Harbour"));
}

TEST(Wizard, CancelEndsItOnAnyPage) {
    test::Fixture f;
    Record r;
    f.modal.expect(QStringLiteral("frmWelcome"), [](QDialog& d) { return click(static_cast<widgets::WelcomePage&>(d).cmdNext); });
    f.modal.expect(QStringLiteral("frmName"), [](QDialog& d) { return click(static_cast<NamePage&>(d).cmdCancel); });
    EXPECT_FALSE(run(f, r));
    EXPECT_TRUE(r.cancel);
    EXPECT_EQ(r.screen, 2);
}

// No page button answers Escape: the page stays with what was typed, and the wizard goes on.
TEST(Wizard, EscapeNeitherCancelsNorClosesAPage) {
    test::Fixture f;
    Record r;
    f.modal.expect(QStringLiteral("frmWelcome"), [](QDialog& d) { return click(static_cast<widgets::WelcomePage&>(d).cmdNext); });
    f.modal.expect(QStringLiteral("frmName"), [&r](QDialog& d) {
        auto& page = static_cast<NamePage&>(d);
        d.show();
        page.txtName->setText(QStringLiteral("Harbour"));
        page.txtName->setFocus();
        QTest::keyClick(page.txtName, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(r.cancel);
        EXPECT_EQ(r.screen, 2);
        return click(page.cmdNext);
    });
    f.modal.expect(QStringLiteral("frmLast"), [](QDialog& d) { return click(static_cast<LastPage&>(d).cmdNext); });
    EXPECT_TRUE(run(f, r));
    EXPECT_EQ(r.name, QStringLiteral("Harbour"));
}

}  // namespace
