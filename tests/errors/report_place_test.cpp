// Where the report says an error happened: the procedure whose trap fired, its module, the line of
// that procedure's own statement, and the locals that it recorded, for handlers reached as a user
// reaches them.
#include "errors/guard.h"
#include "errors/report.h"
#include "errors/trap.h"
#include "store/departures.h"
#include "support/fixture.h"
#include "support/qt_print.h"
#include "widgets/list_dialog.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using errors::Trap;

// The message of the one report shown, and the report file's text.
struct Shown {
    QString message;
    QString file;
};

Shown onlyReport(test::Fixture& f) {
    EXPECT_TRUE(f.ended);
    EXPECT_EQ(f.errorTexts.size(), 1u);
    QFile report(errors::lastReportFile());
    EXPECT_TRUE(report.open(QIODevice::ReadOnly));
    return {f.errorTexts.empty() ? QString() : f.errorTexts[0], QString::fromUtf8(report.readAll())};
}

QString lineText(int sourceLine) { return QStringLiteral("Line Number: ") + QString::number(5 * sourceLine); }

// A handler written as a lambda, connected as every handler is, failing in its own statement and
// in a statement that calls into the store.
TEST(ReportPlace, ALambdaHandlerNamesItsProcedureAndItsOwnLine) {
    struct Case {
        const char* what;
        bool throughStore;
    };
    for (const Case& c : {Case{"its own statement", false}, Case{"a store call", true}}) {
        SCOPED_TRACE(c.what);
        test::Fixture f;
        auto& db = f.newDatabase();
        db.run("DROP TABLE TourInstance");
        QPushButton button;
        int failingLine = 0;
        errors::on(&button, &QPushButton::clicked, &button, [&] {
            const Trap trap{"frmAddManyTourDates", {}, "cmdOK_Click"};
            const qint64 day = 4;
            trap.locals(NAMED(day));
            if (c.throughStore) {
                failingLine = __LINE__ - 2;  // the last statement that the procedure marked
                store::addDeparture(db, {test::kNow, test::kNow, 1, {}, 1, 1, true, {}, {}});
            } else {
                failingLine = __LINE__ + 1;
                db.run("INSERT INTO TourInstance (TourID) VALUES (1)");
            }
        });
        button.click();
        const auto shown = onlyReport(f);
        EXPECT_TRUE(shown.message.contains(QStringLiteral("Module: frmAddManyTourDates"))) << shown.message.toStdString();
        EXPECT_TRUE(shown.message.contains(QStringLiteral("Procedure: cmdOK_Click"))) << shown.message.toStdString();
        EXPECT_TRUE(shown.message.contains(lineText(failingLine))) << shown.message.toStdString();
        EXPECT_TRUE(shown.file.contains(QStringLiteral("<LocalVariables>\r\n    <day>4</day>\r\n</LocalVariables>")))
            << shown.file.toStdString();
    }
}

// An edit dialog opened from a list dialog: its handlers are reported under its own name, never
// under the list's handler that opened it and still waits for it.
class FailingEdit final : public widgets::EditDialog {
public:
    FailingEdit(widgets::Ui& ui, QWidget* parent)
        : EditDialog(ui, QStringLiteral("frmAddTaxRate"), QStringLiteral("Tax"), {}, parent) {
        build(QStringLiteral("Enter"), {});
        cmdTrapped = new QPushButton(QStringLiteral("Trapped"), this);
        cmdBare = new QPushButton(QStringLiteral("Bare"), this);
        errors::on(cmdTrapped, &QPushButton::clicked, this, [this] {
            const errors::Trap trap{"frmAddTaxRate", {}, "txtPercentage_LostFocus"};
            const qint64 rate = 12;
            trap.locals(NAMED(rate));
            failingLine = __LINE__ + 1;
            ui_.ctx.db().run("SELECT * FROM NoSuchTable");
        });
        // A handler that arms no trap of its own.
        errors::on(cmdBare, &QPushButton::clicked, this, [this] { ui_.ctx.db().run("SELECT * FROM NoSuchTable"); });
    }
    QPushButton* cmdTrapped;
    QPushButton* cmdBare;
    int failingLine = 0;

protected:
    bool load(core::Id) override { return true; }
    void defaults() override {}
    core::Id save(std::optional<core::Id>) override {
        ui_.ctx.db().run("INSERT INTO NoSuchTable VALUES (1)");
        return 0;
    }
};

TEST(ReportPlace, AnEditDialogOpenedFromAListIsNamedForItself) {
    enum class Way { Ok, TrappedHandler, BareHandler };
    for (const Way way : {Way::Ok, Way::TrappedHandler, Way::BareHandler}) {
        SCOPED_TRACE(static_cast<int>(way));
        test::Fixture f;
        f.newDatabase();
        widgets::ListDescription d;
        d.objectName = QStringLiteral("frmTaxRate");
        d.list = [](core::Context&, core::Id) { return std::vector<widgets::ListEntry>{}; };
        int failingLine = 0;
        d.editor = [](widgets::Ui& ui, QWidget* parent, std::optional<core::Id>, core::Id) {
            return std::unique_ptr<widgets::EditDialog>(std::make_unique<FailingEdit>(ui, parent));
        };
        widgets::ListDialog list(f.ui, d);
        f.modal.expect(QStringLiteral("frmAddTaxRate"), [&](QDialog& dialog) {
            auto& edit = static_cast<FailingEdit&>(dialog);
            edit.txtName->setText(QStringLiteral("VAT"));
            (way == Way::Ok ? edit.cmdOK : way == Way::TrappedHandler ? edit.cmdTrapped : edit.cmdBare)->click();
            failingLine = edit.failingLine;
            return QDialog::Rejected;
        });
        list.cmdAdd->click();
        const auto shown = onlyReport(f);
        EXPECT_FALSE(shown.message.contains(QStringLiteral("frmTaxRate"))) << shown.message.toStdString();
        EXPECT_FALSE(shown.message.contains(QStringLiteral("cmdAdd_Click"))) << shown.message.toStdString();
        if (way == Way::BareHandler) continue;
        EXPECT_TRUE(shown.message.contains(QStringLiteral("Module: frmAddTaxRate"))) << shown.message.toStdString();
        if (way == Way::Ok) {
            EXPECT_TRUE(shown.message.contains(QStringLiteral("Procedure: cmdOK_Click"))) << shown.message.toStdString();
        } else {
            EXPECT_TRUE(shown.message.contains(QStringLiteral("Procedure: txtPercentage_LostFocus"))) << shown.message.toStdString();
            EXPECT_TRUE(shown.message.contains(lineText(failingLine))) << shown.message.toStdString();
            EXPECT_TRUE(shown.file.contains(QStringLiteral("<LocalVariables>\r\n    <rate>12</rate>\r\n</LocalVariables>")))
                << shown.file.toStdString();
        }
    }
}

}  // namespace
