#pragma once
// "Finance Summary": the money totals of the whole database as lines of text, computed afresh at
// each opening. It only reads.

#include "store/exports.h"
#include "widgets/ui.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace reports {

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
