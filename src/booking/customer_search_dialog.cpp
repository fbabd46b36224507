#include "booking/customer_search_dialog.h"

#include "errors/guard.h"
#include "store/booking_customer.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>

namespace booking {

using namespace widgets;
using errors::on;

CustomerSearchDialog::CustomerSearchDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    const errors::Trap trap{"frmResCustSearch", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmResCustSearch"));
    setWindowTitle(tr("Customer Search"));
    txtFirstname = new QLineEdit;
    txtFirstname->setObjectName(QStringLiteral("txtFirstname"));
    txtLastname = new QLineEdit;
    txtLastname->setObjectName(QStringLiteral("txtLastname"));
    cmdOK = button(tr("&Start Search"), QStringLiteral("cmdOK"));
    cmdSelect = button(tr("S&elect"), QStringLiteral("cmdSelect"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));
    gcust = new Grid(QStringLiteral("gcust"));
    model = searchGrid(*gcust, ui.ctx.regional, this);
    auto* first = new QLabel(tr("First Name:"));
    first->setBuddy(txtFirstname);
    auto* last = new QLabel(tr("Last Name:"));
    last->setBuddy(txtLastname);
    auto* results = new QLabel(tr("Search Results:"));
    results->setBuddy(gcust);
    setLayout(column({row({first, txtFirstname, last, txtLastname, cmdOK}), results, gcust, buttons({cmdSelect, cmdCancel})}));
    makeDefault(cmdOK);
    resize(640, 420);

    on(cmdOK, &QPushButton::clicked, this, [this] { RefreshCustomerScreen(1, 0); });
    on(cmdSelect, &QPushButton::clicked, this, &CustomerSearchDialog::cmdSelect_Click);
    on(gcust, &QAbstractItemView::doubleClicked, this, &CustomerSearchDialog::cmdSelect_Click);
    on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CustomerSearchDialog::RefreshCustomerScreen(int selectRow, core::Id selectCustomerId) {
    const errors::Trap trap{"frmResCustSearch", NAMED(selectRow, selectCustomerId)};
    cmdSelect->setEnabled(true);
    auto& db = ui_.ctx.db();
    bool none = false;
    {
        const widgets::WaitCursor wait;
        auto names = store::searchCustomers(db, txtFirstname->text(), txtLastname->text());
        none = names.empty();
        model->setNames(std::move(names), CustomerGridModel::detailsFrom(db));
    }
    if (none) {
        ui_.ctx.prompts.tell(tr("No matches found. Please try again or press Close to enter new customer details."),
                             core::Icon::Information);
        return;
    }
    const int found = model->rowOf(selectCustomerId);
    int row = found >= 0 ? found : selectRow - 1;
    row = std::clamp(row, 0, model->rowCount() - 1);
    gcust->selectRow(row);
}

void CustomerSearchDialog::cmdSelect_Click() {
    const errors::Trap trap{"frmResCustSearch"};
    const core::Id id = gcust->selectedRowData(0);
    if (id == 0) return;
    chosen_ = id;
    accept();
}

}  // namespace booking
