#pragma once
// "Find Booking": bookings looked up by the dates of their departures; the dialog gives back the
// booking chosen with "View/Edit Booking".

#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <optional>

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

    // The booking chosen; none when the dialog was closed.
    std::optional<core::Id> chosen() const { return chosen_; }

protected:
    // No button answers Escape: only Close and the title bar close the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    widgets::Ui& ui_;
    std::optional<core::Id> chosen_;
};

}  // namespace booking
