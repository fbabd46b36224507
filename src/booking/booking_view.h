#pragma once
// The booking view: the four steps of a booking under a row of step labels, with the notes box
// and the Back, Next and Cancel buttons.

#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <array>

namespace booking {

class BookingView : public QWidget {
    Q_OBJECT
public:
    explicit BookingView(widgets::Ui& ui, QWidget* parent = nullptr);

    // Sets the invoice grid's headings and widths, as the main window's load does.
    void setInvoiceHeadings();
    // Marks step `i` (0 to 3) in bold and every other step label in normal type.
    void HighlightBookingStep(int i);
    // Shows or hides every control of the second sales tax.
    void showSalesTax2(bool visible);

    QLabel* Label1_14;
    std::array<QLabel*, 4> lblStep{};
    std::array<QPushButton*, 2> cmdBack{};
    std::array<QPushButton*, 2> cmdNext{};
    QPushButton* cmdCancel;
    QFrame* Frame1;
    QWidget* picWizButts;
    QPlainTextEdit* txtBookingNotes;
    QWidget* picBookingDates;
    widgets::DatePicker* dtFromDate;
    widgets::DatePicker* dtToDate;
    QStackedWidget* picSteps;

    // Step 0
    QWidget* picSelectRooms;
    QLabel* Label1_3;
    QLabel* Label1_5;
    widgets::DatePicker* dtTourFrom;
    widgets::DatePicker* dtTourTo;
    widgets::ListBox* lstTours;

    // Step 1
    QWidget* picCustomer;
    QLabel* lblPostCode_0;

    // Step 2
    QWidget* picPayment;
    widgets::Grid* gNewInvoice;
    QWidget* picNewInvoiceBut1;
    QFrame* Picture4;
    QLabel* lblSubTotal;
    QLabel* lblSalesTax;
    QLabel* lblSalesTax2;
    std::array<QLabel*, 2> lblSalesTaxName{};
    std::array<QLabel*, 2> lblSalesTaxName2{};
    QLabel* Label3;
    QLabel* lblSalesTaxPercentage2;
    widgets::ComboBox* cboPaymentMethod;
    QWidget* picBookingCommission;

    // Step 3
    QWidget* picConfirm;
    QLabel* lblConfirm_10;
    QPushButton* cmdConfirmation;

private:
    widgets::Ui& ui_;
};

}  // namespace booking
