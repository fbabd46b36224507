#pragma once
// "Finance Summary": the money totals of the whole database as lines of text, computed afresh at
// each opening. It only reads.

#include "store/exports.h"
#include "widgets/ui.h"

#include <QCollator>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace reports {

// The figures with the tax names, the items and the accounts each in the order of `collator`,
// capitals or not; names that it takes for equal keep their order.
store::FinanceFigures inNameOrder(store::FinanceFigures figures, const QCollator& collator);
// The lines the summary lists, in order, each amount in the regional currency form.
QStringList financeLines(const core::Regional& regional, const store::FinanceFigures& figures);

class FinanceSummary : public QDialog {
    Q_OBJECT
public:
    FinanceSummary(widgets::Ui& ui, QWidget* parent = nullptr);

    QListWidget* List1;
    QPushButton* cmdOK;

private:
    void Form_Load();
    widgets::Ui& ui_;
};

// Shows the summary modally.
void showFinanceSummary(widgets::Ui& ui, QWidget* parent);

}  // namespace reports
