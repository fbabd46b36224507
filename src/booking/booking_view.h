#pragma once
// The booking view: the four steps of a booking under a row of step labels, with the notes box
// and the Back, Next and Cancel buttons, and the commands that start, reopen, find and cancel a
// booking. Each step is a class of its own; this class is the step machine around them.

#include "booking/booking_in_progress.h"
#include "booking/step_confirm.h"
#include "booking/step_customer.h"
#include "booking/step_payment.h"
#include "booking/step_tours.h"
#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include "widgets/notes_box.h"
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <functional>

namespace booking {

class BookingView : public QWidget, public BookingInProgress {
    Q_OBJECT
public:
    explicit BookingView(widgets::Ui& ui, QWidget* parent = nullptr);

    // Sets the invoice grid's headings and widths, as the main window's load does.
    void setInvoiceHeadings();
    // Marks step `i` (0 to 3) in bold and every other step label in normal type.
    void HighlightBookingStep(int i);
    // Shows or hides every control of the second sales tax.
    void showSalesTax2(bool visible);
    // The totals of the booking on screen follow changed tax settings at once.
    void followSettings();

    // The booking in progress and its step.
    core::Id bookingId() const override { return progress_.iBookingID; }
    qint64 bookingStep() const { return progress_.iBookingStep; }
    const Progress& progress() const { return progress_; }
    void bookingsDeleted(const std::vector<core::Id>& deleted) override;

    // Starts a new booking (no booking current) or brings the current one back at its step. A new
    // booking is linked to `departure` at once when one is given.
    void mnuReservationAdd_Click(core::Id departure = 0);
    // Starts a new booking on `departure`, leaving the booking in progress where it stands.
    void startNewBooking(core::Id departure);
    // Makes a stored booking the current one and opens it at step 0.
    void DoEditBooking(core::Id iEditBookingID);
    // The program ends: the booking in progress is let go.
    void closing();
    // Looks bookings up by date and opens the chosen one at step 0.
    void mnuReservationFind_Click();
    void ShowBookingStep(qint64 i);
    // Saves step `i`; false when nothing was stored: no booking is held, the step refused, or a
    // part of the booking had gone (the user is told, and the view goes back to where it can be
    // chosen again).
    bool PerformBookingStep(qint64 i);
    bool CheckPerformBookingStep_Preconditions();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void lblStep_Click(int index);
    void txtBookingNotes_LostFocus();
    void cmdResSearch_Click();
    void lblEmail_Click();

    // The day chosen in the arrivals view: the first day of a new booking's range.
    std::function<QDate()> arrivalsDay;

    QLabel* Label1_14;
    std::array<QLabel*, 4> lblStep{};
    std::array<QPushButton*, 2> cmdBack{};
    std::array<QPushButton*, 2> cmdNext{};
    QPushButton* cmdCancel;
    QFrame* Frame1;
    QWidget* picWizButts;
    widgets::NotesBox* txtBookingNotes;
    QWidget* picBookingDates;
    widgets::DatePicker* dtFromDate;
    widgets::DatePicker* dtToDate;
    QStackedWidget* picSteps;

    ToursStep* toursStep;
    CustomerStep* customerStep;
    PaymentStep* paymentStep;
    ConfirmStep* confirmStep;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel of step `i` in front.
    void showPanel(int i);
    // The panel of step `i` in front, and the buttons of that step.
    void finishShowing(int i);
    // Tells the user which part of the booking has gone and goes back to the step where it is
    // chosen; a booking that has gone is let go, with the arrivals view in front.
    void partMissing(store::Missing missing);
    // Tells the user which part of the booking has gone.
    void tellMissing(store::Missing missing);
    // Lets go of the booking: the next Add Booking starts a new one at step 0.
    void letGo();
    // The booking in progress is left for another or for none: removed when nothing has been put
    // in it.
    void leaveBooking();
    widgets::Ui& ui_;
    Progress progress_;
};

}  // namespace booking
