#pragma once
// Step 1 of the booking view: the guests, the pick-up point, the customer's contact details, the
// booking's own custom field and the customer fields defined in the database.

#include "store/booking_customer.h"
#include "widgets/contact_boxes.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace booking {

class CustomerStep : public QWidget {
    Q_OBJECT
public:
    explicit CustomerStep(widgets::Ui& ui, QWidget* parent = nullptr);

    // Loads the booking's guests and customer, and builds the customer fields afresh.
    void fill();
    // Refuses guests that are no whole number, or that a departure of the booking cannot seat.
    bool check();
    // Writes the guests and pick-up point, adds or updates the customer, and stores the custom
    // fields: one transaction.
    void perform();
    // Empties the fourteen contact boxes; 2 guests and 0 children.
    void ResetCustomerForm();

    widgets::ContactBoxes contact;
    QLineEdit* txtNoAdults;
    QLineEdit* txtPickupPoint;
    QLineEdit* txtNoChildren;
    QLabel* lblNoChildren;
    QLabel* lblPostCode_0;
    QLabel* lblLabels_17;
    widgets::ComboBox* cboBookingUDF;
    QPushButton* cmdResSearch;
    // The customer fields of the last showing, in display order: one label and one control each.
    std::vector<QLabel*> lblCustom;
    std::vector<QWidget*> customControls;

signals:
    void searchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCustomFields(core::Id customer);
    widgets::Ui& ui_;
    std::vector<store::CustomField> fields_;
    QFormLayout* customArea_;
};

// The guests a text stands for: digits only, from 0 to the largest 32-bit number; none otherwise.
std::optional<qint64> guestCount(const QString& text);
// What leaving a guest box leaves in it: the number its text begins with ("3 adults" gives 3),
// unless more digits follow, as in "3,5", which stays as typed for the step's check to refuse.
QString guestBoxText(const QString& text, const core::Regional& regional);

}  // namespace booking
