#include "customers/customer_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "widgets/layout.h"

#include <QEvent>
#include <QGridLayout>

namespace customers {

using namespace widgets;

namespace {
QLineEdit* box(const char* name) {
    auto* b = new QLineEdit;
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
}  // namespace

CustomerDialog::CustomerDialog(Ui& ui, QWidget* parent) : QDialog(parent), ui_(ui) {
    errors::loadNotice("frmCustomer", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmCustomer", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmCustomer"));
    setWindowTitle(tr("Customer Details"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    txtFirstname = box("txtFirstname");
    txtLastname = box("txtLastname");
    txtBusinessName = box("txtBusinessName");
    txtAddress1 = box("txtAddress1");
    txtAddress2 = box("txtAddress2");
    txtCity = box("txtCity");
    txtState = box("txtState");
    txtCountry = box("txtCountry");
    txtPostcode = box("txtPostcode");
    txtPhone = box("txtPhone");
    txtHomePhone = box("txtHomePhone");
    txtMobile = box("txtMobile");
    txtFax = box("txtFax");
    txtEmail = box("txtEmail");
    cmdOk = new QPushButton(tr("OK"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdOk, cmdCancel}) b->setMinimumWidth(96);

    // The e-mail label is a link that writes to the address.
    lblEmail = plainLabel(tr("Email"), QStringLiteral("lblEmail"));
    lblEmail->setStyleSheet(QStringLiteral("color: #1a5fb4; text-decoration: underline;"));
    lblEmail->setCursor(Qt::PointingHandCursor);
    lblEmail->installEventFilter(this);

    auto* names = new QGridLayout;
    const auto nameLabel = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    names->addWidget(nameLabel(tr("First Name:"), txtFirstname), 0, 0);
    names->addWidget(nameLabel(tr("Last Name:"), txtLastname), 0, 1);
    names->addWidget(txtFirstname, 1, 0);
    names->addWidget(txtLastname, 1, 1);

    auto* details = form({{tr("Business Name:"), txtBusinessName},
                          {tr("Address:"), txtAddress1},
                          {tr("Address:"), txtAddress2},
                          {tr("City:"), txtCity},
                          {tr("State:"), txtState},
                          {tr("Country:"), txtCountry},
                          {tr("Post Code:"), txtPostcode, QStringLiteral("lblPostCode")},
                          {tr("Work Phone:"), txtPhone},
                          {tr("Home Phone:"), txtHomePhone},
                          {tr("Mobile/Cell:"), txtMobile},
                          {tr("Fax:"), txtFax}});
    auto* emailLabel = new QLabel(tr("Email:"));
    emailLabel->setBuddy(txtEmail);
    details->addRow(emailLabel, row({txtEmail, lblEmail}));
    setLayout(column({names, details, Stretch{}, buttons({cmdOk, cmdCancel})}));
    lblPostCode = static_cast<QLabel*>(details->labelForField(txtPostcode));
    setMinimumWidth(400);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    QWidget* order[] = {txtFirstname, txtLastname, txtBusinessName, txtAddress1, txtAddress2, txtCity, txtState,
                        txtCountry,   txtPostcode, txtPhone,        txtHomePhone, txtMobile, txtFax,  txtEmail,
                        cmdOk,        cmdCancel};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    errors::on(cmdOk, &QPushButton::clicked, this, &CustomerDialog::cmdOK_Click);
    errors::on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    const core::Id id = ui_.ctx.state.giCustomerID;
    if (id != -1) {
        if (const auto c = store::customer(ui_.ctx.db(), id)) {
            txtFirstname->setText(c->firstName);
            txtLastname->setText(c->lastName);
            txtAddress1->setText(c->address1);
            txtAddress2->setText(c->address2);
            txtCity->setText(c->city);
            txtState->setText(c->state);
            txtPostcode->setText(c->postCode);
            txtCountry->setText(c->country);
            txtPhone->setText(c->phone);
            txtHomePhone->setText(c->homePhone);
            txtMobile->setText(c->mobile);
            txtFax->setText(c->fax);
            txtEmail->setText(c->email);
            txtBusinessName->setText(c->businessName);
        }
    }
    txtFirstname->setFocus();
}

CustomerDialog::~CustomerDialog() { errors::NotifyObjectUnload("frmCustomer", trapInstanceID); }

store::Customer CustomerDialog::fields() const {
    return {ui_.ctx.state.giCustomerID, txtFirstname->text(), txtLastname->text(), txtBusinessName->text(),
            txtAddress1->text(),        txtAddress2->text(),  txtCity->text(),     txtState->text(),
            txtPostcode->text(),        txtCountry->text(),   txtPhone->text(),    txtHomePhone->text(),
            txtMobile->text(),          txtFax->text(),       txtEmail->text()};
}

void CustomerDialog::cmdOK_Click() {
    const errors::Trap trap{"frmCustomer"};
    // Only the booking flow links a customer to its booking; a customer saved here stands alone.
    if (ui_.ctx.state.giCustomerID == -1) {
        store::addCustomer(ui_.ctx.db(), fields());
    } else {
        store::updateCustomer(ui_.ctx.db(), fields());
    }
    accept();
}

void CustomerDialog::lblEmail_Click() {
    const errors::Trap trap{"frmCustomer"};
    const QString address = txtEmail->text().trimmed();
    // A new message without an addressee for an empty box; an address that could add to the
    // message (a blank, "?", "&", a line break) opens nothing.
    const QUrl url = address.isEmpty() ? QUrl(QStringLiteral("mailto:")) : platform::mailAddress(address);
    if (!url.isEmpty()) ui_.ctx.open.open(url);
}

bool CustomerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblEmail && event->type() == QEvent::MouseButtonRelease) {
        errors::guarded([this] { lblEmail_Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace customers
