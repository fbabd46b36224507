#include "charges/commission_accounts.h"
#include "charges/commission_payments.h"
#include "charges/items.h"
#include "charges/payment_methods.h"
#include "store/commissions.h"
#include "store/items.h"
#include "store/payment_methods.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

namespace {

using core::Answer;
using core::Money;

struct Lists : test::Fixture {
    Lists() {
        newDatabase();
        state.gsCommodityPlural = QStringLiteral("Tours");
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

}  // namespace
