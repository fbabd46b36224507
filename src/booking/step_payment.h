#pragma once
// Step 2 of the booking view: the invoice built from the booked departures and the default items,
// its totals by the one money rule, and the payment method, tip, payments and card details.

#include "charges/invoice_line_dialog.h"
#include "store/invoice_lines.h"
#include "widgets/card_number_box.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/typed_boxes.h"
#include "booking/booking_in_progress.h"
#include "widgets/ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>

namespace booking {

class PaymentStep : public QWidget {
    Q_OBJECT
public:
    PaymentStep(widgets::Ui& ui, Progress& progress, QWidget* parent = nullptr);

    // Builds the invoice the first time (or asks to rebuild the tour lines), then loads the
    // payment columns and shows the totals.
    void fill();
    // Reads the money boxes and seals a typed card number, refusing one that cannot be sealed;
    // false after a refusal.
    bool commitBoxes();
    // As `commitBoxes`, but with card validation on a typed card number is first put to the check
    // digit test: one that fails is refused before anything else is done with it.
    bool check();
    // Writes the payment columns: the card number sealed, and the card fields only for "Credit Card".
    // Nothing is written when the booking, its departures or its customer are no longer stored.
    Saved perform();

    // Refills the invoice grid and the totals; the row of `selectId` is selected, else row `selectRow`.
    void RefreshNewInvoiceItemsList(int selectRow, core::Id selectId);
    void setInvoiceHeadings();

    void cmdAddOrderItem_Click();
    void cmdEditOrderItem_Click();
    void cmdDeleteOrderItem_Click();
    void cmdPaidInFull_Click();
    void cboPaymentMethod_Click();
    // The balance due from the total and the payments.
    void showBalance();
    // The commission on the total: none without an account, else the tour's percentage of it.
    void txtTotalPayable_Change();

    widgets::Grid* gNewInvoice;
    QWidget* picNewInvoiceBut1;
    QPushButton* cmdAddOrderItem;
    QPushButton* cmdEditOrderItem;
    QPushButton* cmdDeleteOrderItem;
    QFrame* Picture4;
    QLabel* lblSubTotal;
    QLabel* lblSalesTax;
    QLabel* lblSalesTax2;
    QLabel* lblSalesTaxName_0;
    QLabel* lblSalesTaxName2_0;
    QLabel* Label3;
    QLabel* lblSalesTaxPercentage2;
    widgets::MoneyBox* txtTip;
    widgets::MoneyBox* txtTotalPayable;
    widgets::MoneyBox* txtAmountPayed;
    widgets::MoneyBox* txtBalanceDue;
    QPushButton* cmdPaidInFull;
    widgets::ComboBox* cboPaymentMethod;
    QWidget* picCreditCardInfo;
    QLineEdit* txtCreditCardType;
    widgets::CardNumberBox* txtCreditCardNo;
    QLineEdit* txtCreditCardExpiry;
    QWidget* picBookingCommission;
    widgets::ComboBox* cboAccount;
    widgets::MoneyBox* txtCommission;

private:
    // Adds the tour lines of the booking's departures; false (after a message) when one could not
    // be added. The caller holds the transaction.
    bool addTourLines(core::Id booking, qint64 guests);
    bool commitMoneyBoxes();
    // Holds the tip, the payments and the total to the bounds of the booking: none may carry the
    // total or the balance beyond them. The balance and the commission boxes keep what they show.
    void holdToBounds();
    // The booking's tip and payments as the boxes hold them, for the invoice-line dialog.
    charges::InvoiceLineDialog::Extras extras() const;
    // The box still shows the stored number, masked: nothing was typed over it.
    bool cardUnchanged() const;
    // Seals the number typed where it is to be stored; false, after saying why, when it cannot be.
    bool sealTypedCard();
    // Leaving the step, by another step or another view, takes a typed card number off the screen
    // and out of memory: the box is left with the stored number masked.
    void hideEvent(QHideEvent* event) override;
    widgets::Ui& ui_;
    Progress& progress_;
    QString storedCard_;    // the sealed number as stored
    QString cardMask_;      // what the card box shows for it
    QString toldProblem_;   // the key's problem that the user was last told of
    std::optional<QString> typedSealed_;  // the number in the card box, sealed; none once it changes
};

}  // namespace booking
