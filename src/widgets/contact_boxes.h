#pragma once
// The fourteen boxes of a customer's contact details, which the booking's customer step, the
// customer dialog and the find-customer dialog share: each box carries the name every one of these
// screens gives it, and is filled from, read into and cleared as one `store::Customer`. The boxes
// are made without a parent; a screen lays them out with the pieces below and its own rows around
// them.

#include "store/customers.h"
#include "widgets/layout.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>

#include <vector>

namespace widgets {

class ContactBoxes {
    Q_DECLARE_TR_FUNCTIONS(ContactBoxes)
public:
    // `allPhones` false makes no home phone, mobile or fax box: those three pointers stay null.
    explicit ContactBoxes(bool allPhones = true);

    // Shows the customer; a text longer than its box is shown cut (stored_text.h).
    void show(const store::Customer& c);
    // The boxes' texts, with the id given; a box that was not made reads as empty, and a box that
    // shows a stored text cut and unchanged reads as the whole text.
    store::Customer read(core::Id id = 0) const;
    void clear();
    // Every box made, in the order of `tabChain`.
    std::vector<QLineEdit*> boxes() const;

    // Every box made, in the order in which the dialogs tab through them (the names, the business
    // name, the address, the post code, the phones, the e-mail address), then `after`.
    std::vector<QWidget*> tabChain(std::initializer_list<QWidget*> after = {}) const;

    // "First Name:" and "Last Name:" above their boxes, side by side.
    QGridLayout* namesAbove() const;
    // The business name and the address up to the country, one row each.
    std::vector<Field> addressRows() const;
    // "Work Phone:", "Home Phone:", "Mobile/Cell:" and "Fax:".
    std::vector<Field> phoneRows() const;

    QLineEdit* txtFirstname;
    QLineEdit* txtLastname;
    QLineEdit* txtBusinessName;
    QLineEdit* txtAddress1;
    QLineEdit* txtAddress2;
    QLineEdit* txtCity;
    QLineEdit* txtState;
    QLineEdit* txtCountry;
    QLineEdit* txtPostcode;
    QLineEdit* txtPhone;  // the work phone
    QLineEdit* txtHomePhone = nullptr;
    QLineEdit* txtMobile = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail;
};

}  // namespace widgets
