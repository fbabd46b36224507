#include "customers/customers_view.h"

#include "errors/trap.h"
#include "widgets/layout.h"
#include "widgets/view_frame.h"

namespace customers {

using namespace widgets;

CustomersView::CustomersView(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picCustomers"));
    Label1_17 = heading(tr("Customers"), QStringLiteral("Label1_17"));
    cboCustView = new ComboBox(QStringLiteral("cboCustView"));
    cboCustView->addEntry(tr("All Customers"));
    cboCustView->addEntry(tr("Customers owing money"));
    cboCustView->setCurrentIndex(-1);
    auto* viewLabel = new QLabel(tr("View:"));
    viewLabel->setBuddy(cboCustView);
    gcust = new Grid(QStringLiteral("gcust"));
    cmdCreateCustomer = button(tr("Add Customer"), QStringLiteral("cmdCreateCustomer"));
    cmdEditCustomer = button(tr("View/Edit Customer"), QStringLiteral("cmdEditCustomer"));
    cmdViewHistory = button(tr("View History"), QStringLiteral("cmdViewHistory"));
    cmdDeleteCustomer = button(tr("Delete Customer"), QStringLiteral("cmdDeleteCustomer"));
    cmdViewHistory->hide();
    for (auto* b : {cmdCreateCustomer, cmdEditCustomer, cmdDeleteCustomer}) b->setEnabled(false);
    picCustBot = new QWidget;
    picCustBot->setObjectName(QStringLiteral("picCustBot"));
    picCustBot->setLayout(tight(row({Stretch{}, cmdCreateCustomer, cmdEditCustomer, cmdViewHistory, cmdDeleteCustomer})));
    auto* shape = bordered(QStringLiteral("Shape1_3"));
    shape->setLayout(column({row({viewLabel, cboCustView, Stretch{}}), gcust, picCustBot}));
    setLayout(column({Label1_17, shape}));
}

void CustomersView::InitCustomerHeader() {
    const errors::Trap trap{"frmMain"};
    struct Heading {
        const char* text;
        int twips;
    };
    static constexpr Heading headings[] = {
        {"Name", 2400}, {"Address", 1600}, {"Postcode", 1100}, {"Phone", 1600}, {"Owed", 1600}};
    const int count = owingList() ? 5 : 4;
    gcust->setCols(count);
    for (int c = 0; c < count; ++c) {
        gcust->grid().setHeader(c, tr(headings[c].text), Qt::AlignHCenter | Qt::AlignTop);
        gcust->setColWidthTwips(c, headings[c].twips);
    }
    gcust->setFitColumn(1);
}

}  // namespace customers
