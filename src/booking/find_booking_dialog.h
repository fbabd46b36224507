#pragma once
// "Find Booking": bookings looked up by the dates of their departures. A chosen booking is handed
// back in giFindThenGotoBooking_BookingID with gbFindThenGotoBooking set.

#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace booking {

class FindBookingDialog : public QDialog {
    Q_OBJECT
public:
    FindBookingDialog(widgets::Ui& ui, QWidget* parent = nullptr);

    void cmdOk_Click();
    void cmdEditCustomer_Click();

    QCheckBox* chkArrive;
    widgets::DatePicker* dtArrive;
    QCheckBox* chkDepart;
    widgets::DatePicker* dtDepart;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdEditCustomer;
    widgets::Grid* gres;
    QLabel* lblTotal;
    QLabel* lblTotalCustomers;

private:
    widgets::Ui& ui_;
};

}  // namespace booking
