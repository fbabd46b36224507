#pragma once
// The customers view: the customer file, or the customers who owe money, in one grid.

#include "widgets/grid.h"
#include "widgets/selection.h"
#include "widgets/ui.h"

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

    QLabel* Label1_17;
    widgets::ComboBox* cboCustView;
    widgets::Grid* gcust;
    QWidget* picCustBot;
    QPushButton* cmdCreateCustomer;
    QPushButton* cmdEditCustomer;
    QPushButton* cmdViewHistory;
    QPushButton* cmdDeleteCustomer;

private:
    widgets::Ui& ui_;
};

}  // namespace customers
