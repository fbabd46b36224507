#include "reports/finance_summary.h"

#include "errors/trap.h"
#include "widgets/layout.h"

#include <algorithm>

namespace reports {

store::FinanceFigures inNameOrder(store::FinanceFigures f, const QCollator& collator) {
    const auto byName = [&collator](const auto& a, const auto& b) { return collator.compare(a.name, b.name) < 0; };
    std::stable_sort(f.taxes.begin(), f.taxes.end(), byName);
    std::stable_sort(f.items.begin(), f.items.end(), byName);
    std::stable_sort(f.accounts.begin(), f.accounts.end(), byName);
    return f;
}

QStringList financeLines(const core::Regional& regional, const store::FinanceFigures& f) {
    QStringList lines;
    const auto money = [&](core::Money m) { return regional.money(m); };
    if (f.hasReservationItem) lines << QStringLiteral("Reservations - ") + money(f.reservations);
    if (f.hasOtherSalesItem) lines << QStringLiteral("Other sales - ") + money(f.otherSales);
    for (const auto& tax : f.taxes) lines << tax.name + QStringLiteral(" (Sales Tax) - ") + money(tax.amount);
    for (const auto& item : f.items) lines << item.name + QStringLiteral(" - ") + money(item.amount);
    for (const auto& account : f.accounts) {
        lines << account.name + QStringLiteral(" (Commission Due) - ") + money(account.due);
        lines << account.name + QStringLiteral(" (Commission Payment) - ") + money(account.paid);
    }
    return lines;
}

FinanceSummary::FinanceSummary(widgets::Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    using namespace widgets;
    setObjectName(QStringLiteral("frmFinanceSummary"));
    widgets::fixedFrame(*this);
    setWindowTitle(tr("Finance Summary"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(380, 260);
    QLabel* totals = plainLabel(tr("Totals:"), QStringLiteral("Label1"));
    totals->setBuddy(List1);
    cmdOK = button(tr("Close"), QStringLiteral("cmdOK"));
    setLayout(column({totals, List1, buttons({cmdOK})}));
    makeDefault(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);  // Escape closes as a dialog does
    setFixedSize(sizeHint());
    Form_Load();
}

void FinanceSummary::Form_Load() {
    const errors::Trap trap{"frmFinanceSummary"};
    const auto& regional = ui_.ctx.regional;
    const store::FinanceFigures figures = inNameOrder(store::financeFigures(ui_.ctx.db()), regional.collator());
    List1->addItems(financeLines(regional, figures));
    // The window opens all the same, with the lines built before the error.
    if (const auto& e = figures.failure)
        ui_.ctx.prompts.tell(QStringLiteral("Form_Load_Error: ") + e->description + QLatin1Char(' ') +
                                 QString::number(e->number),
                             core::Icon::Critical);
}

void showFinanceSummary(widgets::Ui& ui, QWidget* parent) {
    const errors::Trap trap{"frmMain", {}, "mnuBookingsFinanceSummary_Click"};
    FinanceSummary dialog(ui, parent);
    ui.modal.exec(dialog);
}

}  // namespace reports
