#include "config/room_dialog.h"
#include "core/settings.h"
#include "store/rooms.h"
#include "support/fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using config::RoomDialog;
using core::Money;

struct Rooms : test::Fixture {
    platform::Database& db = newDatabase();

    Rooms() { settings.set(core::setting::CommoditySingular, QStringLiteral("Cabin")); }
    // A dialog shown and active, as the user sees it.
    std::unique_ptr<RoomDialog> open(std::optional<core::Id> room = std::nullopt) {
        auto d = std::make_unique<RoomDialog>(ui, room);
        d->show();
        QApplication::setActiveWindow(d.get());
        return d;
    }
    static void type(QWidget* box, const QString& text) {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }
    core::Id addRoom(const store::Room& r) { return store::addRoom(db, r); }
    qint64 count(const char* sql) { return db.value(platform::Sql{sql})->toInteger(); }
};

Money whole(qint64 n) { return Money::fromWhole(n); }

TEST(RoomDialog, ANewUnitOpensWithItsDefaultsAndSavesWhatTheBoxesShow) {
    Rooms f;
    auto d = f.open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Cabin Details"));
    EXPECT_EQ(d->lblName->text(), QStringLiteral("Cabin Name:"));
    EXPECT_EQ(d->lblNotes->text(), QStringLiteral("Cabin Notes:"));
    EXPECT_EQ(d->cboTaxRate->currentText(), QStringLiteral("n/a"));
    EXPECT_EQ(d->cboChargePer->currentText(), QStringLiteral("Night"));
    EXPECT_EQ(d->cboAccount->currentText(), QStringLiteral("No Commission"));
    EXPECT_EQ(d->txtCommissionPercentage->text(), QStringLiteral("0"));
    EXPECT_FALSE(d->txtCommissionPercentage->isEnabled());
    for (auto* box : {d->txtUnitPrice, d->txtLowUnitPrice, d->txtHighUnitPrice, d->txtLowWeekendPrice,
                      d->txtHighWeekendPrice})
        EXPECT_EQ(box->text(), QStringLiteral("$0.00"));
    EXPECT_TRUE(d->txtLowWeekendPrice->isEnabled());
    // Commissions are off by default, and the seasonal prices alike: both panels are folded away.
    EXPECT_FALSE(d->advancedShown());
    EXPECT_EQ(d->lblShowAdvancedPricing->text(), QStringLiteral("Show Advanced Pricing"));
    EXPECT_TRUE(d->picAdvancedPrice->isHidden());
    EXPECT_TRUE(d->picCommission->isHidden());
    const int folded = d->height();
    QTest::mouseClick(d->lblShowAdvancedPricing, Qt::LeftButton);
    EXPECT_EQ(d->lblShowAdvancedPricing->text(), QStringLiteral("Hide Advanced Pricing"));
    EXPECT_GT(d->height(), folded);
    EXPECT_TRUE(d->picShowAdvancedPricing[0]->isHidden());
    EXPECT_FALSE(d->picShowAdvancedPricing[1]->isHidden());

    // An empty name is refused and nothing is written, not even the panel's state.
    f.prompts.expect(QStringLiteral("No Cabin name has been entered. Please enter a Cabin name to continue."));
    d->cmdOK->click();
    EXPECT_TRUE(d->txtName->hasFocus());
    EXPECT_FALSE(f.settings.get(core::setting::AdvancedPricing));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM room"), 0);

    Rooms::type(d->txtName, QStringLiteral("O'Brien's"));
    Rooms::type(d->txtNotes, QStringLiteral("Sea \"view\""));
    Rooms::type(d->txtHighWeekendPrice, QStringLiteral("7.125"));
    SelectCombo(*d->cboChargePer, QStringLiteral("Week"));  // the weekend prices are kept all the same
    Rooms::type(d->txtUnitPrice, QStringLiteral("1,234.5"));
    d->cmdOK->click();  // Enter's way: the unit price box keeps the focus
    ASSERT_TRUE(d->savedRoom());
    EXPECT_TRUE(f.prompts.done());
    EXPECT_TRUE(f.settings.get(core::setting::AdvancedPricing));
    const auto r = store::room(f.db, *d->savedRoom());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, QStringLiteral("O'Brien's"));
    EXPECT_EQ(r->notes, QStringLiteral("Sea \"view\""));
    EXPECT_EQ(r->chargeForEach, QStringLiteral("Week"));
    EXPECT_EQ(r->unitPrice, Money::fromUnits(12'345'000));
    // The prices never set follow the unit price; the one typed stays, four decimals kept.
    EXPECT_EQ(r->lowUnitPrice, r->unitPrice);
    EXPECT_EQ(r->highUnitPrice, r->unitPrice);
    EXPECT_EQ(r->lowWeekendPrice, r->unitPrice);
    EXPECT_EQ(r->highWeekendPrice, Money::fromUnits(71'250));
    EXPECT_EQ(r->taxRateId, 1);
    EXPECT_EQ(r->commissionId, store::kNoCommission);
}

TEST(RoomDialog, EachBasisSwitchesTheWeekendPrices) {
    Rooms f;
    auto d = f.open();
    const struct {
        const char* basis;
        bool weekends;
    } cases[] = {{"Week", false},  {"Night and Person", true}, {"Week and Person", false}, {"Hour", true},
                 {"Month", false}, {"Person", true},           {"Month and Person", false}, {"Night", true}};
    ASSERT_EQ(d->cboChargePer->count(), 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.basis);
        SelectCombo(*d->cboChargePer, QString::fromLatin1(c.basis));
        EXPECT_EQ(d->txtLowWeekendPrice->isEnabled(), c.weekends);
        EXPECT_EQ(d->txtHighWeekendPrice->isEnabled(), c.weekends);
    }
}

TEST(RoomDialog, LeavingTheUnitPriceCarriesItToSeasonalPricesNeverSetOrAllAlike) {
    const struct {
        std::array<qint64, 4> before;
        std::array<qint64, 4> after;
    } cases[] = {
        {{10, 10, 10, 10}, {12, 12, 12, 12}},
        {{10, 10, 15, 15}, {10, 10, 15, 15}},
        {{0, 10, 15, 15}, {12, 10, 15, 15}},
        {{0, 12, 12, 0}, {12, 12, 12, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before[0] * 1000 + c.before[2]);
        Rooms f;
        f.settings.set(core::setting::AdvancedPricing, true);
        store::Room r;
        r.name = QStringLiteral("A");
        r.unitPrice = whole(10);
        r.lowUnitPrice = whole(c.before[0]);
        r.highUnitPrice = whole(c.before[1]);
        r.lowWeekendPrice = whole(c.before[2]);
        r.highWeekendPrice = whole(c.before[3]);
        const core::Id id = f.addRoom(r);
        auto d = f.open(id);
        EXPECT_TRUE(d->advancedShown());
        Rooms::type(d->txtUnitPrice, QStringLiteral("12"));
        d->txtName->setFocus();  // leaves the box
        EXPECT_EQ(d->txtLowUnitPrice->value(), whole(c.after[0]));
        EXPECT_EQ(d->txtHighUnitPrice->value(), whole(c.after[1]));
        EXPECT_EQ(d->txtLowWeekendPrice->value(), whole(c.after[2]));
        EXPECT_EQ(d->txtHighWeekendPrice->text(), QStringLiteral("$%1.00").arg(c.after[3]));
        // Letters typed there stay as typed when the box is left.
        Rooms::type(d->txtUnitPrice, QStringLiteral("abc"));
        d->txtName->setFocus();
        EXPECT_EQ(d->txtUnitPrice->text(), QStringLiteral("abc"));
        EXPECT_EQ(d->txtLowUnitPrice->value(), whole(c.after[0]));
    }
}

TEST(RoomDialog, TextThatIsNoPriceOrPercentageIsRefusedAtOkAndNothingIsStored) {
    Rooms f;
    f.settings.set(core::setting::EnableCommission, true);
    const core::Id account = [&] {
        f.db.run("INSERT INTO Commission (Name) VALUES ('Agent')");
        return f.db.lastInsertId();
    }();
    const struct {
        const char* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {"txtLowUnitPrice", "ten", "The Low Season Unit Price entered is not an amount."},
        {"txtHighWeekendPrice", "99999999999999999999", "The High Season Weekend Price entered is out of range."},
        {"txtUnitPrice", "3,5", "The Unit Price entered is not an amount."},
        {"txtCommissionPercentage", "1,000", "The Commission Percentage entered is out of range."},
        {"txtCommissionPercentage", "x", "The Commission Percentage entered is not a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto d = f.open();
        EXPECT_FALSE(d->picCommission->isHidden());
        Rooms::type(d->txtName, QStringLiteral("A"));
        SelectCombo_ItemData(*d->cboAccount, account);
        EXPECT_TRUE(d->txtCommissionPercentage->isEnabled());
        if (!d->advancedShown()) d->lblShowAdvancedPricing_Click();
        auto* box = d->findChild<QLineEdit*>(QLatin1String(c.box));
        Rooms::type(box, QString::fromLatin1(c.typed));
        f.prompts.expect(QString::fromLatin1(c.message));
        d->cmdOK->click();
        EXPECT_TRUE(box->hasFocus());
        EXPECT_FALSE(d->savedRoom());
        EXPECT_TRUE(f.prompts.done());
    }
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM room"), 0);
}

TEST(RoomDialog, AStoredUnitLoadsBackAndIsUpdatedInPlace) {
    Rooms f;
    f.settings.set(core::setting::EnableCommission, true);
    f.db.run("INSERT INTO TaxRate (Name, Percentage) VALUES ('GST', 12.5)");
    const core::Id gst = f.db.lastInsertId();
    f.db.run("INSERT INTO Commission (Name) VALUES ('Agent')");
    const core::Id agent = f.db.lastInsertId();
    store::Room r;
    r.name = QStringLiteral("It's");
    r.notes = QStringLiteral("n");
    r.unitPrice = whole(50);
    r.lowUnitPrice = r.highUnitPrice = r.lowWeekendPrice = r.highWeekendPrice = whole(40);
    r.chargeForEach = QStringLiteral("Month and Person");
    r.taxRateId = gst;
    r.commissionId = agent;
    r.commissionPercentage = core::Percentage::fromDouble(7.5);
    const core::Id id = f.addRoom(r);

    auto d = f.open(id);
    EXPECT_EQ(d->txtName->text(), QStringLiteral("It's"));
    EXPECT_EQ(d->cboTaxRate->currentText(), QStringLiteral("GST (12.5%)"));
    EXPECT_EQ(d->cboChargePer->currentText(), QStringLiteral("Month and Person"));
    EXPECT_FALSE(d->txtLowWeekendPrice->isEnabled());
    EXPECT_EQ(d->cboAccount->currentText(), QStringLiteral("Agent"));
    EXPECT_EQ(d->txtCommissionPercentage->text(), QStringLiteral("7.5"));
    EXPECT_EQ(d->txtUnitPrice->text(), QStringLiteral("$50.00"));
    EXPECT_FALSE(d->advancedShown());  // alike, and the setting off
    const int withCommission = d->height();

    // "No Commission" is stored as -1 and loads back as itself.
    SelectCombo(*d->cboAccount, QStringLiteral("No Commission"));
    EXPECT_FALSE(d->txtCommissionPercentage->isEnabled());
    Rooms::type(d->txtName, QStringLiteral("Bob's"));
    d->cmdOK->click();
    EXPECT_EQ(d->savedRoom(), id);
    const auto after = store::room(f.db, id);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->name, QStringLiteral("Bob's"));
    EXPECT_EQ(after->commissionId, store::kNoCommission);
    EXPECT_EQ(after->lowWeekendPrice, whole(40));  // kept while its box is switched off
    EXPECT_EQ(after->taxRateId, gst);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM room"), 1);

    // Without commissions the panel goes and the dialog is shorter.
    f.settings.set(core::setting::EnableCommission, false);
    auto without = f.open(id);
    EXPECT_EQ(without->cboAccount->currentText(), QStringLiteral("No Commission"));
    EXPECT_TRUE(without->picCommission->isHidden());
    EXPECT_LT(without->height(), withCommission);
}

TEST(RoomDialog, AnUnknownBasisIsKeptAndAUnitThatHasGoneIsToldAtOk) {
    Rooms f;
    store::Room r;
    r.name = QStringLiteral("A");
    r.chargeForEach = QStringLiteral("night");  // the case counts
    const core::Id id = f.addRoom(r);
    auto d = f.open(id);
    EXPECT_EQ(d->cboChargePer->currentIndex(), -1);
    EXPECT_TRUE(d->txtLowWeekendPrice->isEnabled());
    d->cmdOK->click();
    EXPECT_EQ(store::room(f.db, id)->chargeForEach, QStringLiteral("night"));

    auto gone = f.open(id + 1);
    EXPECT_EQ(gone->txtName->text(), QString());
    EXPECT_EQ(gone->txtUnitPrice->text(), QString());
    EXPECT_EQ(gone->cboTaxRate->currentIndex(), -1);
    Rooms::type(gone->txtName, QStringLiteral("B"));
    f.prompts.expect(QStringLiteral("Record not found."));
    gone->cmdOK->click();
    EXPECT_FALSE(gone->savedRoom());
    EXPECT_EQ(gone->result(), QDialog::Accepted);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM room"), 1);
    EXPECT_TRUE(f.prompts.done());
}

TEST(RoomDialog, PricesUnderACommaDecimalLocale) {
    Rooms f;
    f.ctx.regional = core::Regional(QLocale(QLocale::German, QLocale::Germany));
    f.modal.expect(QStringLiteral("frmRoomAdd"), [&](QDialog& dialog) {
        auto& d = static_cast<RoomDialog&>(dialog);
        d.show();
        QApplication::setActiveWindow(&d);
        Rooms::type(d.txtName, QStringLiteral("Zimmer"));
        Rooms::type(d.txtUnitPrice, QStringLiteral("1.234,56"));
        d.txtName->setFocus();
        EXPECT_EQ(d.txtLowUnitPrice->value(), Money::fromUnits(12'345'600));
        d.lblShowAdvancedPricing_Click();
        Rooms::type(d.txtHighUnitPrice, QStringLiteral("99,5"));
        d.cmdOK->click();
        return d.result();
    });
    const auto saved = config::showRoomDialog(f.ui, nullptr, std::nullopt);
    ASSERT_TRUE(saved);
    const auto r = store::room(f.db, *saved);
    EXPECT_EQ(r->unitPrice, Money::fromUnits(12'345'600));
    EXPECT_EQ(r->highUnitPrice, Money::fromUnits(995'000));
    EXPECT_EQ(r->lowWeekendPrice, Money::fromUnits(12'345'600));
    EXPECT_TRUE(f.modal.done());
}

}  // namespace
