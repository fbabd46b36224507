#include "booking/customer_search_dialog.h"
#include "booking/find_booking_dialog.h"
#include "booking/summary_dialog.h"
#include "booking_support.h"
#include "charges/invoice_line_dialog.h"

#include <QCheckBox>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using core::Answer;
using test::on;

const QString kHostile = QStringLiteral("O'Zoë \"翔太\" }\\par <b><fax>, 5%");

TEST(BookingView, TheWholeRoadOfANewBooking) {
    test::Booking f;
    auto& db = f.ctx.db();
    f.settings.setText(QStringLiteral("CreditCardValidation"), QStringLiteral("True"));
    const qint64 first = f.departure(on(2027, 1, 5), on(2027, 1, 5, 17));
    const qint64 second = f.departure(on(2027, 1, 10), on(2027, 1, 12, 17), 8, "Per Tour", 1500000);
    db.run("INSERT INTO Item (Name, SaleAmount, TaxRateID, IsDefault) VALUES ('Lunch', 125000, 1, 1)");

    f.main.menus.mnuReservationAdd->trigger();
    EXPECT_EQ(f.main.currentView(), f.main.bookingView);
    const qint64 booking = f.state.iBookingID;
    ASSERT_NE(booking, 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking WHERE PaymentMethod = '' AND BookedBy = '' AND CreditCardNo = '' "
                      "AND CreditCardExpiry = '' AND CreditCardType = ''"),
              1);
    auto& v = f.view();
    EXPECT_EQ(v.dtTourFrom->date(), QDate(2026, 12, 29));
    EXPECT_EQ(v.dtTourTo->date(), QDate(2027, 1, 29));
    EXPECT_TRUE(v.lblStep[0]->font().bold());
    ASSERT_EQ(v.lstTours->count(), 2);
    EXPECT_EQ(v.lstTours->item(0)->text(), QStringLiteral("Harbour Cruise - 1/10/2027 to 1/12/2027 - 8 spaces left"));
    EXPECT_FALSE(v.cmdBack[0]->isEnabled());

    // Nothing chosen: refused.
    f.prompts.expect(QStringLiteral("No tour has been selected to book."));
    f.next();
    EXPECT_EQ(f.state.iBookingStep, 0);
    f.choose(first);
    f.choose(second);
    f.next();
    EXPECT_EQ(f.state.iBookingStep, 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 2);

    // Step 1: a new customer with the hostile text and a custom field.
    auto& c = *v.customerStep;
    EXPECT_EQ(c.txtNoAdults->text(), QStringLiteral("2"));
    ASSERT_EQ(c.customControls.size(), 2u);
    EXPECT_EQ(c.lblCustom[0]->text(), QStringLiteral("Dietary Requirements:"));
    f.type(c.txtFirstname, QStringLiteral("Ann"));
    f.type(c.txtLastname, kHostile);
    f.type(c.txtEmail, QStringLiteral("ann@example.org"));
    f.type(c.txtNoAdults, QStringLiteral("3"));
    f.type(c.txtPickupPoint, QStringLiteral("Pier 1's gate"));
    f.type(static_cast<QLineEdit*>(c.customControls[0]), QStringLiteral("Vegan"));
    f.click(c.customControls[1]);
    f.next();
    ASSERT_EQ(f.state.iBookingStep, 2);
    EXPECT_EQ(db.value("SELECT LastName FROM Customer")->toText(), kHostile);
    EXPECT_EQ(db.value("SELECT PickupPoint FROM Booking WHERE ID = ?", {booking})->toText(), QStringLiteral("Pier 1's gate"));
    EXPECT_EQ(db.value("SELECT NoAdults FROM Booking WHERE ID = ?", {booking})->toInteger(), 3);
    EXPECT_EQ(db.value("SELECT Data FROM CustomerUDFData WHERE CustomerUDFID = 1")->toText(), QStringLiteral("Vegan"));
    EXPECT_EQ(db.value("SELECT Data FROM CustomerUDFData WHERE CustomerUDFID = 2")->toText(), QStringLiteral("1"));

    // Step 2: two tour lines and the default item.
    auto& p = *v.paymentStep;
    ASSERT_EQ(p.gNewInvoice->rows(), 3);
    // In the order of the links, which is the list's: the later departure first.
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 1), QStringLiteral("Harbour Cruise booking from 1/5/2027 to 1/5/2027"));
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 0), QStringLiteral("3"));
    EXPECT_EQ(p.gNewInvoice->grid().text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(p.gNewInvoice->grid().text(2, 1), QStringLiteral("Lunch"));
    // 3 × 40 + 150 + 12.50 = 282.50; tax 10 % of 270 = 27
    EXPECT_EQ(p.lblSubTotal->text(), QStringLiteral("$282.50"));
    EXPECT_EQ(p.lblSalesTax->text(), QStringLiteral("$27.00"));
    EXPECT_EQ(p.txtTotalPayable->text(), QStringLiteral("$309.50"));
    EXPECT_EQ(p.lblSalesTaxName_0->text(), QStringLiteral("Tax of:"));

    // Edit the lunch line: its quantity becomes 2.
    p.gNewInvoice->selectRow(2);
    f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
        auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
        EXPECT_EQ(dialog.txtNewItem->text(), QStringLiteral("Lunch"));
        f.type(dialog.txtQuantity, QStringLiteral("2"));
        f.click(dialog.cmdOk);
        return dialog.result();
    });
    f.click(p.cmdEditOrderItem);
    EXPECT_EQ(p.txtTotalPayable->text(), QStringLiteral("$322.00"));

    // A card payment: an invalid number is refused, a valid one passes.
    SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
    EXPECT_TRUE(p.picCreditCardInfo->isVisibleTo(&p));
    f.type(p.txtCreditCardType, QStringLiteral("Visa"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111 1111 1111 1112"));
    f.type(p.txtCreditCardExpiry, QStringLiteral("12/2029"));
    f.type(p.txtAmountPayed, QStringLiteral("100"));
    f.prompts.expect(QStringLiteral("Credit Card number is not valid."));
    f.next();
    EXPECT_EQ(f.state.iBookingStep, 2);
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$222.00"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111-1111-1111-1111"));
    f.next();
    ASSERT_EQ(f.state.iBookingStep, 3);
    const QString stored = db.value("SELECT CreditCardNo FROM Booking WHERE ID = ?", {booking})->toText();
    EXPECT_FALSE(stored.contains(QStringLiteral("1111")));
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_EQ(db.value("SELECT AmountPayed FROM Booking WHERE ID = ?", {booking})->toInteger(), 1000000);
    QFile file(f.databaseFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("4111"));
    EXPECT_EQ(QFile(f.paths.configFolder + QStringLiteral("/card.key")).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);

    // Step 3: the same money, the card by its last four digits.
    auto& k = *v.confirmStep;
    EXPECT_EQ(k.lblConfirm[4]->text(), QStringLiteral("$322.00"));
    EXPECT_EQ(k.lblConfirm[5]->text(), QStringLiteral("$100.00"));
    EXPECT_EQ(k.lblConfirm[0]->text(), QStringLiteral("$222.00"));
    EXPECT_EQ(k.lblConfirm[8]->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    EXPECT_EQ(k.lblConfirmDates->text(), QStringLiteral("\r\nTours: Harbour Cruise, Harbour Cruise"));
    EXPECT_TRUE(k.lblConfirmContact->text().startsWith(QStringLiteral("Ann ") + kHostile + QStringLiteral("\r\n")));
    EXPECT_EQ(k.lblConfirmAdultsChildren->text(), QStringLiteral("3 People"));
    f.click(k.lblEmail);
    ASSERT_EQ(f.open.opened.size(), 1u);
    EXPECT_EQ(f.open.opened[0].toString(), QStringLiteral("mailto:ann@example.org"));
    EXPECT_EQ(v.cmdNext[0]->text(), QStringLiteral("&Confirm"));
    EXPECT_FALSE(k.cmdConfirmation->isEnabled());

    // Back to step 2 keeps the stored card: the masked text is not checked again.
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.click(v.cmdBack[0]);
    ASSERT_EQ(f.state.iBookingStep, 2);
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    f.next();
    EXPECT_EQ(db.value("SELECT CreditCardNo FROM Booking WHERE ID = ?", {booking})->toText(), stored);

    // Confirm ends in the arrivals view.
    f.next();
    EXPECT_EQ(f.main.currentView(), f.main.arrivals);
    EXPECT_EQ(f.state.iBookingID, 0);
    EXPECT_EQ(f.state.iBookingStep, 0);
    EXPECT_FALSE(v.cmdNext[0]->isEnabled());
}

}  // namespace
