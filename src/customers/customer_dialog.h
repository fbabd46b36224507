#pragma once
// "Customer Details": one customer's contact details, entered for a new customer or changed.

#include "store/customers.h"
#include "widgets/contact_boxes.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace customers {

class CustomerDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `customer`, or a new customer for none. A new customer becomes the customer of
    // `booking`, the booking in progress (0 for none), when that booking has none yet.
    CustomerDialog(widgets::Ui& ui, std::optional<core::Id> customer, core::Id booking = 0, QWidget* parent = nullptr);
    ~CustomerDialog() override;

    // The id of the customer that OK saved; none until then, and after Cancel.
    std::optional<core::Id> saved() const { return saved_; }

    void cmdOK_Click();
    void lblEmail_Click();

    widgets::ContactBoxes contact;
    QLabel* lblPostCode;
    QLabel* lblEmail;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    widgets::Ui& ui_;
    const std::optional<core::Id> customer_;
    const core::Id booking_;
    std::optional<core::Id> saved_;
    qint16 trapInstanceID = 0;
};

}  // namespace customers
