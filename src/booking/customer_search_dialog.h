#pragma once
// "Customer Search": finds customers by first or last name for the booking's customer, and gives
// back the one chosen.

#include "widgets/customer_grid.h"
#include "widgets/grid.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace booking {

class CustomerSearchDialog : public QDialog {
    Q_OBJECT
public:
    CustomerSearchDialog(widgets::Ui& ui, QWidget* parent = nullptr);

    // Runs the search for the two boxes; the row of `selectCustomerId`, else row `selectRow`
    // (from 1), is selected.
    void RefreshCustomerScreen(int selectRow, core::Id selectCustomerId);
    void cmdSelect_Click();
    // The customer chosen with Select or a double click; none when the dialog was closed.
    std::optional<core::Id> chosen() const { return chosen_; }

    QLineEdit* txtFirstname;
    QLineEdit* txtLastname;
    QPushButton* cmdOK;
    widgets::Grid* gcust;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;
    widgets::CustomerGridModel* model;

private:
    widgets::Ui& ui_;
    std::optional<core::Id> chosen_;
};

}  // namespace booking
