#pragma once
// The customers view: the customer file, or the customers who owe money, in one grid. It is
// filled when it is shown and after a change made from it, never while another view is in front.

#include "customers/booking_commands.h"
#include "widgets/customer_grid.h"
#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace customers {

class CustomersView : public QWidget {
    Q_OBJECT
public:
    explicit CustomersView(widgets::Ui& ui, QWidget* parent = nullptr);

    // The columns of the list chosen in `cboCustView`: four, or five with "Owed".
    void InitCustomerHeader();
    bool owingList() const { return cboCustView->currentIndex() == 1; }
    // Refills the grid for the chosen list and selects the row of `selectCustomerID` when it is
    // listed, else row `selectRow` (0 the first), the last when that is beyond. Gives the row chosen.
    int RefreshCustomerScreen(int selectRow, core::Id selectCustomerID);
    // Whether the view is the one in front of the main window.
    bool inFront() const;

    void cboCustView_Click();
    void cmdCreateCustomer_Click();
    void cmdEditCustomer_Click();
    void cmdViewHistory_Click();
    void cmdDeleteCustomer_Click();

    QLabel* Label1_17;
    widgets::ComboBox* cboCustView;
    widgets::Grid* gcust;
    widgets::CustomerGridModel* customers;
    QFrame* Line6;
    QWidget* picCustBot;
    QPushButton* cmdCreateCustomer;
    QPushButton* cmdEditCustomer;
    QPushButton* cmdViewHistory;
    QPushButton* cmdDeleteCustomer;

    // Set by the main window: what the booking history asks of the booking screens.
    BookingCommands bookingCommands;

private:
    // Refreshes with the grid's current row, when the view is in front.
    void refreshInPlace();
    widgets::Ui& ui_;
};

}  // namespace customers
