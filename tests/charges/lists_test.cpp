#include "charges/commission_accounts.h"
#include "charges/commission_payments.h"
#include "charges/items.h"
#include "charges/payment_methods.h"
#include "charges/tax_rates.h"
#include "store/commissions.h"
#include "store/items.h"
#include "store/payment_methods.h"
#include "store/tax_rates.h"
#include "support/fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::Answer;
using core::Money;
using core::Percentage;

struct Lists : test::Fixture {
    Lists() {
        newDatabase();
    }
    static QStringList entries(const widgets::ListDialog& list) {
        QStringList texts;
        for (int i = 0; i < list.lstItems->count(); ++i) texts << list.lstItems->item(i)->text();
        return texts;
    }
    static void select(widgets::ListDialog& list, const QString& text) {
        list.lstItems->setCurrentRow(static_cast<int>(entries(list).indexOf(text)));
    }
};

TEST(ChargeableItems, AddEditAndTheInUseCheck) {
    Lists f;
    widgets::ListDialog list(f.ui, charges::itemsList());
    EXPECT_TRUE(Lists::entries(list).isEmpty());  // the reserved rows never show

    f.modal.expect(QStringLiteral("frmChargeableItemAdd"), [](QDialog& d) {
        auto& e = static_cast<charges::ItemEdit&>(d);
        EXPECT_EQ(e.txtSalePrice->text(), QStringLiteral("$0.00"));
        EXPECT_EQ(e.cboTaxRate->currentText(), QStringLiteral("N/A"));
        EXPECT_FALSE(e.chkIsDefault->isChecked());
        e.txtName->setText(QStringLiteral("O'Lunch"));
        e.txtSalePrice->setText(QStringLiteral("1,212.5"));
        widgets::SelectCombo(*e.cboTaxRate, QStringLiteral("Sales Tax"));
        e.chkIsDefault->setChecked(true);
        e.cmdOK->click();
        return d.result();
    });
    list.cmdAdd->click();
    ASSERT_EQ(Lists::entries(list), QStringList{"O'Lunch"});
    const auto items = store::listedItems(f.ctx.db());
    EXPECT_EQ(items[0].saleAmount, Money::fromUnits(12125000));
    EXPECT_EQ(items[0].taxRateId, 2);
    EXPECT_TRUE(items[0].isDefault);

    f.modal.expect(QStringLiteral("frmChargeableItemAdd"), [](QDialog& d) {
        auto& e = static_cast<charges::ItemEdit&>(d);
        EXPECT_EQ(e.txtSalePrice->text(), QStringLiteral("$1,212.50"));
        EXPECT_EQ(e.cboTaxRate->currentText(), QStringLiteral("Sales Tax"));
        e.txtSalePrice->clear();  // an empty price is 0
        e.cmdOK->click();
        return d.result();
    });
    list.cmdEdit->click();
    EXPECT_EQ(store::item(f.ctx.db(), items[0].id)->saleAmount, Money{});

    f.ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity) VALUES (99, ?, 1)", {items[0].id});
    f.prompts.expect(QStringLiteral("This Item is in use by one or more Bookings and so cannot be deleted."));
    list.cmdRemove->click();
    f.ctx.db().run("DELETE FROM InvoiceLine");
    f.prompts.expect(QStringLiteral("Are you sure you want to delete this Item?"), Answer::Yes);
    list.cmdRemove->click();
    EXPECT_FALSE(store::item(f.ctx.db(), items[0].id));
    f.prompts.expect(QStringLiteral("Please select a Item to remove."));
    list.cmdRemove->click();
}

TEST(PaymentMethods, AddRenameAndRemoveWithoutACheck) {
    Lists f;
    f.ctx.db().run("INSERT INTO Booking (PaymentMethod) VALUES ('Cheque')");
    widgets::ListDialog list(f.ui, charges::paymentMethodsList());
    EXPECT_EQ(Lists::entries(list), (QStringList{"Cash", "Credit Card", "Cheque", "Bank Transfer"}));
    f.modal.expect(QStringLiteral("frmAddPaymentMethod"), [](QDialog& d) {
        auto& e = static_cast<charges::PaymentMethodEdit&>(d);
        e.txtName->setText(QStringLiteral("Cash"));  // two methods may carry one text
        e.cmdOK->click();
        return d.result();
    });
    list.cmdAdd->click();
    EXPECT_EQ(Lists::entries(list).count(QStringLiteral("Cash")), 2);
    Lists::select(list, QStringLiteral("Cheque"));
    f.prompts.expect(QStringLiteral("Are you sure you want to delete this Payment Method?"), Answer::Yes);
    list.cmdRemove->click();
    EXPECT_FALSE(Lists::entries(list).contains(QStringLiteral("Cheque")));
    EXPECT_EQ(f.ctx.db().value("SELECT PaymentMethod FROM Booking")->toText(), QStringLiteral("Cheque"));
}

TEST(CommissionAccounts, AnAccountInUseIsKept) {
    Lists f;
    auto& db = f.ctx.db();
    const core::Id paid = store::addAccount(db, QStringLiteral("Paid"), {});
    const core::Id ofTour = store::addAccount(db, QStringLiteral("Of a departure"), {});
    const core::Id ofBooking = store::addAccount(db, QStringLiteral("Of a booking"), {});
    const core::Id free = store::addAccount(db, QStringLiteral("Free"), {});
    store::addCommissionPayment(db, {0, paid, {}, Money::fromWhole(1), test::kNow, {}});
    db.run("INSERT INTO TourInstance (CommissionID) VALUES (?)", {ofTour});
    db.run("INSERT INTO Booking (CommissionID) VALUES (?)", {ofBooking});
    widgets::ListDialog list(f.ui, charges::accountsList());
    EXPECT_EQ(Lists::entries(list), (QStringList{"Free", "Of a booking", "Of a departure", "Paid"}));

    const struct {
        const char* account;
        const char* message;
    } refusals[] = {
        {"Paid", "This Commission Account has payments made to it and so cannot be deleted."},
        {"Of a departure", "This Commission Account is in use by one or more Tours and so cannot be deleted. To "
                           "delete this Commission Account first remove the Tours and then try again."},
        {"Of a booking", "This Commission Account is in use by one or more Bookings and so cannot be deleted."},
    };
    for (const auto& r : refusals) {
        Lists::select(list, QString::fromUtf8(r.account));
        f.prompts.expect(QString::fromUtf8(r.message));
        list.cmdRemove->click();
    }
    Lists::select(list, QStringLiteral("Free"));
    f.prompts.expect(QStringLiteral("Are you sure you want to delete this Commission Account?"), Answer::Yes);
    list.cmdRemove->click();
    EXPECT_FALSE(store::account(db, free));
    EXPECT_EQ(store::listedAccounts(db).size(), 3u);

    Lists::select(list, QStringLiteral("Paid"));
    f.modal.expect(QStringLiteral("frmAddAccount"), [](QDialog& d) {
        auto& e = static_cast<charges::AccountEdit&>(d);
        EXPECT_EQ(e.txtName->text(), QStringLiteral("Paid"));
        e.txtNotes->setText(QStringLiteral("Agent's note"));
        e.cmdOK->click();
        return d.result();
    });
    list.cmdEdit->click();
    EXPECT_EQ(store::account(db, paid)->notes, QStringLiteral("Agent's note"));
}

TEST(CommissionPayments, TheProposalIsWhatIsStillDue) {
    Lists f;
    auto& db = f.ctx.db();
    {
        widgets::ListDialog empty(f.ui, charges::commissionPaymentsList());
        f.prompts.expect(QStringLiteral("No Commission Accounts exist to add a payment to."));
        empty.cmdAdd->click();
        f.prompts.expect(QStringLiteral("No Payment has been selected to edit. Please select a Payment and try again."));
        empty.cmdEdit->click();
    }
    const core::Id agent = store::addAccount(db, QStringLiteral("Agent"), {});
    const core::Id broker = store::addAccount(db, QStringLiteral("Broker"), {});
    db.run("INSERT INTO Booking (CommissionID, CommissionAmount) VALUES (?, 500000), (?, 80000)", {agent, broker});
    widgets::ListDialog list(f.ui, charges::commissionPaymentsList());
    ASSERT_EQ(list.cboFilter->count(), 3);
    EXPECT_EQ(list.cboFilter->itemText(0), QStringLiteral("All Payments"));

    const auto pay = [&](const char* amount, const QDate& day) {
        f.modal.expect(QStringLiteral("frmAddCommissionPayment"), [amount, day](QDialog& d) {
            auto& e = static_cast<charges::CommissionPaymentEdit&>(d);
            e.txtAmount->setText(QString::fromUtf8(amount));
            e.dtSubmittedDate->setValue(day);
            e.cmdOK->click();
            return d.result();
        });
        list.cmdAdd->click();
    };
    // "All Payments" proposes for the first account by name.
    f.modal.expect(QStringLiteral("frmAddCommissionPayment"), [](QDialog& d) {
        auto& e = static_cast<charges::CommissionPaymentEdit&>(d);
        EXPECT_EQ(e.cboAccount->currentText(), QStringLiteral("Agent"));
        EXPECT_EQ(e.txtAmount->text(), QStringLiteral("$50.00"));
        EXPECT_EQ(e.dtSubmittedDate->value(), test::kNow.date());
        e.cmdCancel->click();
        return d.result();
    });
    list.cmdAdd->click();
    pay("30", QDate(2026, 12, 1));
    list.cboFilter->select(1);  // Agent
    f.modal.expect(QStringLiteral("frmAddCommissionPayment"), [agent, broker](QDialog& d) {
        auto& e = static_cast<charges::CommissionPaymentEdit&>(d);
        EXPECT_EQ(e.cboAccount->currentText(), QStringLiteral("Agent"));
        EXPECT_EQ(e.txtAmount->text(), QStringLiteral("$20.00"));  // 50 less the 30 paid
        widgets::SelectCombo_ItemData(*e.cboAccount, broker);
        EXPECT_EQ(e.txtAmount->text(), QStringLiteral("$8.00"));
        widgets::SelectCombo_ItemData(*e.cboAccount, agent);
        e.txtAmount->clear();  // an empty amount is saved as 0
        e.txtNotes->setText(QStringLiteral("it's nothing"));
        e.cmdOK->click();
        return d.result();
    });
    list.cmdAdd->click();
    ASSERT_EQ(list.gItems->rows(), 2);
    EXPECT_EQ(list.gItems->grid().text(0, 1), QStringLiteral("$30.00"));
    EXPECT_EQ(list.gItems->grid().text(0, 2), QStringLiteral("12/1/2026"));
    EXPECT_EQ(list.gItems->grid().text(1, 1), QStringLiteral("$0.00"));

    // The date is stored as a date; the edited payment stays selected.
    list.gItems->selectRow(1);
    const core::Id second = list.selectedId();
    f.modal.expect(QStringLiteral("frmAddCommissionPayment"), [](QDialog& d) {
        auto& e = static_cast<charges::CommissionPaymentEdit&>(d);
        EXPECT_EQ(e.txtNotes->text(), QStringLiteral("it's nothing"));
        EXPECT_EQ(e.txtAmount->text(), QStringLiteral("$0.00"));
        e.dtSubmittedDate->setValue(QDate(2025, 11, 30));
        e.txtAmount->setText(QStringLiteral("5.5"));
        e.cmdOK->click();
        return d.result();
    });
    list.cmdEdit->click();
    EXPECT_EQ(list.selectedId(), second);
    EXPECT_EQ(list.gItems->selectedRow(), 0);  // now the earliest
    EXPECT_EQ(db.value("SELECT SubmittedDate FROM CommissionPayment WHERE ID = ?", {second})->toText(),
              QStringLiteral("2025-11-30 09:30:00"));
    EXPECT_EQ(store::commissionPayment(db, second)->amount, Money::fromUnits(55000));

    f.prompts.expect(QStringLiteral("Are you sure you want to delete this Payment?"), Answer::Yes);
    list.cmdRemove->click();
    EXPECT_EQ(list.gItems->rows(), 1);
}

// Every typed box of the edit dialogs, typed over as a user does and read when OK is pressed by
// its button or by Enter, the box still holding the focus.
TEST(EditDialogs, TypedBoxesStoreWhatTheyShowOrRefuseIt) {
    Lists f;
    auto& db = f.ctx.db();
    const core::Id agent = store::addAccount(db, QStringLiteral("Agent"), {});
    enum class Box { Percentage, SalePrice, Amount, Date };
    struct Case {
        Box box;
        const char* typed;
        const char* stored;   // nullptr: refused, nothing stored
        const char* message;  // the start of the refusal
    };
    const Case cases[] = {
        {Box::Percentage, "17.5", "17.5", nullptr},
        {Box::Percentage, "-2.5%", "-2.5", nullptr},  // a negative rate is a discount
        {Box::Percentage, "999.99", "999.99", nullptr},
        {Box::Percentage, "2,5", nullptr, "The Percentage entered is not a number."},
        {Box::Percentage, "1,000", nullptr, "The Percentage entered is out of range."},
        {Box::Percentage, "12345678901234", nullptr, "The Percentage entered is out of range."},
        {Box::Percentage, "1e308", nullptr, "The Percentage entered is not a number."},
        {Box::Percentage, "seven", nullptr, "The Percentage entered is not a number."},
        {Box::Percentage, "", nullptr, "The Percentage entered is not a number."},
        {Box::SalePrice, "12.3456", "12.3456", nullptr},  // a price keeps four decimals
        {Box::SalePrice, "$1,212.5", "1212.5", nullptr},
        {Box::SalePrice, "", "0", nullptr},
        {Box::SalePrice, "1.234,56", nullptr, "The Sale Price entered is not an amount."},
        {Box::SalePrice, "123456789012345", nullptr, "The Sale Price entered is out of range."},
        {Box::SalePrice, "twelve", nullptr, "The Sale Price entered is not an amount."},
        {Box::Amount, "33.335", "33.34", nullptr},  // money paid takes the currency's decimals
        {Box::Amount, "", "0", nullptr},
        {Box::Amount, "123456789012345", nullptr, "The Amount entered is out of range."},
        {Box::Amount, "12345678901234567890", nullptr, "The Amount entered is out of range."},
        {Box::Amount, "1e308", nullptr, "The Amount entered is not an amount."},
        {Box::Date, "1/15/2027", "2027-01-15", nullptr},
        {Box::Date, "15 Jan 2027", nullptr, "The Date entered is not a date."},
        {Box::Date, "2/30/2027", nullptr, "The Date entered is not a date."},
    };
    const auto rows = [&db] {
        return db
            .value(
                "SELECT (SELECT COUNT(*) FROM TaxRate) + (SELECT COUNT(*) FROM Item) + "
                "(SELECT COUNT(*) FROM CommissionPayment)")
            ->toInteger();
    };
    for (const Case& c : cases) {
        for (const bool enter : {false, true}) {
            const QString label = QString::fromLatin1(c.typed) + (enter ? QStringLiteral(" Enter") : QString());
            std::unique_ptr<widgets::EditDialog> dialog;
            widgets::TypedBox* box = nullptr;
            switch (c.box) {
                case Box::Percentage: {
                    auto d = std::make_unique<charges::TaxRateEdit>(f.ui, std::nullopt);
                    box = d->txtPercentage;
                    dialog = std::move(d);
                    break;
                }
                case Box::SalePrice: {
                    auto d = std::make_unique<charges::ItemEdit>(f.ui, std::nullopt);
                    box = d->txtSalePrice;
                    dialog = std::move(d);
                    break;
                }
                case Box::Amount:
                case Box::Date: {
                    auto d = std::make_unique<charges::CommissionPaymentEdit>(f.ui, std::nullopt, agent);
                    box = c.box == Box::Amount ? static_cast<widgets::TypedBox*>(d->txtAmount) : d->dtSubmittedDate;
                    dialog = std::move(d);
                    break;
                }
            }
            dialog->prepare();
            dialog->show();
            if (dialog->txtName) dialog->txtName->setText(QStringLiteral("Named"));
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            const qint64 before = rows();
            if (c.message) f.prompts.expect(QString::fromLatin1(c.message));
            if (enter) {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                dialog->cmdOK->click();
            }
            EXPECT_TRUE(f.prompts.done()) << label.toStdString();
            const auto saved = dialog->saved();
            if (!c.stored) {
                EXPECT_FALSE(saved) << label.toStdString();
                EXPECT_TRUE(dialog->isVisible()) << label.toStdString();
                EXPECT_EQ(rows(), before) << label.toStdString();
                continue;
            }
            ASSERT_TRUE(saved) << label.toStdString();
            EXPECT_FALSE(dialog->isVisible()) << label.toStdString();
            const QString stored = QString::fromLatin1(c.stored);
            switch (c.box) {
                case Box::Percentage:
                    EXPECT_EQ(store::taxRate(db, *saved)->percentage, *Percentage::fromDecimalText(stored)) << c.typed;
                    break;
                case Box::SalePrice:
                    EXPECT_EQ(store::item(db, *saved)->saleAmount, *Money::fromDecimalText(stored)) << c.typed;
                    break;
                case Box::Amount:
                    EXPECT_EQ(store::commissionPayment(db, *saved)->amount, *Money::fromDecimalText(stored)) << c.typed;
                    break;
                case Box::Date:
                    EXPECT_EQ(store::commissionPayment(db, *saved)->submitted.date(),
                              QDate::fromString(stored, Qt::ISODate))
                        << c.typed;
                    break;
            }
        }
    }
}

// A new row comes back as the id that it was given, an edited row as its own id, a cancelled
// edit as none; the name box takes at most what its column holds.
TEST(EditDialogs, TheRowSavedIsHandedBack) {
    Lists f;
    auto& db = f.ctx.db();
    struct List {
        widgets::ListDescription description;
        const char* editor;
        std::function<QString(core::Id)> name;  // the stored name of a row; empty when there is none
    };
    const auto named = [](auto found) { return found ? found->name : QString(); };
    List lists[] = {
        {charges::taxRatesList(), "frmAddTaxRate", [&](core::Id id) { return named(store::taxRate(db, id)); }},
        {charges::itemsList(), "frmChargeableItemAdd", [&](core::Id id) { return named(store::item(db, id)); }},
        {charges::paymentMethodsList(), "frmAddPaymentMethod",
         [&](core::Id id) {
             const auto m = store::paymentMethod(db, id);
             return m ? m->method : QString();
         }},
        {charges::accountsList(), "frmAddAccount", [&](core::Id id) { return named(store::account(db, id)); }},
    };
    const QString longName(300, QLatin1Char('n'));
    for (auto& l : lists) {
        widgets::ListDialog list(f.ui, l.description);
        const auto type = [&](const QString& name, bool ok) {
            f.modal.expect(QString::fromLatin1(l.editor), [name, ok](QDialog& d) {
                auto& e = static_cast<widgets::EditDialog&>(d);
                e.txtName->selectAll();
                QTest::keyClicks(e.txtName, name);
                (ok ? e.cmdOK : e.cmdCancel)->click();
                return d.result();
            });
        };
        type(longName, true);
        const auto added = list.openEditor(std::nullopt);
        ASSERT_TRUE(added) << l.editor;
        EXPECT_EQ(l.name(*added), longName.left(255)) << l.editor;

        type(QStringLiteral("Renamed"), true);
        EXPECT_EQ(list.openEditor(*added), added) << l.editor;
        EXPECT_EQ(l.name(*added), QStringLiteral("Renamed")) << l.editor;

        type(QStringLiteral("Not saved"), false);
        EXPECT_EQ(list.openEditor(*added), std::nullopt) << l.editor;
        EXPECT_EQ(l.name(*added), QStringLiteral("Renamed")) << l.editor;
    }
}

}  // namespace
