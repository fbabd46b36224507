#include "customers/customers_view.h"

#include "customers/customer_commands.h"
#include "customers/delete_customer.h"
#include "customers/owing.h"
#include "errors/guard.h"
#include "errors/trap.h"
#include "store/customers.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"
#include "widgets/wait_cursor.h"

#include <QFrame>
#include <QGuiApplication>
#include <QStackedWidget>

namespace customers {

using namespace widgets;

CustomersView::CustomersView(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picCustomers"));
    Label1_17 = heading(tr("Customers"), QStringLiteral("Label1_17"));
    cboCustView = new ComboBox(QStringLiteral("cboCustView"));
    cboCustView->addEntry(tr("All Customers"));
    cboCustView->addEntry(tr("Customers owing money"));
    cboCustView->setCurrentIndex(-1);
    cboCustView->setMinimumWidth(200);
    auto* viewLabel = new QLabel(tr("View:"));
    viewLabel->setBuddy(cboCustView);
    gcust = new Grid(QStringLiteral("gcust"));
    customers = new CustomerGridModel(ui_.ctx.regional, customersViewColumns(), this);
    gcust->setSourceModel(customers);
    cmdCreateCustomer = button(tr("Add Customer"), QStringLiteral("cmdCreateCustomer"));
    cmdEditCustomer = button(tr("View/Edit Customer"), QStringLiteral("cmdEditCustomer"));
    cmdViewHistory = button(tr("View History"), QStringLiteral("cmdViewHistory"));
    cmdDeleteCustomer = button(tr("Delete Customer"), QStringLiteral("cmdDeleteCustomer"));
    cmdViewHistory->hide();
    for (auto* b : {cmdCreateCustomer, cmdEditCustomer, cmdViewHistory, cmdDeleteCustomer}) b->setMinimumWidth(140);
    picCustBot = new QWidget;
    picCustBot->setObjectName(QStringLiteral("picCustBot"));
    picCustBot->setLayout(tight(row({Stretch{}, cmdCreateCustomer, cmdEditCustomer, cmdViewHistory, cmdDeleteCustomer})));
    auto* shape = bordered(QStringLiteral("Shape1_3"));
    // A rule over the button bar sets it apart from the list.
    Line6 = new QFrame;
    Line6->setObjectName(QStringLiteral("Line6"));
    Line6->setFrameShape(QFrame::HLine);
    Line6->setFrameShadow(QFrame::Sunken);
    shape->setLayout(column({row({viewLabel, cboCustView, Stretch{}}), gcust, Line6, picCustBot}));
    setLayout(column({Label1_17, shape}));

    errors::on(cboCustView, &ComboBox::clicked, this, &CustomersView::cboCustView_Click);
    errors::on(gcust, &QAbstractItemView::doubleClicked, this, &CustomersView::cmdEditCustomer_Click);
    errors::on(cmdCreateCustomer, &QPushButton::clicked, this, &CustomersView::cmdCreateCustomer_Click);
    errors::on(cmdEditCustomer, &QPushButton::clicked, this, &CustomersView::cmdEditCustomer_Click);
    errors::on(cmdViewHistory, &QPushButton::clicked, this, &CustomersView::cmdViewHistory_Click);
    errors::on(cmdDeleteCustomer, &QPushButton::clicked, this, &CustomersView::cmdDeleteCustomer_Click);
}

void CustomersView::InitCustomerHeader() {
    const errors::Trap trap{"frmMain"};
    int iCol = 0;
    qint32 lWidth = 0;
    int n = 0;
    trap.locals(NAMED(iCol, lWidth, n));
    struct Heading {
        const char* text;
        int twips;
    };
    static constexpr Heading headings[] = {
        {"Name", 2400}, {"Address", 1600}, {"Postcode", 1100}, {"Phone", 3400}, {"Owed", 1600}};
    // The phone column holds three numbers with their prefixes: it is wide enough for them, and the
    // address takes the width that is left.
    const int count = owingList() ? 5 : 4;
    QStringList texts;
    for (iCol = 0; iCol < count; ++iCol) texts << tr(headings[iCol].text);
    customers->setHeadings(texts);
    for (n = 0; n < count; ++n) {
        gcust->setColWidthTwips(n, headings[n].twips);
        lWidth += headings[n].twips;
    }
    // Wide enough for a long name and for three numbers of the usual length.
    gcust->ensureColumnFits(0, QStringLiteral("Christopher Richardson"));
    gcust->ensureColumnFits(3, QStringLiteral("Hm: 555-000000, Wk: 555-000000, C/M: 555-000000"));
    gcust->setFitColumn(1);
}

bool CustomersView::inFront() const {
    // The view is in front when it, or the scroll area that holds it, is the page shown.
    for (const QWidget* page = this; page; page = page->parentWidget())
        if (const auto* stack = qobject_cast<const QStackedWidget*>(page->parentWidget()))
            return stack->currentWidget() == page;
    return false;
}

int CustomersView::RefreshCustomerScreen(int selectRow, core::Id selectCustomerID) {
    const errors::Trap trap{"frmMain", errors::Watches("SelectRow, SelectCustomerID", selectRow, selectCustomerID)};
    // The amounts of each booking are summed for all customers at once (owing.cpp); here each
    // customer's name, what they owe and whether they are listed.
    int iCol = 0;
    errors::Recordset rs;
    int n = 0;
    QString sFirstname, sLastname;
    core::Money cTotalPayable, cSubTotal, cSalesTax1, cSalesTax2, cBalanceDue, cTip, cPayments;
    bool bDisplayCustomerRecord = false;
    errors::Recordset rsPaid;
    core::Money cTotalPaid, cTotalDue;
    errors::Recordset rsBooking;
    trap.locals(NAMED(iCol, rs, n, sFirstname, sLastname, cTotalPayable, cSubTotal, cSalesTax1, cSalesTax2,
                      cBalanceDue, cTip, cPayments, bDisplayCustomerRecord, rsPaid, cTotalPaid, cTotalDue, rsBooking));
    const widgets::WaitCursor wait;
    auto& db = ui_.ctx.db();
    const auto details = CustomerGridModel::detailsFrom(db);
    if (owingList()) {
        // The names are read on a connection of their own while the amounts are worked out.
        platform::ReadAside<std::vector<store::CustomerName>> readNames(
            db, [](platform::Database& reader) { return store::customerNames(reader); });
        const auto owed = amountsOwed(ui_.ctx);
        auto names = readNames.wait();
        rs.open = rsBooking.open = rsPaid.open = true;
        std::vector<store::CustomerName> owing;
        std::vector<core::Money> amounts;
        for (auto& name : names) {
            sFirstname = name.firstName;
            sLastname = name.lastName;
            cTotalDue = owed.of(name.id);
            bDisplayCustomerRecord = cTotalDue > core::Money{};
            if (!bDisplayCustomerRecord) continue;
            ++n;
            owing.push_back(std::move(name));
            amounts.push_back(cTotalDue);
        }
        customers->setNames(std::move(owing), details, std::move(amounts));
    } else {
        auto names = store::customerNames(db);
        rs.open = true;
        n = static_cast<int>(names.size());
        customers->setNames(std::move(names), details);
    }
    const int found = selectCustomerID != 0 ? customers->rowOf(selectCustomerID) : -1;
    if (found >= 0) selectRow = found;
    if (selectRow >= customers->rowCount()) selectRow = customers->rowCount() - 1;
    gcust->selectRow(selectRow);
    return gcust->selectedRow();
}

void CustomersView::refreshInPlace() {
    if (inFront()) RefreshCustomerScreen(std::max(gcust->selectedRow(), 0), 0);
}

void CustomersView::cboCustView_Click() {
    const errors::Trap trap{"frmMain"};
    InitCustomerHeader();
    // The main window chooses the list while it loads; the view is filled once it is shown.
    if (inFront()) RefreshCustomerScreen(0, 0);
}

void CustomersView::cmdCreateCustomer_Click() {
    const errors::Trap trap{"frmMain"};
    editCustomer(ui_, std::nullopt, this, bookingCommands.bookingInProgress());
    if (inFront()) RefreshCustomerScreen(0, 0);
}

void CustomersView::cmdEditCustomer_Click() {
    const errors::Trap trap{"frmMain"};
    editSelectedCustomer(ui_, gcust->selectedRowData(0), this);
    refreshInPlace();
}

void CustomersView::cmdViewHistory_Click() {
    const errors::Trap trap{"frmMain"};
    const HistoryOutcome outcome = viewHistory(ui_, bookingCommands, gcust->selectedRowData(0), this);
    if (outcome.answer == booking::SummaryAnswer::Edit && bookingCommands.editBooking) {
        bookingCommands.editBooking(outcome.booking);
    } else if (outcome.answer == booking::SummaryAnswer::Cancel && ui_.views) {
        ui_.views->ShowArrivals();
    }
    refreshInPlace();
}

void CustomersView::cmdDeleteCustomer_Click() {
    const errors::Trap trap{"frmMain"};
    const core::Id id = gcust->selectedRowData(0);
    if (id == 0 || id == -1) return;
    const QString question =
        store::customerBookingCount(ui_.ctx.db(), id) > 0
            ? tr("Deleting this customer will also remove all reservations. This would affect historic reports and "
                 "booking counts. Are you sure you want to delete this customer?")
            : tr("Are you sure you want to delete this customer?");
    if (ui_.ctx.prompts.ask(question, core::Buttons::YesNoCancel, core::Icon::Question,
                            tr("Confirm customer deletion.")) != core::Answer::Yes)
        return;
    deleteCustomer(ui_.ctx, id, bookingCommands.inProgress);
    refreshInPlace();
}

}  // namespace customers
