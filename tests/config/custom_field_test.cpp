#include "booking/booking_support.h"
#include "config/custom_field.h"
#include "core/settings_table.h"
#include "store/booking_udf.h"
#include "support/fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::Answer;

struct CustomField : test::Fixture {
    CustomField() { newDatabase(); }
    core::Id add(const QString& name) { return store::addBookingUdf(ctx.db(), name); }
    QStringList entries(const widgets::ListDialog& list) const {
        QStringList texts;
        for (int i = 0; i < list.lstItems->count(); ++i) texts << list.lstItems->item(i)->text();
        return texts;
    }
    void select(widgets::ListDialog& list, const QString& text) {
        list.lstItems->setCurrentRow(static_cast<int>(entries(list).indexOf(text)));
    }
    // Works the Choice Details dialog that the next command opens: checks the name it shows, then
    // types `name` and presses OK.
    void edit(const QString& shown, const QString& name) {
        modal.expect(QStringLiteral("frmAddBookingUDF"), [shown, name](QDialog& d) {
            auto& e = static_cast<config::CustomFieldChoiceEdit&>(d);
            EXPECT_EQ(e.txtName->text(), shown);
            e.txtName->setText(name);
            e.cmdOK->click();
            return d.result();
        });
    }
    static config::CustomFieldSettings& fields(widgets::ListDialog& list) {
        return *static_cast<config::CustomFieldSettings*>(list.fields);
    }
};

TEST(CustomField, TheDefaultChoiceComesFirstAndTheRestByName) {
    CustomField f;
    f.ctx.db().run("UPDATE BookingUDF SET Name = 'Zzz default' WHERE ID = 1");
    for (const char* name : {"walk-in", "Agent", "Ärzte", "Web"}) f.add(QString::fromUtf8(name));
    f.ctx.db().run("INSERT INTO BookingUDF (Name) VALUES (NULL)");
    widgets::ListDialog list{f.ui, config::customFieldList()};
    EXPECT_EQ(f.entries(list),
              (QStringList{"Not Selected", "", "Agent", QString::fromUtf8("Ärzte"), "walk-in", "Web"}));
    EXPECT_EQ(list.lstItems->currentRow(), 0);
    EXPECT_EQ(list.selectedId(), 1);
}

TEST(CustomField, AddAndRenameKeepTheTextAsTypedAndTheId) {
    CustomField f;
    auto& db = f.ctx.db();
    widgets::ListDialog list{f.ui, config::customFieldList()};
    f.edit(QString(), QStringLiteral("O'Brien's tours"));
    list.cmdAdd->click();
    EXPECT_EQ(f.entries(list), (QStringList{"Not Selected", "O'Brien's tours"}));
    EXPECT_EQ(list.lstItems->currentRow(), 0);

    const core::Id id = db.value("SELECT ID FROM BookingUDF WHERE Name = 'O''Brien''s tours'")->toInteger();
    db.run("INSERT INTO Booking (BookingUDFID) VALUES (?)", {id});
    f.select(list, QStringLiteral("O'Brien's tours"));
    f.edit(QStringLiteral("O'Brien's tours"), QStringLiteral(" Kelly's "));
    list.cmdEdit->click();
    EXPECT_EQ(store::bookingUdfName(db, id), QStringLiteral(" Kelly's "));
    EXPECT_EQ(db.value("SELECT u.Name FROM Booking b JOIN BookingUDF u ON u.ID = b.BookingUDFID")->toText(),
              QStringLiteral(" Kelly's "));

    // The default choice is renamed where the bookings show it; the list keeps calling it "Not Selected".
    f.select(list, QStringLiteral("Not Selected"));
    f.edit(QStringLiteral("Not Selected"), QStringLiteral("None"));
    emit list.lstItems->itemDoubleClicked(list.lstItems->currentItem());
    EXPECT_EQ(store::bookingUdfName(db, 1), QStringLiteral("None"));
    EXPECT_EQ(f.entries(list).front(), QStringLiteral("Not Selected"));

    // No name keeps the dialog open; Cancel writes nothing.
    f.modal.expect(QStringLiteral("frmAddBookingUDF"), [&f](QDialog& d) {
        auto& e = static_cast<config::CustomFieldChoiceEdit&>(d);
        f.prompts.expect(QStringLiteral("Please enter a custom field choice name to continue."));
        e.cmdOK->click();
        EXPECT_EQ(f.prompts.icons.back(), core::Icon::Critical);
        EXPECT_EQ(d.result(), 0);
        e.txtName->setText(QStringLiteral("Never stored"));
        e.cmdCancel->click();
        return d.result();
    });
    list.cmdAdd->click();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM BookingUDF")->toInteger(), 2);
    EXPECT_TRUE(f.prompts.done());
}

TEST(CustomField, RemovalsAndTheirRefusals) {
    CustomField f;
    auto& db = f.ctx.db();
    const core::Id used = f.add(QStringLiteral("Used"));
    const core::Id spare = f.add(QStringLiteral("Spare"));
    db.run("INSERT INTO Booking (BookingUDFID) VALUES (?)", {used});
    widgets::ListDialog list{f.ui, config::customFieldList()};

    struct Case {
        const char* entry;
        const char* message;
        Answer answer;
        bool kept;
    };
    const Case cases[] = {
        {"Not Selected", "This is the default option and so cannot be removed. You can however rename it, by pressing "
                         "the Edit button.", Answer::Ok, true},
        {"Used", "This Custom Field is in use by one or more bookings and so cannot be deleted. To delete this Custom "
                 "Field first remove the bookings and then try again.", Answer::Ok, true},
        {"Spare", "Are you sure you want to delete this Custom Field?", Answer::No, true},
        {"Spare", "Are you sure you want to delete this Custom Field?", Answer::Cancel, true},
        {"Spare", "Are you sure you want to delete this Custom Field?", Answer::Yes, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        f.select(list, QString::fromUtf8(c.entry));
        const core::Id id = list.selectedId();
        f.prompts.expect(QString::fromUtf8(c.message), c.answer);
        list.cmdRemove->click();
        EXPECT_EQ(store::bookingUdfName(db, id).has_value(), c.kept);
        // A refusal leaves the list as it was; a removal refills it.
        if (c.kept) EXPECT_EQ(list.lstItems->currentItem()->text(), QString::fromUtf8(c.entry));
        else EXPECT_EQ(list.lstItems->currentRow(), 0);
    }
    EXPECT_EQ(f.entries(list), (QStringList{"Not Selected", "Used"}));
    EXPECT_FALSE(store::bookingUdfName(db, spare));

    list.lstItems->setCurrentRow(-1);
    f.prompts.expect(QStringLiteral("Please select a Custom Field to remove."));
    list.cmdRemove->click();
    f.prompts.expect(
        QStringLiteral("No Custom Field has been selected to edit. Please select a Custom Field and try again."));
    list.cmdEdit->click();
    EXPECT_TRUE(f.prompts.done());
}

TEST(CustomField, AChoiceRemovedMeanwhileIsNotMadeAnew) {
    CustomField f;
    auto& db = f.ctx.db();
    const core::Id gone = f.add(QStringLiteral("Gone"));
    widgets::ListDialog list{f.ui, config::customFieldList()};
    f.select(list, QStringLiteral("Gone"));
    store::deleteBookingUdf(db, gone);
    f.prompts.expect(QStringLiteral("Record not found."));
    f.modal.expect(QStringLiteral("frmAddBookingUDF"), [](QDialog& d) {
        auto& e = static_cast<config::CustomFieldChoiceEdit&>(d);
        EXPECT_EQ(e.txtName->text(), QString());
        e.txtName->setText(QStringLiteral("Back again"));
        e.cmdOK->click();
        EXPECT_FALSE(e.saved());
        return d.result();
    });
    list.cmdEdit->click();
    EXPECT_EQ(f.prompts.icons.back(), core::Icon::None);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM BookingUDF")->toInteger(), 1);
    EXPECT_EQ(f.entries(list), (QStringList{"Not Selected"}));
}

TEST(CustomField, TheSettingsAreStoredOnlyByCloseOrEsc) {
    enum class Leave { Close, Esc, Frame };
    struct Case {
        Leave leave;
        bool stored;
    };
    for (const auto& c : {Case{Leave::Close, true}, Case{Leave::Esc, true}, Case{Leave::Frame, false}}) {
        SCOPED_TRACE(static_cast<int>(c.leave));
        CustomField f;
        widgets::ListDialog list{f.ui, config::customFieldList()};
        auto& fields = CustomField::fields(list);
        EXPECT_FALSE(fields.chkEnableCustomField->isChecked());
        EXPECT_EQ(fields.txtCustomFieldTitle->text(), QStringLiteral("Custom Field"));
        EXPECT_EQ(fields.txtCustomFieldTitle->maxLength(), widgets::kTextLength);
        fields.chkEnableCustomField->setChecked(true);
        fields.txtCustomFieldTitle->clear();
        list.show();
        switch (c.leave) {
            case Leave::Close: list.cmdCancel->click(); break;
            case Leave::Esc: QTest::keyClick(fields.txtCustomFieldTitle, Qt::Key_Escape); break;
            case Leave::Frame: list.close(); break;
        }
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(f.settings.get(core::setting::EnableCustomField), c.stored);
        EXPECT_EQ(f.settings.get(core::setting::CustomFieldTitle), c.stored ? QString() : QStringLiteral("Custom Field"));

        // The next opening shows what is stored.
        widgets::ListDialog again{f.ui, config::customFieldList()};
        EXPECT_EQ(CustomField::fields(again).chkEnableCustomField->isChecked(), c.stored);
    }
}

// The booking's customer step shows the field as the dialog left it, and stores the choice.
TEST(CustomField, TheBookingFollowsTheSettingsAtItsCustomerStep) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        test::Booking f;
        const core::Id web = store::addBookingUdf(f.ctx.db(), QStringLiteral("Web"));
        f.modal.expect(QStringLiteral("frmBookingUDF"), [enabled](QDialog& d) {
            auto& list = static_cast<widgets::ListDialog&>(d);
            CustomField::fields(list).chkEnableCustomField->setChecked(enabled);
            CustomField::fields(list).txtCustomFieldTitle->setText(QStringLiteral("Heard of us by"));
            list.cmdCancel->click();
            return d.result();
        });
        config::showCustomFieldDialog(f.ui, &f.main);
        const qint64 d = f.departure(test::on(2027, 1, 5), test::on(2027, 1, 5, 17));
        f.main.menus.mnuReservationAdd->trigger();
        f.choose(d);
        f.next();
        auto& step = *f.view().customerStep;
        EXPECT_EQ(step.cboBookingUDF->isVisibleTo(&step), enabled);
        if (enabled) {
            EXPECT_EQ(step.lblLabels_17->text(), QStringLiteral("Heard of us by:"));
            ASSERT_EQ(step.cboBookingUDF->count(), 2);
            EXPECT_EQ(step.cboBookingUDF->currentText(), QStringLiteral("Not Selected"));
            step.cboBookingUDF->select(1);
        }
        f.type(step.contact.txtFirstname, QStringLiteral("Ann"));
        f.type(step.contact.txtLastname, QStringLiteral("Lee"));
        f.next();
        EXPECT_EQ(f.ctx.db().value("SELECT BookingUDFID FROM Booking")->toInteger(), enabled ? web : 1);
    }
}

}  // namespace
