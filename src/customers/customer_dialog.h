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
    // Edits the customer `ctx.state.giCustomerID`, or a new one for -1.
    CustomerDialog(widgets::Ui& ui, QWidget* parent = nullptr);
    ~CustomerDialog() override;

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
    qint16 trapInstanceID = 0;
};

}  // namespace customers
