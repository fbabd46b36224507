#pragma once
// "Item Details": adds a line to the current booking's invoice or changes one. The opener sets
// giInvoiceItemAdd_ItemID (-1 to add) and refreshes its invoice when the dialog is accepted;
// after an add the module state holds the new line's id.

#include "widgets/selection.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charges {

class InvoiceLineDialog : public QDialog {
    Q_OBJECT
public:
    InvoiceLineDialog(widgets::Ui& ui, QWidget* parent = nullptr);

    widgets::ComboBox* cboItemList;
    QLabel* lblLabels_5;
    QLineEdit* txtNewItem;
    QLineEdit* txtQuantity;
    QLineEdit* txtUnitPrice;
    widgets::ComboBox* cboTaxRate;
    QLineEdit* txtTaxRateName;
    QLineEdit* txtTaxRatePercentage;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void cboItemList_Click();
    void cboTaxRate_Click();
    void cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    widgets::Ui& ui_;
};

}  // namespace charges
