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
    // The booking's figures besides its lines, as its payment step holds them.
    struct Extras {
        core::Money tip;
        core::Money payments;
    };
    // Edits `line` of `booking`, or adds a line to it when none is given. A line that would carry
    // one of the booking's figures beyond its bounds is refused.
    InvoiceLineDialog(widgets::Ui& ui, core::Id booking, std::optional<core::Id> line, Extras extras,
                      QWidget* parent = nullptr);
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
    // The refusal of the line in the boxes when the booking's figures would pass their bounds with it.
    std::optional<QString> beyondBounds() const;
    widgets::Ui& ui_;
    Extras extras_;
    core::Id booking_;
    std::optional<core::Id> line_;
    std::optional<core::Id> saved_;
};

}  // namespace charges
