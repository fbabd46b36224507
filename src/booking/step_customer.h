#pragma once
// Step 1 of the booking view: the guests, the pick-up point, the customer's contact details, the
// booking's own custom field and the customer fields defined in the database.

#include "store/booking_customer.h"
#include "widgets/contact_boxes.h"
#include "widgets/selection.h"
#include "widgets/typed_boxes.h"
#include "booking/booking_in_progress.h"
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
    CustomerStep(widgets::Ui& ui, Progress& progress, QWidget* parent = nullptr);

    // Loads the booking's guests and customer, and builds the customer fields afresh.
    void fill();
    // Reads the guest boxes; false after a refusal.
    bool commitBoxes();
    // Refuses guests that are no whole number, and guests whose tour lines would carry one of the
    // booking's figures beyond its bounds.
    bool check();
    // Writes the guests and pick-up point, adds or updates the customer, and stores the custom
    // fields, in one transaction that first finds the booking, its departures and its customer
    // still stored and refuses guests that a departure cannot seat, with the step's message.
    Saved perform();
    // Empties the fourteen contact boxes; 2 guests and 0 children.
    void ResetCustomerForm();

    widgets::ContactBoxes contact;
    widgets::WholeBox* txtNoAdults;
    QLineEdit* txtPickupPoint;
    widgets::WholeBox* txtNoChildren;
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

private:
    // The writes of a save whose checks passed; the caller holds the transaction.
    void save(core::Id booking, qint64 guests);
    void buildCustomFields(core::Id customer);
    widgets::Ui& ui_;
    Progress& progress_;
    std::vector<store::CustomField> fields_;
    QFormLayout* customArea_;
};

}  // namespace booking
