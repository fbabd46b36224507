#include "booking/customer_search_dialog.h"
#include "booking/find_booking_dialog.h"
#include "booking/summary_dialog.h"
#include "booking_support.h"
#include "charges/booking_totals.h"
#include "charges/invoice_line_dialog.h"
#include "store/bookings.h"
#include "tours/tour_config_dialog.h"
#include "widgets/message_box.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QMessageBox>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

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
    const qint64 booking = f.bookingId();
    ASSERT_NE(booking, 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking WHERE PaymentMethod = '' AND BookedBy = '' AND CreditCardNo = '' "
                      "AND CreditCardExpiry = '' AND CreditCardType = ''"),
              1);
    auto& v = f.view();
    EXPECT_EQ(v.dtTourFrom->value(), QDate(2026, 12, 29));
    EXPECT_EQ(v.dtTourTo->value(), QDate(2027, 1, 29));
    EXPECT_TRUE(v.lblStep[0]->font().bold());
    ASSERT_EQ(v.lstTours->count(), 2);
    EXPECT_EQ(v.lstTours->item(0)->text(), QStringLiteral("Harbour Cruise - 1/10/2027 to 1/12/2027 - 8 spaces left"));
    EXPECT_FALSE(v.cmdBack[0]->isEnabled());

    // Nothing chosen: refused.
    f.prompts.expect(QStringLiteral("No tour has been selected to book."));
    f.next();
    EXPECT_EQ(f.step(), 0);
    f.choose(first);
    f.choose(second);
    f.next();
    EXPECT_EQ(f.step(), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 2);

    // Step 1: a new customer with the hostile text and a custom field.
    auto& c = *v.customerStep;
    EXPECT_EQ(c.txtNoAdults->text(), QStringLiteral("2"));
    ASSERT_EQ(c.customControls.size(), 2u);
    EXPECT_EQ(c.lblCustom[0]->text(), QStringLiteral("Dietary Requirements:"));
    f.type(c.contact.txtFirstname, QStringLiteral("Ann"));
    f.type(c.contact.txtLastname, kHostile);
    f.type(c.contact.txtEmail, QStringLiteral("ann@example.org"));
    f.type(c.txtNoAdults, QStringLiteral("3"));
    f.type(c.txtPickupPoint, QStringLiteral("Pier 1's gate"));
    f.type(static_cast<QLineEdit*>(c.customControls[0]), QStringLiteral("Vegan"));
    // The fields were made on the panel in front: they show once the event loop has run.
    QCoreApplication::processEvents();
    f.click(c.customControls[1]);
    f.next();
    ASSERT_EQ(f.step(), 2);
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
    EXPECT_EQ(f.step(), 2);
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$222.00"));
    f.type(p.txtCreditCardNo, QStringLiteral("4111-1111-1111-1111"));
    f.next();
    ASSERT_EQ(f.step(), 3);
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
    EXPECT_EQ(k.labels.lblConfirm[4]->text(), QStringLiteral("$322.00"));
    EXPECT_EQ(k.labels.lblConfirm[5]->text(), QStringLiteral("$100.00"));
    EXPECT_EQ(k.labels.lblConfirm[0]->text(), QStringLiteral("$222.00"));
    EXPECT_EQ(k.labels.lblConfirm[8]->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    EXPECT_EQ(k.lblConfirmDates->text(), QStringLiteral("\r\nTours: Harbour Cruise, Harbour Cruise"));
    EXPECT_TRUE(k.labels.lblConfirmContact->text().startsWith(QStringLiteral("Ann ") + kHostile + QStringLiteral("\r\n")));
    EXPECT_EQ(k.labels.lblConfirmAdultsChildren->text(), QStringLiteral("3 People"));
    f.click(k.labels.lblEmail);
    ASSERT_EQ(f.open.opened.size(), 1u);
    EXPECT_EQ(f.open.opened[0].toString(), QStringLiteral("mailto:ann@example.org"));
    EXPECT_EQ(v.cmdNext[0]->text(), QStringLiteral("&Confirm"));
    // The printed confirmation: a new document of its own, handed to the desktop, the step kept.
    f.click(k.cmdConfirmation);
    ASSERT_EQ(f.open.opened.size(), 2u);
    // Named by the first three characters of its prefix and a hexadecimal number.
    const QString document = f.open.opened[1].toLocalFile();
    EXPECT_TRUE(document.startsWith(f.paths.documentsFolder + QStringLiteral("/Con"))) << document.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Con[0-9A-F]+\\.rtf$")).match(QFileInfo(document).fileName()).hasMatch())
        << document.toStdString();
    EXPECT_EQ(f.step(), 3);

    // Back to step 2 keeps the stored card: the masked text is not checked again.
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.click(v.cmdBack[0]);
    ASSERT_EQ(f.step(), 2);
    EXPECT_EQ(p.txtCreditCardNo->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    f.next();
    EXPECT_EQ(db.value("SELECT CreditCardNo FROM Booking WHERE ID = ?", {booking})->toText(), stored);

    // Confirm ends in the arrivals view.
    f.next();
    EXPECT_EQ(f.main.currentView(), f.main.arrivals);
    EXPECT_EQ(f.bookingId(), 0);
    EXPECT_EQ(f.step(), 0);
    EXPECT_FALSE(v.cmdNext[0]->isEnabled());
}

}  // namespace

namespace {

using core::Answer;
using test::on;

TEST(BookingView, TheSameMoneyOnThePaymentStepAndTheConfirmation) {
    test::Booking f;
    auto& db = f.ctx.db();
    f.startOnToday();
    const qint64 booking = f.bookingId();
    // The worked example: 3 × 0.3333 at 7.5 %.
    db.run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
           "VALUES (?, 2, 3, 'Map', 3333, 'GST', 7.5)",
           {booking});
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.jump(2);
    auto& p = *f.view().paymentStep;
    EXPECT_EQ(p.lblSubTotal->text(), QStringLiteral("$1.00"));
    EXPECT_EQ(p.lblSalesTax->text(), QStringLiteral("$0.08"));
    EXPECT_EQ(p.txtTotalPayable->text(), QStringLiteral("$1.08"));
    EXPECT_EQ(p.lblSalesTaxName_0->text(), QStringLiteral("GST"));
    f.jump(3);
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[3]->text(), QStringLiteral("$0.08"));
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[4]->text(), QStringLiteral("$1.08"));
    booking::SummaryDialog summary(f.ui, booking);
    EXPECT_EQ(summary.labels.lblConfirm[4]->text(), QStringLiteral("$1.08"));
    EXPECT_EQ(summary.labels.lblConfirmContact->text(), QStringLiteral("No customer information entered."));
    EXPECT_TRUE(summary.labels.lblConfirm[10]->isHidden());
}

// A 12 MB address that another program stored: the customer step shows it cut and says so, and
// saves it whole when it was not changed; the confirmation and the summary show it cut, with its
// length, and open at once.
TEST(BookingView, AnAddressLongerThanItsBoxIsShownCutWithItsLengthAndSavedWhole) {
    test::Booking f;
    auto& db = f.ctx.db();
    const QString address = QString(12 * 1024 * 1024 / 8, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("Long Rd "));
    ASSERT_EQ(address.size(), 12'582'912);
    db.run("INSERT INTO Customer (FirstName, LastName, Address1, City) VALUES ('Ann', 'Lee', ?, 'Hobart')", {address});
    const qint64 customer = db.lastInsertId();
    f.startOnToday();
    db.run("UPDATE Booking SET CustomerID = ? WHERE ID = ?", {customer, f.bookingId()});
    f.prompts.expect(QStringLiteral("Address: 12,582,912 characters, of which the box shows the first 255"));
    f.jump(1);
    auto& c = f.view().customerStep->contact;
    EXPECT_EQ(c.txtAddress1->text(), address.left(255));
    f.type(c.txtCity, QStringLiteral("Launceston"));
    f.jump(3);
    EXPECT_EQ(db.value("SELECT City FROM Customer WHERE ID = ?", {customer})->toText(), QStringLiteral("Launceston"));
    EXPECT_EQ(db.value("SELECT Address1 FROM Customer WHERE ID = ?", {customer})->toText(), address);

    const QString cut = address.left(255) + QString::fromUtf8("… (12,582,912 characters), Launceston");
    const QString confirmed = f.view().confirmStep->labels.lblConfirmContact->text();
    EXPECT_TRUE(confirmed.contains(cut)) << confirmed.left(400).toStdString();
    EXPECT_LT(confirmed.size(), 1000);
    booking::SummaryDialog summary(f.ui, f.bookingId());
    EXPECT_EQ(summary.labels.lblConfirmContact->text(), confirmed);
}

TEST(BookingView, ABookingThatFillsItsDepartureOpensAndSavesAgain) {
    test::Booking f;
    const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 6), 4);
    f.otherBooking(d, 1);
    f.main.menus.mnuReservationAdd->trigger();
    f.choose(d);
    f.next();
    auto& c = *f.view().customerStep;
    // 1 other guest: 4 do not fit, 3 do.
    f.type(c.txtNoAdults, QStringLiteral("4"));
    f.prompts.expect(QStringLiteral("don't have enough spaces left"));
    f.next();
    EXPECT_EQ(f.step(), 1);
    // A number with a separator is refused, not read as 35 or 3.
    f.type(c.txtNoAdults, QStringLiteral("3,5"));
    f.prompts.expect(QStringLiteral("The No Guests entered is not a whole number."));
    f.next();
    EXPECT_EQ(f.step(), 1);
    f.type(c.txtNoAdults, QStringLiteral("3"));
    f.next();
    ASSERT_EQ(f.step(), 2);
    // The departure is now full, this booking's own seats included, and shows no space left; it
    // reopens and saves again, since the check leaves the booking's own seats out.
    const qint64 booking = f.bookingId();
    f.main.DoEditBooking(booking);
    ASSERT_EQ(f.view().lstTours->count(), 1);
    EXPECT_TRUE(f.view().lstTours->item(0)->text().endsWith(QStringLiteral(" - 0 spaces left")));
    EXPECT_TRUE(f.view().lstTours->item(0)->isSelected());
    f.next();
    EXPECT_EQ(f.step(), 1);
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::Yes);
    f.next();
    EXPECT_EQ(f.step(), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 1);
}

TEST(BookingView, ReopeningTakesTheEarliestStartAndTheLatestEnd) {
    test::Booking f;
    const qint64 june = f.departure(on(2027, 6, 1), on(2027, 6, 3));
    const qint64 later = f.departure(on(2027, 6, 10), on(2027, 6, 12));
    f.startWithoutDepartures();
    const qint64 booking = f.bookingId();
    f.ctx.db().run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?), (?, ?)",
                   {booking, june, booking, later});
    f.main.DoEditBooking(booking);
    EXPECT_EQ(f.view().dtTourFrom->value(), QDate(2027, 6, 1));
    EXPECT_EQ(f.view().dtTourTo->value(), QDate(2027, 6, 12));
    EXPECT_EQ(f.view().lstTours->count(), 2);
    EXPECT_EQ(f.view().lstTours->selectedItems().size(), 2);
}

TEST(BookingView, AddReservationStartsOnTheSelectedDepartureOnly) {
    test::Booking f;
    const qint64 d = f.departure(on(2026, 12, 29), on(2026, 12, 29, 17));
    const auto links = [&] { return f.count("SELECT COUNT(*) FROM BookingTourInstance"); };
    auto& arrivals = *f.main.arrivals;
    f.main.ShowArrivals();
    ASSERT_EQ(arrivals.gArrivals->selectedRowData(), d);
    f.click(arrivals.cmdAddReservation);
    EXPECT_EQ(f.main.currentView(), f.main.bookingView);
    EXPECT_EQ(f.step(), 0);
    ASSERT_EQ(f.view().lstTours->selectedItems().size(), 1);
    EXPECT_EQ(f.view().lstTours->entryData(f.view().lstTours->row(f.view().lstTours->selectedItems()[0])), d);
    EXPECT_EQ(links(), 1);
    const core::Id first = f.bookingId();

    // While that booking is in progress, Add Reservation brings it back and links nothing more.
    f.main.ShowArrivals();
    f.click(arrivals.cmdAddReservation);
    EXPECT_EQ(f.bookingId(), first);
    EXPECT_EQ(links(), 1);

    // A booking started from the menu afterwards is linked to no departure.
    f.prompts.expect(QStringLiteral("cancel (delete) this reservation"), Answer::Yes);
    f.click(f.view().cmdCancel);
    f.main.menus.mnuReservationAdd->trigger();
    EXPECT_NE(f.bookingId(), first);
    EXPECT_EQ(links(), 0);

    // The row that says no departure runs links none either.
    f.prompts.expect(QStringLiteral("cancel (delete) this reservation"), Answer::Yes);
    f.click(f.view().cmdCancel);
    arrivals.dtCalendar->setSelectedDate(QDate(2026, 12, 30));
    f.main.ShowArrivals();
    ASSERT_EQ(arrivals.gArrivals->selectedRowData(), -1);
    f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
    f.click(arrivals.cmdAddReservation);
    EXPECT_NE(f.bookingId(), 0);
    EXPECT_EQ(links(), 0);
}

TEST(BookingView, CancellingRemovesTheLinesAndLinksInOneGo) {
    test::Booking f;
    const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 6));
    f.main.menus.mnuReservationAdd->trigger();
    f.choose(d);
    f.next();
    f.next();
    EXPECT_GT(f.count("SELECT COUNT(*) FROM InvoiceLine"), 0);
    f.prompts.expect(QStringLiteral("cancel (delete) this reservation"), Answer::No);
    f.click(f.view().cmdCancel);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 1);
    f.prompts.expect(QStringLiteral("cancel (delete) this reservation"), Answer::Yes);
    f.click(f.view().cmdCancel);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Customer"), 1);
    EXPECT_EQ(f.bookingId(), 0);
    EXPECT_EQ(f.main.currentView(), f.main.arrivals);
}

TEST(BookingView, TheStoredPaymentMethodIsSelectedAfresh) {
    test::Booking f;
    f.startOnToday();
    const qint64 first = f.bookingId();
    f.ctx.db().run("UPDATE Booking SET PaymentMethod = 'Credit Card' WHERE ID = ?", {first});
    f.jump(2);
    EXPECT_EQ(f.view().cboPaymentMethod->currentText(), QStringLiteral("Credit Card"));
    f.startOnToday();
    f.ctx.db().run("UPDATE Booking SET PaymentMethod = 'Voucher' WHERE ID = ?", {f.bookingId()});
    f.jump(2);
    // Not the method of the booking shown before: the third entry.
    EXPECT_EQ(f.view().cboPaymentMethod->currentText(), QStringLiteral("Cheque"));
    EXPECT_FALSE(f.view().paymentStep->picCreditCardInfo->isVisibleTo(f.view().paymentStep));
    // Another method stores no card fields.
    f.type(f.view().paymentStep->txtCreditCardNo, QStringLiteral("4111111111111111"));
    f.jump(3);
    EXPECT_EQ(f.ctx.db().value("SELECT CreditCardNo FROM Booking WHERE ID = ?", {f.bookingId()})->toText(), QString());
}

TEST(BookingView, ClearingThePaymentsOrEditingTheTotalUpdatesTheBalance) {
    test::Booking f;
    f.startOnToday();
    f.ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRatePercentage) "
                   "VALUES (?, 2, 1, 'Map', 500000, 0)",
                   {f.bookingId()});
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.jump(2);
    auto& p = *f.view().paymentStep;
    f.type(p.txtAmountPayed, QStringLiteral("20"));
    f.type(p.txtTip, QString());
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$30.00"));
    f.type(p.txtAmountPayed, QString());
    f.type(p.txtTotalPayable, QString());
    EXPECT_EQ(p.txtAmountPayed->text(), QStringLiteral("$0.00"));
    f.type(p.txtTotalPayable, QStringLiteral("45"));
    f.type(p.txtTip, QStringLiteral("5"));
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$45.00"));
    f.type(p.txtAmountPayed, QStringLiteral("0"));
    EXPECT_EQ(p.txtTotalPayable->text(), QStringLiteral("$55.00"));
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$55.00"));
    f.click(p.cmdPaidInFull);
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$0.00"));
}

TEST(BookingView, AMissingItemOneIsReported) {
    test::Booking f;
    const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 6));
    f.ctx.db().run("DELETE FROM Item WHERE ID = 1");
    f.main.menus.mnuReservationAdd->trigger();
    f.choose(d);
    f.next();
    f.prompts.expect(QStringLiteral("The invoice could not be built"));
    f.next();
    EXPECT_EQ(f.step(), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 0);
}

TEST(BookingView, TheInvoiceLineDialogRoundsQuantitiesAndShowsTheCataloguesName) {
    test::Booking f;
    f.startOnToday();
    f.ctx.db().run("INSERT INTO Item (Name, SaleAmount, TaxRateID) VALUES ('Lunch', 125000, 2)");
    f.jump(2);
    auto& p = *f.view().paymentStep;
    // The tour line of today's departure goes first.
    f.prompts.expect(QStringLiteral("Delete selected item?"), Answer::Yes);
    f.click(p.cmdDeleteOrderItem);
    ASSERT_EQ(p.gNewInvoice->rows(), 0);
    // "Edit Item" with no line does nothing.
    f.click(p.cmdEditOrderItem);
    f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
        auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
        EXPECT_EQ(dialog.cboItemList->currentText(), QStringLiteral("New Item..."));
        EXPECT_EQ(dialog.cboTaxRate->currentText(), QStringLiteral("N/A"));
        f.type(dialog.txtNewItem, QStringLiteral("Guide's tip 100%_"));
        f.type(dialog.txtQuantity, QStringLiteral("2.5"));
        f.type(dialog.txtUnitPrice, QStringLiteral("$10.00"));
        f.click(dialog.cmdOk);
        return dialog.result();
    });
    f.click(p.cmdAddOrderItem);
    ASSERT_EQ(p.gNewInvoice->rows(), 1);
    EXPECT_EQ(p.gNewInvoice->grid().text(0, 0), QStringLiteral("2"));
    EXPECT_EQ(p.gNewInvoice->grid().text(0, 1), QStringLiteral("Guide's tip 100%_"));
    f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
        auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
        SelectCombo(*dialog.cboItemList, QStringLiteral("Lunch"));
        f.type(dialog.txtQuantity, QStringLiteral("3.5"));
        f.click(dialog.cmdOk);
        return dialog.result();
    });
    f.click(p.cmdAddOrderItem);
    ASSERT_EQ(p.gNewInvoice->rows(), 2);
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 0), QStringLiteral("4"));
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 3), QStringLiteral("Sales Tax (10%)"));
    // The catalogue renames the item: editing its line shows the current name and writes it back.
    f.ctx.db().run("UPDATE InvoiceLine SET Name = 'Lunch for four' WHERE ItemID <> 2");
    f.ctx.db().run("UPDATE Item SET Name = 'Set Lunch' WHERE Name = 'Lunch'");
    p.RefreshNewInvoiceItemsList(2, 0);
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 1), QStringLiteral("Lunch for four"));
    f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
        auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
        EXPECT_EQ(dialog.txtNewItem->text(), QStringLiteral("Set Lunch"));
        f.type(dialog.txtQuantity, QStringLiteral("2.5"));
        f.click(dialog.cmdOk);
        return dialog.result();
    });
    f.click(p.cmdEditOrderItem);
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 0), QStringLiteral("2"));
    EXPECT_EQ(p.gNewInvoice->grid().text(1, 1), QStringLiteral("Set Lunch"));
    // A free line keeps its own name.
    p.RefreshNewInvoiceItemsList(1, 0);
    f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
        auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
        EXPECT_EQ(dialog.txtNewItem->text(), QStringLiteral("Guide's tip 100%_"));
        f.click(dialog.cmdOk);
        return dialog.result();
    });
    f.click(p.cmdEditOrderItem);
    EXPECT_EQ(p.gNewInvoice->grid().text(0, 1), QStringLiteral("Guide's tip 100%_"));
    p.RefreshNewInvoiceItemsList(2, 0);
    f.prompts.expect(QStringLiteral("Delete selected item?"), Answer::Yes);
    f.click(p.cmdDeleteOrderItem);
    EXPECT_EQ(p.gNewInvoice->rows(), 1);
}

TEST(BookingView, TheCustomerSearchFindsWhatWasTyped) {
    test::Booking f;
    auto& db = f.ctx.db();
    db.run("INSERT INTO Customer (FirstName, LastName, Address1, Address2, Phone, HomePhone) VALUES "
           "('Ann', 'O''Neil', '1 Quay', 'Flat 2', '555', '666'), ('Bob', '100% Tours', '', '', '', ''), "
           "('Cy', '1000 Tours', NULL, NULL, NULL, NULL)");
    const qint64 oneil = 1;
    f.startOnToday();
    f.jump(1);
    auto& c = *f.view().customerStep;
    f.type(c.contact.txtLastname, QStringLiteral("O'N"));
    f.modal.expect(QStringLiteral("frmResCustSearch"), [&](QDialog& d) {
        auto& dialog = static_cast<booking::CustomerSearchDialog&>(d);
        EXPECT_EQ(dialog.gcust->rows(), 1);
        EXPECT_EQ(dialog.model->data(dialog.model->index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("1 Quay, Flat 2"));
        EXPECT_EQ(dialog.model->data(dialog.model->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("555"));
        f.type(dialog.txtLastname, QStringLiteral("0%"));
        f.click(dialog.cmdOK);
        EXPECT_EQ(dialog.gcust->rows(), 1);  // "100% Tours", not "1000 Tours"
        f.type(dialog.txtLastname, QStringLiteral("O'N"));
        f.click(dialog.cmdOK);
        f.click(dialog.cmdSelect);
        return dialog.result();
    });
    f.click(c.cmdResSearch);
    EXPECT_EQ(db.value("SELECT CustomerID FROM Booking WHERE ID = ?", {f.bookingId()})->toInteger(), oneil);
    EXPECT_EQ(c.contact.txtFirstname->text(), QStringLiteral("Ann"));
    // No match: the message comes before the dialog.
    f.type(c.contact.txtFirstname, QStringLiteral("Zed"));
    f.type(c.contact.txtLastname, QStringLiteral("Zed"));
    f.prompts.expect(QStringLiteral("No matches found."));
    f.modal.expect(QStringLiteral("frmResCustSearch"), [&](QDialog& d) {
        f.click(static_cast<booking::CustomerSearchDialog&>(d).cmdSelect);
        return static_cast<int>(QDialog::Rejected);
    });
    f.click(c.cmdResSearch);
    EXPECT_EQ(c.contact.txtFirstname->text(), QStringLiteral("Zed"));
}

TEST(BookingView, TheCustomerSearchTabsFromTheNamesToStartSearch) {
    test::Booking f;
    booking::CustomerSearchDialog d(f.ui);
    std::vector<QWidget*> order;
    for (QWidget* w = d.nextInFocusChain(); w != &d && order.size() < 4; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
    EXPECT_EQ(order, (std::vector<QWidget*>{d.txtFirstname, d.txtLastname, d.cmdOK, d.gcust}));
}

TEST(BookingView, FindBookingLooksAtTheDeparturesAndOpensAtStepZero) {
    test::Booking f;
    auto& db = f.ctx.db();
    const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 7, 18));
    f.main.menus.mnuReservationAdd->trigger();
    f.choose(d);
    f.next();
    f.type(f.view().customerStep->contact.txtFirstname, QStringLiteral("Ann"));
    f.next();
    const qint64 booking = f.bookingId();
    f.main.DoEditBooking(0);
    f.main.ShowArrivals();
    f.modal.expect(QStringLiteral("frmFindBooking"), [&](QDialog& d) {
        auto& dialog = static_cast<booking::FindBookingDialog&>(d);
        f.prompts.expect(QStringLiteral("No criteria to search by"));
        f.click(dialog.cmdOk);
        dialog.chkDepart->setChecked(true);
        dialog.dtDepart->setValue(QDate(2027, 1, 6));
        f.click(dialog.cmdOk);
        EXPECT_EQ(dialog.gres->rows(), 0);
        // A day ends at the next day's start: 18:00 on the 7th is on or before the 7th.
        dialog.dtDepart->setValue(QDate(2027, 1, 7));
        dialog.chkArrive->setChecked(true);
        dialog.dtArrive->setValue(QDate(2027, 1, 5));
        f.click(dialog.cmdOk);
        EXPECT_EQ(dialog.gres->rows(), 1);
        EXPECT_EQ(dialog.lblTotalCustomers->text(), QStringLiteral("1"));
        f.click(dialog.cmdEditCustomer);
        return dialog.result();
    });
    f.main.toolbar.findReservation->trigger();
    EXPECT_EQ(f.bookingId(), booking);
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.main.currentView(), f.main.bookingView);
    EXPECT_TRUE(f.view().lblStep[0]->font().bold());
    (void)db;
}

TEST(BookingView, ACopiedDatabaseWithoutTheKeyShowsDots) {
    test::Booking f;
    f.startOnToday();
    f.jump(2);
    SelectCombo(*f.view().cboPaymentMethod, QStringLiteral("Credit Card"));
    f.type(f.view().paymentStep->txtCreditCardNo, QStringLiteral("4111111111111111"));
    f.jump(3);
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[8]->text(), QStringLiteral("\u2022\u2022\u2022\u2022 1111"));
    QFile::remove(f.paths.configFolder + QStringLiteral("/card.key"));
    f.jump(3);
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[8]->text(), QStringLiteral("\u2022\u2022\u2022\u2022"));
}

}  // namespace

namespace {

using core::Answer;
using test::on;

// The ways of moving on from a step without the box losing its focus first.
enum class Way { Next, AltN, StepLabel };
const char* name(Way w) { return w == Way::Next ? "Next" : w == Way::AltN ? "Alt+N" : "step label"; }
void moveOn(test::Booking& f, Way way) {
    switch (way) {
        case Way::Next: f.next(); break;
        case Way::AltN: f.accessKey(Qt::Key_N, f.view().cmdNext[0]); break;
        case Way::StepLabel: f.jump(2); break;
    }
}

TEST(BookingView, TheGuestsAreReadWhicheverWayTheStepIsLeft) {
    struct Case {
        const char* typed;
        Way way;
        std::optional<qint64> guests;  // none: refused
        const char* refusal = nullptr;
    };
    const char* seats = "One or more tours selected don't have enough spaces left.";
    const char* number = "The No Guests entered is not a whole number.";
    const Case cases[] = {
        {"2 adults", Way::Next, 2},
        {"2 adults", Way::AltN, 2},
        {"2 adults", Way::StepLabel, 2},
        {"4", Way::AltN, 4},
        {"no idea", Way::AltN, 0},
        {"3,5", Way::StepLabel, std::nullopt, number},
        {"3.5", Way::Next, std::nullopt, number},
        {"2.5", Way::StepLabel, std::nullopt, number},
        {"2.5", Way::AltN, std::nullopt, number},
        {"-2", Way::AltN, std::nullopt, seats},
        {"99999999999999999999", Way::StepLabel, std::nullopt, seats},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " by " + name(c.way));
        test::Booking f;
        const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 5, 17));
        f.main.menus.mnuReservationAdd->trigger();
        f.choose(d);
        f.next();
        auto& guests = *f.view().customerStep->txtNoAdults;
        f.type(&guests, QString::fromUtf8(c.typed));
        ASSERT_TRUE(guests.hasFocus());
        if (!c.guests) {
            f.prompts.expect(QString::fromUtf8(c.refusal));
            moveOn(f, c.way);
            EXPECT_EQ(f.step(), 1);
            // What was typed stays, to be mended.
            EXPECT_EQ(guests.text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(f.ctx.db().value("SELECT NoAdults FROM Booking")->toInteger(), 0);
            continue;
        }
        moveOn(f, c.way);
        ASSERT_EQ(f.step(), 2);
        EXPECT_EQ(f.ctx.db().value("SELECT NoAdults FROM Booking")->toInteger(), *c.guests);
        EXPECT_EQ(f.view().paymentStep->gNewInvoice->grid().text(0, 0), QString::number(*c.guests));
        f.jump(3);
        EXPECT_EQ(f.view().confirmStep->labels.lblConfirmAdultsChildren->text(),
                  QString::number(*c.guests) + QStringLiteral(" People"));
    }
}

// A booking of one $100.00 line without tax, on the payment step.
struct OnThePaymentStep : test::Booking {
    OnThePaymentStep() {
        startOnToday();
        ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRatePercentage) "
                     "VALUES (?, 2, 1, 'Map', 1000000, 0)",
                     {bookingId()});
        prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
        jump(2);
    }
    booking::PaymentStep& p() { return *view().paymentStep; }
    // A money column of the booking, in ten-thousandths.
    qint64 stored(const char* column) {
        const auto row = store::bookingPayment(ctx.db(), bookingId());
        return QLatin1String(column) == QLatin1String("Tip") ? row->tip.units() : row->amountPayed.units();
    }
};

TEST(BookingView, APaymentIsStoredAsShownAndEveryScreenShowsOneBalance) {
    OnThePaymentStep f;
    auto& p = f.p();
    f.type(p.txtAmountPayed, QStringLiteral("33.335"));
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    EXPECT_EQ(f.stored("AmountPayed"), 333400);
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[0]->text(), QStringLiteral("$66.66"));
    EXPECT_EQ(charges::CalcTotal(f.ctx, f.bookingId()).balanceDue, core::Money::fromUnits(666600));
    booking::SummaryDialog shown(f.ui, f.bookingId());
    EXPECT_EQ(shown.labels.lblConfirm[4]->text(), QStringLiteral("$100.00"));
    EXPECT_EQ(shown.labels.lblConfirm[5]->text(), QStringLiteral("$33.34"));
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.jump(2);
    EXPECT_EQ(p.txtAmountPayed->text(), QStringLiteral("$33.34"));
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$66.66"));

    // A tip typed and the step left by its access key: in the total, the balance and the row.
    f.type(p.txtTip, QStringLiteral("5.005"));
    f.accessKey(Qt::Key_N, f.view().cmdNext[0]);
    ASSERT_EQ(f.step(), 3);
    EXPECT_EQ(f.stored("Tip"), 50100);
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[4]->text(), QStringLiteral("$105.01"));
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[0]->text(), QStringLiteral("$71.67"));
}

TEST(BookingView, ThePaymentFiguresFollowEachKindOfEntry) {
    OnThePaymentStep f;
    auto& p = f.p();
    // A line added: the total grows, the payments stay.
    f.type(p.txtAmountPayed, QStringLiteral("40"));
    f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
        auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
        d.show();  // Enter presses the default button of a dialog on the screen
        f.type(dialog.txtNewItem, QStringLiteral("Map"));
        f.type(dialog.txtUnitPrice, QStringLiteral("20"));
        QTest::keyClick(dialog.txtUnitPrice, Qt::Key_Return);
        return dialog.result();
    });
    f.click(p.cmdAddOrderItem);
    f.activate();
    EXPECT_EQ(p.txtTotalPayable->text(), QStringLiteral("$120.00"));
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$80.00"));

    // Paid in Full by its access key, over a total typed and not yet left.
    f.type(p.txtTotalPayable, QStringLiteral("110"));
    f.accessKey(Qt::Key_P, p.cmdPaidInFull);
    EXPECT_EQ(p.txtAmountPayed->text(), QStringLiteral("$110.00"));
    EXPECT_EQ(p.txtBalanceDue->text(), QStringLiteral("$0.00"));

    // What a box cannot hold is refused where the step is performed; nothing is stored.
    struct Refusal {
        widgets::MoneyBox* box;
        const char* typed;
        const char* message;
    };
    const Refusal refusals[] = {
        {p.txtAmountPayed, "1.234,56", "The Payments entered is not an amount."},
        {p.txtAmountPayed, "1e308", "The Payments entered is not an amount."},
        {p.txtTip, "99999999999999999999", "The Gratuity entered is out of range"},
        {p.txtTotalPayable, "abc", "The Total entered is not an amount."},
        {p.txtCommission, "2,5", "The Commission entered is not an amount."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.typed);
        const QString before = r.box->text();
        f.type(r.box, QString::fromLatin1(r.typed));
        f.prompts.expect(QString::fromLatin1(r.message));
        f.jump(3);
        EXPECT_EQ(f.step(), 2);
        EXPECT_EQ(r.box->text(), before);
        EXPECT_TRUE(r.box->hasFocus());
        EXPECT_EQ(f.stored("AmountPayed"), 0);
    }
    f.next();
    EXPECT_EQ(f.step(), 3);
    EXPECT_EQ(f.stored("AmountPayed"), 1100000);
    EXPECT_EQ(f.view().confirmStep->labels.lblConfirm[0]->text(), QStringLiteral("$10.00"));
}

TEST(BookingView, TheInvoiceLineDialogRefusesWhatItsBoxesCannotHold) {
    OnThePaymentStep f;
    auto& p = f.p();
    struct Refusal {
        const char* box;
        const char* typed;
        const char* message;
    };
    const Refusal refusals[] = {
        {"txtQuantity", "abc", "Quantity entered is not a number. Please enter a number to continue."},
        {"txtQuantity", "2,5", "Quantity entered is not a number."},
        {"txtQuantity", "40000", "The Quantity entered is out of range."},
        {"txtUnitPrice", "twelve", "The Unit Price entered is not a number. Please enter a number to continue."},
        {"txtUnitPrice", "99999999999999999999", "The Unit Price entered is out of range."},
        {"txtTaxRatePercentage", "1e308", "The Tax Rate Percentage entered is not a number."},
        {"txtTaxRatePercentage", "99999999999999", "The Tax Percentage entered is out of range."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(std::string(r.box) + " " + r.typed);
        f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
            auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
            d.show();
            QApplication::setActiveWindow(&d);
            SelectCombo(*dialog.cboTaxRate, QStringLiteral("User Defined"));
            auto* box = d.findChild<QLineEdit*>(QLatin1String(r.box));
            f.type(box, QString::fromLatin1(r.typed));
            f.prompts.expect(QString::fromLatin1(r.message));
            f.click(dialog.cmdOk);
            EXPECT_TRUE(box->hasFocus());
            EXPECT_FALSE(dialog.savedLine());
            f.click(dialog.cmdCancel);
            return dialog.result();
        });
        f.click(p.cmdAddOrderItem);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 1);
    }
    // A line that would carry the booking past its bounds is refused on the dialog, naming the
    // figure and the bound; the largest line that keeps it within them is taken, and the booking
    // leaves the step.
    const auto addLine = [&](const char* quantity, const char* price) {
        std::optional<core::Id> saved;
        f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
            auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
            f.type(dialog.txtQuantity, QString::fromLatin1(quantity));
            f.type(dialog.txtUnitPrice, QString::fromLatin1(price));
            f.click(dialog.cmdOk);
            saved = dialog.savedLine();
            if (!saved) f.click(dialog.cmdCancel);
            return dialog.result();
        });
        f.click(p.cmdAddOrderItem);
        return saved;
    };
    const QString beyond = QStringLiteral("With this line the booking's Sub Total would pass $99,999,999.99, the most "
                                          "that it can hold either way.");
    f.prompts.expect(beyond);
    EXPECT_FALSE(addLine("32767", "99,999,999.99"));
    ASSERT_TRUE(addLine("1", "99,999,899.99"));  // with the Map's 100.00, the largest total
    EXPECT_EQ(p.txtTotalPayable->text(), QStringLiteral("$99,999,999.99"));
    f.prompts.expect(beyond);
    EXPECT_FALSE(addLine("1", "99,999,999.99"));
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine"), 2);
    // A tip or a payment that would do the same is refused where it is typed, however the step is left.
    struct Beyond {
        widgets::MoneyBox* box;
        const char* typed;
        const char* message;
        int leaveFor;  // the step label clicked, or -1 for Next
    };
    const Beyond beyondBounds[] = {
        {p.txtTip, "0.01",
         "The Gratuity entered is out of range: it would carry the booking's Total or Balance Due beyond "
         "$99,999,999.99 either way. Please enter an amount from ($99,999,999.99) to $0.00 to continue.",
         -1},
        {p.txtAmountPayed, "-0.01", "The Payments entered is out of range: it would carry the booking's Balance Due", -1},
        {p.txtAmountPayed, "-5", "The Payments entered is out of range", 0},
    };
    for (const auto& b : beyondBounds) {
        SCOPED_TRACE(b.typed);
        f.type(b.box, QString::fromLatin1(b.typed));
        f.prompts.expect(QString::fromLatin1(b.message));
        if (b.leaveFor < 0) f.next();
        else f.jump(b.leaveFor);
        EXPECT_EQ(f.step(), 2);
        EXPECT_TRUE(b.box->value().isZero());
    }
    f.next();
    EXPECT_EQ(f.step(), 3);
    EXPECT_EQ(charges::CalcTotal(f.ctx, f.bookingId()).totalPayable, charges::kLargestBookingFigure);
}

// A booking whose stored lines already pass the bounds (a tour line of two guests at the largest
// price) is never kept on the payment step: what the boxes show may stay as it is.
// The tour lines are made from the guests: a count whose lines would carry a figure beyond the
// booking's bounds is refused where it is typed, and the count that fits goes on.
TEST(BookingView, GuestsWhoseTourLineWouldPassTheBoundsAreRefused) {
    test::Booking f;
    const qint64 dear = f.departure(test::on(2026, 12, 29), test::on(2026, 12, 29, 17), 10,
                                    "Per Person per Tour", 500'000'000'000);
    f.main.DoEditBooking(0);
    f.choose(dear);
    f.next();
    ASSERT_EQ(f.step(), 1);
    auto& step = *f.view().customerStep;
    f.type(step.txtNoAdults, QStringLiteral("2"));
    f.prompts.expect(QStringLiteral("With this number of guests the booking's Sub Total would pass $99,999,999.99"));
    f.next();
    EXPECT_EQ(f.step(), 1);
    EXPECT_TRUE(step.txtNoAdults->hasFocus());
    f.type(step.txtNoAdults, QStringLiteral("1"));
    f.next();
    EXPECT_EQ(f.step(), 2);
    EXPECT_EQ(f.view().paymentStep->gNewInvoice->grid().text(0, 4), QStringLiteral("$50,000,000.00"));
    EXPECT_TRUE(f.prompts.done());
}

TEST(BookingView, ABookingBeyondItsBoundsLeavesThePaymentStep) {
    OnThePaymentStep f;
    f.ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRatePercentage) "
                   "VALUES (?, 2, 2, 'Charter', 999999999900, 10)",
                   {f.bookingId()});
    f.jump(1);
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.jump(2);
    EXPECT_EQ(f.p().txtTotalPayable->text(), QStringLiteral("$220,000,099.98"));
    // The invoice's amount columns widen to show the largest figures whole.
    auto& grid = *f.p().gNewInvoice;
    for (int row = 0; row < grid.rows(); ++row)
        for (int column : {2, 3, 4})
            EXPECT_GT(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(grid.grid().text(row, column)))
                << grid.grid().text(row, column).toStdString();
    f.next();
    EXPECT_EQ(f.step(), 3);
    EXPECT_EQ(charges::CalcTotal(f.ctx, f.bookingId()).balanceDue, core::Money::fromUnits(2'200'000'999'800));
}

// The commission is the tour's percentage of the total as it stands after each kind of change,
// rounded once, and stored as computed when the step is left.
TEST(BookingView, TheCommissionFollowsEveryChangeAndIsStoredAsComputed) {
    test::Booking f;
    auto& db = f.ctx.db();
    db.run("INSERT INTO Commission (Name) VALUES ('Agent')");
    const core::Id agent = db.lastInsertId();
    db.run("UPDATE Tour SET CommissionPercentage = 12.5 WHERE ID = ?", {f.tour});
    const qint64 departure = f.departure(on(2026, 12, 29), on(2026, 12, 29, 17), 10, "Per Tour", 1000000);
    db.run("UPDATE TourInstance SET CommissionID = ? WHERE ID = ?", {agent, departure});
    f.main.DoEditBooking(0);
    f.choose(departure);
    f.jump(2);
    auto& p = *f.view().paymentStep;
    struct Change {
        const char* what;
        std::function<void()> make;
        qint64 commission;  // ten-thousandths
    };
    const Change changes[] = {
        {"the first total: 100 and 10 % tax", [] {}, 137500},
        {"a line of 20.05 added",
         [&] {
             f.modal.expect(QStringLiteral("frmInvoiceItemAdd"), [&](QDialog& d) {
                 auto& dialog = static_cast<charges::InvoiceLineDialog&>(d);
                 f.type(dialog.txtNewItem, QStringLiteral("Map"));
                 f.type(dialog.txtUnitPrice, QStringLiteral("20.05"));
                 f.click(dialog.cmdOk);
                 return dialog.result();
             });
             f.click(p.cmdAddOrderItem);
         },
         162600},  // 16.25625
        {"a tip of 9.95", [&] { f.type(p.txtTip, QStringLiteral("9.95")); }, 175000},
        {"a payment", [&] { f.type(p.txtAmountPayed, QStringLiteral("50")); }, 175000},
        {"the line deleted",
         [&] {
             p.gNewInvoice->selectRow(1);
             f.prompts.expect(QStringLiteral("Delete selected item?"), Answer::Yes);
             f.click(p.cmdDeleteOrderItem);
         },
         149900},  // 14.99375
        {"no account", [&] { p.cboAccount->select(0); }, 0},
        {"the account again", [&] { p.cboAccount->select(1); }, 149900},
        {"a total typed", [&] { f.type(p.txtTotalPayable, QStringLiteral("200")); }, 250000},
        {"shown again with No: the total from the lines", [] {}, 149900},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        f.activate();
        f.next();
        ASSERT_EQ(f.step(), 3);
        const auto row = store::bookingPayment(db, f.bookingId());
        EXPECT_EQ(row->commissionAmount.units(), c.commission);
        EXPECT_EQ(row->commissionId, c.commission == 0 ? 1 : agent);
        f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
        f.jump(2);
    }
}

TEST(BookingView, TheInvoiceGridShowsTheTaxInTheRegionalForm) {
    test::Booking f;
    f.ctx.regional = core::Regional(QLocale(QLocale::German, QLocale::Germany));
    f.startOnToday();
    f.ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRateName, TaxRatePercentage) "
                   "VALUES (?, 2, 1, 'Map', 10000, 'MwSt', 7.5)",
                   {f.bookingId()});
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
    f.jump(2);
    EXPECT_EQ(f.view().paymentStep->gNewInvoice->grid().text(0, 3), QStringLiteral("MwSt (7,5%)"));
}

TEST(BookingView, CustomFieldControlsAreCountedByKind) {
    test::Booking f;
    auto& db = f.ctx.db();
    db.run("DELETE FROM CustomerUDF");
    db.run("INSERT INTO CustomerUDF (Name, Type, Pos) VALUES ('Diet', 'text', 1), ('Member', 'checkbox', 2), "
           "('Room', 'text', 3), ('Newsletter', 'CheckBox', 4), ('Size', 'combobox', 5)");
    f.startOnToday();
    f.jump(1);
    std::vector<QString> names;
    for (auto* control : f.view().customerStep->customControls) names.push_back(control->objectName());
    EXPECT_EQ(names, (std::vector<QString>{"txtCustom_0", "chkCustom_0", "txtCustom_1", "chkCustom_1", "cboCustom_0"}));
}

// What another program does to the database while the booking view holds a booking.
void byAnotherProgram(test::Booking& f, const std::vector<const char*>& statements) {
    const auto other = platform::Database::open(f.databaseFile());
    for (const char* sql : statements) other->run(platform::Sql(sql));
}

TEST(BookingView, ABookingWhosePartHasGoneStoresNothingAndGoesBackToWhereItIsChosen) {
    struct Case {
        const char* name;
        int atStep;          // the step whose save finds the part gone
        std::vector<const char*> remove;  // run by the other program
        const char* told;
        int backTo;  // -1: the booking is let go
    };
    const char* departureGone = "A tour date of this booking no longer exists.";
    const char* customerGone = "The customer of this booking no longer exists.";
    const Case cases[] = {
        {"departure at the customer step", 1, {"DELETE FROM TourInstance"}, departureGone, 0},
        {"departure at the confirmation", 3, {"DELETE FROM TourInstance"}, departureGone, 0},
        {"customer at the payment step", 2, {"DELETE FROM Customer"}, customerGone, 1},
        {"customer at the confirmation", 3, {"DELETE FROM Customer"}, customerGone, 1},
        {"booking with its customer at the customer step", 1,
         {"DELETE FROM Booking", "DELETE FROM BookingTourInstance", "DELETE FROM Customer"},
         "This booking no longer exists", -1},
        {"booking at the payment step", 2, {"DELETE FROM Booking", "DELETE FROM BookingTourInstance"},
         "This booking no longer exists", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Booking f;
        auto& db = f.ctx.db();
        const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 5, 17));
        f.main.menus.mnuReservationAdd->trigger();
        const core::Id booking = f.bookingId();
        f.choose(d);
        f.next();
        auto& customer = *f.view().customerStep;
        f.type(customer.contact.txtFirstname, QStringLiteral("Ann"));
        if (c.atStep > 1) f.next();
        if (c.atStep > 2) f.next();
        ASSERT_EQ(f.step(), c.atStep);
        const qint64 customers = f.count("SELECT COUNT(*) FROM Customer");
        const qint64 lines = f.count("SELECT COUNT(*) FROM InvoiceLine");
        // What this step would store if it could.
        f.type(customer.txtPickupPoint, QStringLiteral("Pier 4"));
        f.type(f.view().paymentStep->txtTip, QStringLiteral("5"));
        byAnotherProgram(f, c.remove);
        const qint64 customersLeft = f.count("SELECT COUNT(*) FROM Customer");

        f.prompts.expect(QString::fromLatin1(c.told));
        if (c.backTo == 0) f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
        f.next();
        EXPECT_TRUE(f.prompts.done());
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM Customer"), customersLeft);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking WHERE PickupPoint <> '' OR Tip <> 0"), 0);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance WHERE TourInstanceID NOT IN "
                          "(SELECT ID FROM TourInstance)"),
                  0);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM InvoiceLine WHERE BookingID NOT IN (SELECT ID FROM Booking)"),
                  c.backTo == -1 ? lines : 0);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking WHERE CustomerID NOT IN (SELECT ID FROM Customer) "
                          "AND CustomerID <> 0"),
                  0);
        if (c.backTo == -1) {
            EXPECT_EQ(f.bookingId(), 0);
            EXPECT_EQ(f.main.currentView(), f.main.arrivals);
            // Add Booking starts afresh.
            f.main.menus.mnuReservationAdd->trigger();
            EXPECT_NE(f.bookingId(), booking);
            EXPECT_EQ(f.step(), 0);
            continue;
        }
        EXPECT_EQ(f.bookingId(), booking);
        EXPECT_EQ(f.step(), c.backTo);
        EXPECT_TRUE(f.view().lblStep[static_cast<size_t>(c.backTo)]->font().bold());
        if (c.backTo == 1) {
            // Chosen again: the customer is stored afresh and the booking goes on.
            EXPECT_EQ(customersLeft, customers - 1);
            if (c.atStep == 1) {
                EXPECT_EQ(customer.contact.txtFirstname->text(), QStringLiteral("Ann"));
            }
            f.type(customer.contact.txtFirstname, QStringLiteral("Bea"));
            if (lines > 0) f.prompts.expect(QStringLiteral("Update existing booking dates?"), Answer::No);
            f.next();
            EXPECT_EQ(f.step(), 2);
            EXPECT_EQ(db.value("SELECT c.FirstName FROM Booking b JOIN Customer c ON c.ID = b.CustomerID")->toText(),
                      QStringLiteral("Bea"));
        }
    }
}

TEST(BookingView, ADepartureRemovedUnderTheBookingEndsIt) {
    test::Booking f;
    const qint64 d = f.departure(on(2026, 12, 29), on(2026, 12, 29, 17));
    f.main.ShowArrivals();
    f.click(f.main.arrivals->cmdAddReservation);
    const core::Id booking = f.bookingId();
    ASSERT_NE(booking, 0);
    f.next();
    ASSERT_EQ(f.step(), 1);

    f.modal.expect(QStringLiteral("frmConfigTours"), [&](QDialog& d) {
        auto& config = static_cast<tours::TourConfigDialog&>(d);
        config.lstTours->select(0);
        f.prompts.expect(QStringLiteral("Delete tour date?"), Answer::Yes);
        config.cmdRemoveDate->click();
        return int(QDialog::Rejected);
    });
    f.main.menus.mnuConfigureTours->trigger();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 0);
    EXPECT_EQ(f.bookingId(), 0);

    // Add Reservation starts a new booking rather than bringing the removed one back.
    f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
    f.click(f.main.arrivals->cmdAddReservation);
    EXPECT_NE(f.bookingId(), booking);
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 1);

    // A departure listed in the arrivals view and removed by another program is not linked.
    f.prompts.expect(QStringLiteral("cancel (delete) this reservation"), Answer::Yes);
    f.click(f.view().cmdCancel);
    const qint64 listed = f.departure(on(2026, 12, 29), on(2026, 12, 29, 17));
    f.main.ShowArrivals();
    ASSERT_EQ(f.main.arrivals->gArrivals->selectedRowData(), listed);
    byAnotherProgram(f, {"DELETE FROM TourInstance"});
    f.prompts.expect(QStringLiteral("A tour date of this booking no longer exists."));
    f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
    f.click(f.main.arrivals->cmdAddReservation);
    EXPECT_NE(f.bookingId(), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 0);
    (void)d;
}

TEST(BookingView, AnAccessKeyClickThatArrivesAfterCancelStoresNothing) {
    test::Booking f;
    f.startOnToday();
    ASSERT_EQ(f.view().lstTours->selectedItems().size(), 1);
    f.view().lstTours->setFocus();
    QSignalSpy clicked(f.view().cmdNext[0], &QAbstractButton::clicked);
    // Alt+N clicks Next a moment later, from the event loop; Cancel Booking is answered first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    f.prompts.expect(QStringLiteral("cancel (delete) this reservation"), Answer::Yes);
    f.view().cmdCancel_Click();
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 0);
    if (clicked.isEmpty()) clicked.wait(2000);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking"), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 0);
    EXPECT_EQ(f.step(), 0);
    // The step machine and the payment step's own buttons do nothing without a booking.
    for (const auto& work : std::vector<std::function<void()>>{
             [&] { f.view().cmdNext_Click(); }, [&] { f.view().cmdBack_Click(); }, [&] { f.view().lblStep_Click(2); },
             [&] { f.view().paymentStep->cmdAddOrderItem_Click(); }})
        work();
    EXPECT_EQ(f.count("SELECT (SELECT COUNT(*) FROM BookingTourInstance) + (SELECT COUNT(*) FROM InvoiceLine) + "
                      "(SELECT COUNT(*) FROM Customer)"),
              0);
}

TEST(BookingView, TheSeatsAreCheckedInTheSaveThatTakesThem) {
    test::Booking f;
    const qint64 d = f.departure(on(2027, 1, 5), on(2027, 1, 5, 17), 2);
    f.main.menus.mnuReservationAdd->trigger();
    ASSERT_EQ(f.view().lstTours->item(0)->text(),
              QStringLiteral("Harbour Cruise - 1/5/2027 to 1/5/2027 - 2 spaces left"));
    f.choose(d);
    // While the list is shown, the seats are taken by a booking of another program.
    byAnotherProgram(f, {"INSERT INTO Booking (NoAdults) VALUES (2)",
                         "INSERT INTO BookingTourInstance (BookingID, TourInstanceID) "
                         "VALUES (last_insert_rowid(), 1)"});
    f.prompts.expect(QStringLiteral("One or more tours selected doesn't have enough space left."));
    f.next();
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM BookingTourInstance"), 1);

    // Back saves the customer step without its check, but takes no seat that is not free.
    byAnotherProgram(f, {"UPDATE Booking SET NoAdults = 1 WHERE NoAdults = 2"});
    f.next();
    ASSERT_EQ(f.step(), 1);
    f.type(f.view().customerStep->txtNoAdults, QStringLiteral("2"));
    f.prompts.expect(QStringLiteral("One or more tours selected don't have enough spaces left."));
    f.click(f.view().cmdBack[0]);
    EXPECT_EQ(f.step(), 1);
    EXPECT_EQ(f.count("SELECT SUM(NoAdults) FROM Booking"), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM Customer"), 0);
    f.type(f.view().customerStep->txtNoAdults, QStringLiteral("1"));
    f.click(f.view().cmdBack[0]);
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(f.count("SELECT SUM(NoAdults) FROM Booking"), 2);
}

}  // namespace

namespace {

using core::Answer;
using test::on;

// The confirmation mails the customer of the booking that it shows, however the step was reached:
// the customer step's boxes still hold the booking taken before.
TEST(BookingView, TheEmailLinkOfASecondBookingMailsItsOwnCustomer) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a stored booking reopened" : "a new booking");
        test::Booking f;
        auto& db = f.ctx.db();
        f.startOnToday();
        f.next();
        auto& contact = f.view().customerStep->contact;
        f.type(contact.txtFirstname, QStringLiteral("Ann"));
        f.type(contact.txtEmail, QStringLiteral("ann@example.org"));
        f.next();
        f.next();
        f.next();
        ASSERT_EQ(f.bookingId(), 0);

        store::Customer bob;
        bob.firstName = QStringLiteral("Bob");
        bob.email = QStringLiteral("bob@example.org");
        const core::Id customer = store::addCustomer(db, bob);
        if (stored) {
            db.run("INSERT INTO Booking (NoAdults, CustomerID) VALUES (2, ?)", {customer});
            const qint64 booking = db.lastInsertId();
            db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {booking, f.today});
            f.main.DoEditBooking(booking);
        } else {
            f.startOnToday();
        }
        f.jump(3);
        ASSERT_EQ(f.step(), 3);
        f.click(f.view().confirmStep->labels.lblEmail);
        // The new booking has no customer yet: the message opens addressed to no one, never to the
        // customer of the booking before.
        ASSERT_EQ(f.open.opened.size(), 1u);
        EXPECT_EQ(f.open.opened[0].toString(), stored ? QStringLiteral("mailto:bob@example.org") : QStringLiteral("mailto:"));
    }
}

// Everything that the booking view shows: its labels, boxes, combos, the card box and the grids.
QStringList shownTexts(QWidget& view) {
    QStringList texts;
    for (QWidget* w : view.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        else if (auto* box = qobject_cast<QLineEdit*>(w)) texts << box->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) texts << combo->currentText();
        else if (auto* notes = qobject_cast<QPlainTextEdit*>(w)) texts << notes->toPlainText();
        else if (auto* card = qobject_cast<widgets::CardNumberBox*>(w)) texts << card->text();
        else if (auto* grid = qobject_cast<widgets::Grid*>(w))
            for (int r = 0; r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c) texts << grid->grid().text(r, c);
    }
    return texts;
}

// A booking taken straight after another, its steps reached by their labels in any order, shows
// nothing of the booking before on any step: not its customer, guests, notes, tip, card or payment.
TEST(BookingView, ASecondBookingReachedByStepLabelsShowsNothingOfTheOneBefore) {
    const std::vector<std::vector<int>> orders = {{3, 2, 1}, {1, 3, 2}, {2, 1, 3}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::Message() << "steps " << order[0] << order[1] << order[2]);
        test::Booking f;
        const qint64 first = f.departure(on(2027, 1, 5), on(2027, 1, 5, 17));
        f.main.menus.mnuReservationAdd->trigger();
        f.choose(first);
        f.next();
        auto& c = *f.view().customerStep;
        f.type(c.contact.txtFirstname, QStringLiteral("Annabel"));
        f.type(c.contact.txtLastname, QStringLiteral("Avery"));
        f.type(c.contact.txtEmail, QStringLiteral("annabel@example.org"));
        f.type(c.txtNoAdults, QStringLiteral("3"));
        f.type(c.txtPickupPoint, QStringLiteral("Pier 7"));
        f.view().txtBookingNotes->setFocus();
        QTest::keyClicks(f.view().txtBookingNotes, QStringLiteral("Window seats"));
        f.next();
        auto& p = *f.view().paymentStep;
        f.type(p.txtTip, QStringLiteral("12.34"));
        SelectCombo(*p.cboPaymentMethod, QStringLiteral("Credit Card"));
        f.type(p.txtCreditCardType, QStringLiteral("Visa"));
        f.type(p.txtCreditCardNo, QStringLiteral("4111-1111-1111-1111"));
        f.type(p.txtCreditCardExpiry, QStringLiteral("12/2029"));
        f.type(p.txtAmountPayed, QStringLiteral("77"));
        f.next();
        ASSERT_EQ(f.step(), 3);
        const QStringList marks = {QStringLiteral("Annabel"), QStringLiteral("Avery"), QStringLiteral("Pier 7"),
                                   QStringLiteral("Window seats"), QStringLiteral("12.34"), QStringLiteral("1111"),
                                   QStringLiteral("Visa"), QStringLiteral("12/2029"), QStringLiteral("77.00")};
        const QString before = shownTexts(f.view()).join(QLatin1Char('|'));
        ASSERT_TRUE(before.contains(QStringLiteral("Annabel")) && before.contains(QStringLiteral("1111")));

        f.startOnToday();
        ASSERT_NE(f.bookingId(), 0);
        for (const int step : order) {
            f.jump(step);
            ASSERT_EQ(f.step(), step);
            const QString shown = shownTexts(f.view()).join(QLatin1Char('|'));
            for (const QString& mark : marks)
                EXPECT_FALSE(shown.contains(mark)) << "step " << step << ": " << mark.toStdString() << " in "
                                                   << shown.toStdString();
        }
        // Leaving the customer step saves the second booking's own customer, never the first one's.
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM Booking WHERE CustomerID = 1"), 1);
        EXPECT_EQ(f.count("SELECT COUNT(*) FROM Customer WHERE ID = 1 AND FirstName = 'Annabel' AND "
                          "Email = 'annabel@example.org'"),
                  1);
    }
}

// A question that a click on a step label raises takes the first click on its buttons: it opens
// once the label's release has been delivered, not while the release is still on its way.
TEST(BookingView, AQuestionRaisedByAStepLabelTakesTheFirstClick) {
    test::Booking f;
    f.startOnToday();
    f.ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRatePercentage) "
                   "VALUES (?, 2, 1, 'Map', 1000000, 0)",
                   {f.bookingId()});
    bool firstClickTaken = false;
    bool releasing = false;
    bool askedWhileReleasing = false;
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), [&] {
        askedWhileReleasing = releasing;
        widgets::MessageBoxPrompter boxes(&f.main);
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, yes->mapTo(box, yes->rect().center()));
            firstClickTaken = !box->isVisible();
            if (!firstClickTaken) box->button(QMessageBox::No)->click();
        });
        return boxes.ask(QStringLiteral("Update existing booking dates?"), core::Buttons::YesNo, core::Icon::Question,
                         {});
    });
    QLabel* label = f.view().lblStep[2];
    QTest::mousePress(label, Qt::LeftButton, {}, label->rect().center());
    releasing = true;
    QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
    releasing = false;
    QCoreApplication::processEvents();
    EXPECT_FALSE(askedWhileReleasing);
    EXPECT_TRUE(firstClickTaken);
    EXPECT_EQ(f.step(), 2);
    EXPECT_TRUE(f.prompts.done());
}

// A step's message stands over that step's own panel, filled for the booking it is about and with
// its label bold, never over the confirmation of the booking taken before.
TEST(BookingView, AStepsPanelIsInFrontBeforeItsMessages) {
    test::Booking f;
    auto& v = f.view();
    f.startOnToday();
    f.jump(3);
    ASSERT_EQ(v.picSteps->currentWidget(), v.picConfirm);

    // A new booking on a month without departures.
    f.main.arrivals->dtCalendar->setSelectedDate(QDate(2030, 1, 1));
    f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."), [&] {
        EXPECT_EQ(v.picSteps->currentWidget(), v.picSelectRooms);
        EXPECT_EQ(v.lstTours->count(), 0);
        return Answer::Ok;
    });
    f.main.DoEditBooking(0);
    EXPECT_TRUE(f.prompts.done());

    // The question of the payment step is asked over this booking's lines.
    f.main.arrivals->dtCalendar->setSelectedDate(f.clock.today());
    f.startOnToday();
    f.ctx.db().run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRatePercentage) "
                   "VALUES (?, 2, 1, 'Map', 1000000, 0)",
                   {f.bookingId()});
    f.prompts.expect(QStringLiteral("Update existing booking dates?"), [&] {
        EXPECT_EQ(v.picSteps->currentWidget(), v.picPayment);
        EXPECT_EQ(v.gNewInvoice->grid().text(0, 1), QStringLiteral("Map"));
        // The step labels say so too.
        EXPECT_TRUE(v.lblStep[2]->font().bold());
        EXPECT_FALSE(v.lblStep[0]->font().bold());
        return Answer::No;
    });
    f.jump(2);
    EXPECT_EQ(f.step(), 2);
}

// Find Booking closes only by Close and its title bar: Escape leaves it open.
TEST(BookingView, EscapeLeavesFindBookingOpen) {
    test::Booking f;
    booking::FindBookingDialog dialog(f.ui, &f.main);
    dialog.show();
    dialog.chkArrive->setFocus();
    QTest::keyClick(dialog.chkArrive, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

// Find Booking shows each date whole, in the regional forms that write the seconds or a long
// evening mark too.
TEST(BookingView, FindBookingShowsTheDatesWhole) {
    for (const QLocale::Language language : {QLocale::C, QLocale::Greek}) {
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        test::Booking f;
        f.ctx.regional = core::Regional(QLocale(language));
        auto& db = f.ctx.db();
        const qint64 booking = f.otherBooking(f.departure(on(2027, 12, 28, 22), on(2027, 12, 30, 23)), 2);
        db.run("INSERT INTO Customer (FirstName, LastName) VALUES ('Ann', 'Avery')");
        db.run("UPDATE Booking SET CustomerID = ? WHERE ID = ?", {db.lastInsertId(), booking});
        booking::FindBookingDialog dialog(f.ui, &f.main);
        dialog.show();
        dialog.chkArrive->setChecked(true);
        dialog.cmdOk_Click();
        const auto& grid = *dialog.gres;
        ASSERT_EQ(grid.rows(), 1);
        for (int column : {1, 2})
            EXPECT_GT(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(grid.grid().text(0, column)))
                << grid.grid().text(0, column).toStdString();
    }
}

}  // namespace
