#pragma once
// "Find Customer": the customers of whom any of ten typed texts is part of the matching field, and
// the commands on them: add, view or edit, delete, and (by a double-click) the booking history.

#include "customers/booking_commands.h"
#include "widgets/contact_boxes.h"
#include "widgets/customer_grid.h"
#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace customers {

class FindCustomer : public QDialog {
    Q_OBJECT
public:
    FindCustomer(widgets::Ui& ui, const BookingCommands& commands, QWidget* parent = nullptr);
    ~FindCustomer() override;

    // Runs the search with the boxes as they stand and selects the row of `selectCustomerID` when
    // it is listed, else row `selectRow` (0 the first match), the last when that is beyond.
    void RefreshCustomerScreen(int selectRow, core::Id selectCustomerID);
    void cmdOK_Click();
    void cmdCreateCustomer_Click();
    void cmdEditCustomer_Click();
    void cmdViewHistory_Click();
    void cmdDeleteCustomer_Click();
    bool expanded() const { return picResults->isVisible() || expanded_; }
    // A booking chosen for editing in a summary of the booking history closes the dialog; the
    // opener then opens it. A cancel was carried out here.
    HistoryOutcome outcome() const { return outcome_; }

    widgets::ContactBoxes contact{false};
    QLabel* lblPostCode;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdCreateCustomer;
    QPushButton* cmdEditCustomer;
    QPushButton* cmdViewHistory;
    QPushButton* cmdDeleteCustomer;
    QWidget* picBut;
    QWidget* picResults;
    widgets::Grid* gcust;
    widgets::CustomerGridModel* customers;
    QLabel* Label1;
    QLabel* lblTotalCustomers;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    widgets::Ui& ui_;
    const BookingCommands& commands_;
    bool expanded_ = false;
    HistoryOutcome outcome_;
    qint16 trapInstanceID = 0;
};

}  // namespace customers
