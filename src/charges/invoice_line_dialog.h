#pragma once
// "Item Details": adds a line to a booking's invoice or changes one of its lines. The opener
// refreshes its invoice when the dialog is accepted, selecting the line that was saved.

#include "widgets/selection.h"
#include "widgets/typed_boxes.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace charges {

class InvoiceLineDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `line` of `booking`, or adds a line to it when none is given.
    InvoiceLineDialog(widgets::Ui& ui, core::Id booking, std::optional<core::Id> line, QWidget* parent = nullptr);
    // The line that OK added or changed; none when the dialog was cancelled, or when the chosen
    // item no longer exists and no line was added.
    std::optional<core::Id> savedLine() const { return saved_; }

    widgets::ComboBox* cboItemList;
    QLabel* lblLabels_5;
    QLineEdit* txtNewItem;
    widgets::WholeBox* txtQuantity;
    widgets::MoneyBox* txtUnitPrice;
    widgets::ComboBox* cboTaxRate;
    QLineEdit* txtTaxRateName;
    widgets::PercentBox* txtTaxRatePercentage;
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
    core::Id booking_;
    std::optional<core::Id> line_;
    std::optional<core::Id> saved_;
};

}  // namespace charges
