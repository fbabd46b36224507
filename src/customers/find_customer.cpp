#include "customers/find_customer.h"

#include "customers/customer_commands.h"
#include "customers/delete_customer.h"
#include "errors/framework.h"
#include "errors/guard.h"
#include "widgets/layout.h"
#include "widgets/wait_cursor.h"

#include <QKeyEvent>

namespace customers {

using namespace widgets;

FindCustomer::FindCustomer(Ui& ui, const BookingCommands& commands, QWidget* parent)
    : QDialog(parent), ui_(ui), commands_(commands) {
    errors::loadNotice("frmFindCustomer", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmFindCustomer", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmFindCustomer"));
    setWindowTitle(tr("Find Customer"));
    setSizeGripEnabled(true);

    cmdOk = button(tr("&Start Search"), QStringLiteral("cmdOk"));
    cmdCancel = button(tr("&Close"), QStringLiteral("cmdCancel"));
    cmdCreateCustomer = button(tr("Add Customer"), QStringLiteral("cmdCreateCustomer"));
    cmdEditCustomer = button(tr("View/Edit Customer"), QStringLiteral("cmdEditCustomer"));
    cmdViewHistory = button(tr("View History"), QStringLiteral("cmdViewHistory"));
    cmdViewHistory->hide();
    cmdDeleteCustomer = button(tr("Delete Customer"), QStringLiteral("cmdDeleteCustomer"));
    for (auto* b : {cmdOk, cmdCancel, cmdCreateCustomer, cmdEditCustomer, cmdViewHistory, cmdDeleteCustomer})
        b->setMinimumWidth(140);
    picBut = new QWidget;
    picBut->setObjectName(QStringLiteral("picBut"));
    picBut->setLayout(tight(column(
        {cmdOk, cmdCancel, Stretch{}, cmdCreateCustomer, cmdEditCustomer, cmdViewHistory, cmdDeleteCustomer})));

    auto rows = contact.addressRows();
    rows.insert(rows.end(), {{tr("Post Code:"), contact.txtPostcode, QStringLiteral("lblPostCode")},
                             {tr("Phone:"), contact.txtPhone},
                             {tr("Email:"), contact.txtEmail}});
    auto* boxes = form(rows);
    lblPostCode = static_cast<QLabel*>(boxes->labelForField(contact.txtPostcode));
    const auto twips = [this](int t) { return qRound(t * logicalDpiX() / 1440.0); };
    for (const auto& r : rows) r.box->setMinimumWidth(twips(4935));

    gcust = new Grid(QStringLiteral("gcust"));
    customers = searchGrid(*gcust, ui_.ctx.regional, this);
    gcust->setMinimumWidth(twips(8000));
    Label1 = new QLabel(tr("Total customer matches:"));
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTotalCustomers = plainLabel(QString(), QStringLiteral("lblTotalCustomers"));
    picResults = new QWidget;
    picResults->setObjectName(QStringLiteral("picResults"));
    picResults->setLayout(tight(column({gcust, row({Label1, lblTotalCustomers, Stretch{}})})));
    picResults->hide();

    setLayout(row({column({contact.namesAbove(), boxes, picResults}), picBut}));
    makeDefault(cmdOk);
    tabOrder(contact.tabChain());

    errors::on(cmdOk, &QPushButton::clicked, this, &FindCustomer::cmdOK_Click);
    errors::on(cmdCancel, &QPushButton::clicked, this, [this] { accept(); });
    errors::on(cmdCreateCustomer, &QPushButton::clicked, this, &FindCustomer::cmdCreateCustomer_Click);
    errors::on(cmdEditCustomer, &QPushButton::clicked, this, &FindCustomer::cmdEditCustomer_Click);
    errors::on(cmdViewHistory, &QPushButton::clicked, this, &FindCustomer::cmdViewHistory_Click);
    errors::on(cmdDeleteCustomer, &QPushButton::clicked, this, &FindCustomer::cmdDeleteCustomer_Click);
    errors::on(gcust, &QAbstractItemView::doubleClicked, this, &FindCustomer::cmdViewHistory_Click);
    resize(std::max(sizeHint().width(), twips(8925)), sizeHint().height());
    keepOnScreen(*this);
    contact.txtFirstname->setFocus();
}

FindCustomer::~FindCustomer() { errors::NotifyObjectUnload("frmFindCustomer", trapInstanceID); }

void FindCustomer::RefreshCustomerScreen(int selectRow, core::Id selectCustomerID) {
    const errors::Trap trap{"frmFindCustomer",
                            errors::Watches("SelectRow, SelectCustomerID", selectRow, selectCustomerID)};
    int iCol = 0;
    errors::Recordset rs;
    int n = 0;
    QString sFirstname, sLastname, t;
    bool bFirst = false;
    trap.locals(NAMED(iCol, rs, n, sFirstname, sLastname, t, bFirst));
    const store::Customer s = contact.read();
    // The business name takes no part in the search.
    if (s.firstName.isEmpty() && s.lastName.isEmpty() && s.address1.isEmpty() && s.address2.isEmpty() &&
        s.city.isEmpty() && s.state.isEmpty() && s.country.isEmpty() && s.postCode.isEmpty() && s.phone.isEmpty() &&
        s.email.isEmpty()) {
        ui_.ctx.prompts.tell(tr("No criteria to search by has been entered. Please enter some details and try again."),
                             core::Icon::Critical);
        return;
    }
    {
        const widgets::WaitCursor wait;
        auto found = store::findCustomers(ui_.ctx.db(), s);
        rs.open = true;
        n = static_cast<int>(found.size());
        customers->setNames(std::move(found), CustomerGridModel::detailsFrom(ui_.ctx.db()));
    }
    lblTotalCustomers->setText(QString::number(customers->rowCount()));
    const int found = customers->rowOf(selectCustomerID);
    gcust->selectRow(found >= 0 ? found : std::min(selectRow, customers->rowCount() - 1));
}

void FindCustomer::cmdOK_Click() {
    const errors::Trap trap{"frmFindCustomer"};
    RefreshCustomerScreen(0, 0);
    if (!expanded_) {
        // Once expanded, the dialog stays so while it is open.
        expanded_ = true;
        picResults->show();
        layout()->activate();
        // It grows downwards, and moves up as far as it must to stay on the screen.
        resize(std::max(width(), sizeHint().width()), sizeHint().height() + gcust->twipsToPixels(2400));
    }
    gcust->selectRow(0);
}

void FindCustomer::cmdCreateCustomer_Click() {
    const errors::Trap trap{"frmFindCustomer"};
    editCustomer(ui_, std::nullopt, this, commands_.bookingInProgress());
    RefreshCustomerScreen(0, 0);
}

void FindCustomer::cmdEditCustomer_Click() {
    const errors::Trap trap{"frmFindCustomer"};
    editSelectedCustomer(ui_, gcust->selectedRowData(0), this);
    RefreshCustomerScreen(0, 0);
}

void FindCustomer::cmdViewHistory_Click() {
    const errors::Trap trap{"frmFindCustomer"};
    const HistoryOutcome outcome = viewHistory(ui_, commands_, gcust->selectedRowData(0), this);
    if (outcome.answer == booking::SummaryAnswer::Edit) {
        outcome_ = outcome;
        accept();
        return;
    }
    cmdOK_Click();
}

void FindCustomer::cmdDeleteCustomer_Click() {
    const errors::Trap trap{"frmFindCustomer"};
    const core::Id id = gcust->selectedRowData(0);
    if (id == 0 || id == -1) return;
    const int current = gcust->selectedRow();
    auto& db = ui_.ctx.db();
    const QDate today = ui_.ctx.clock.today();
    if (store::futureBookingCount(db, id, today) > 0) {
        ui_.ctx.prompts.tell(tr("This customer has future reservations and can not be deleted. To delete this customer "
                                "first delete all their future reservations."),
                             core::Icon::Critical, tr("Can not delete customer."));
        return;
    }
    if (store::pastBookingCount(db, id, today) > 0 &&
        ui_.ctx.prompts.ask(tr("Deleting this customer will also remove all past reservations. This would affect "
                               "historic reports. Are you sure you want to delete this customer?"),
                            core::Buttons::YesNoCancel, core::Icon::Question,
                            tr("Confirm customer deletion.")) != core::Answer::Yes)
        return;
    deleteCustomer(ui_.ctx, id, commands_.inProgress);
    RefreshCustomerScreen(current, 0);
}

void FindCustomer::keyPressEvent(QKeyEvent* event) {
    // Escape does not close this dialog; only Close and the title bar do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace customers
