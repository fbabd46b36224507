#include "customers/customer_dialog.h"

#include "errors/framework.h"
#include "errors/guard.h"
#include "store/bookings.h"
#include "widgets/colours.h"
#include "widgets/layout.h"
#include "widgets/stored_text.h"

#include <QEvent>

namespace customers {

using namespace widgets;

CustomerDialog::CustomerDialog(Ui& ui, std::optional<core::Id> customer, core::Id booking, QWidget* parent)
    : QDialog(parent), ui_(ui), customer_(customer), booking_(booking) {
    errors::loadNotice("frmCustomer", errors::kKindWindow, trapInstanceID);
    const errors::Trap trap{"frmCustomer", {}, "Form_Load"};
    setObjectName(QStringLiteral("frmCustomer"));
    setWindowTitle(tr("Customer Details"));
    widgets::fixedFrame(*this);

    cmdOk = button(tr("OK"), QStringLiteral("cmdOk"));
    cmdCancel = button(tr("&Cancel"), QStringLiteral("cmdCancel"));
    for (auto* b : {cmdOk, cmdCancel}) b->setMinimumWidth(96);

    // The e-mail label is a link that writes to the address.
    lblEmail = plainLabel(tr("Email"), QStringLiteral("lblEmail"));
    showAsLink(lblEmail);
    lblEmail->installEventFilter(this);

    auto* details = form(contact.addressRows());
    addRows(details, {{tr("Post Code:"), contact.txtPostcode, QStringLiteral("lblPostCode")}});
    addRows(details, contact.phoneRows());
    auto* emailLabel = new QLabel(tr("Email:"));
    emailLabel->setBuddy(contact.txtEmail);
    details->addRow(emailLabel, row({contact.txtEmail, lblEmail}));
    setLayout(column({contact.namesAbove(), details, Stretch{}, buttons({cmdOk, cmdCancel})}));
    makeDefault(cmdOk);
    lblPostCode = static_cast<QLabel*>(details->labelForField(contact.txtPostcode));
    setMinimumWidth(400);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    tabOrder(contact.tabChain({cmdOk, cmdCancel}));

    errors::on(cmdOk, &QPushButton::clicked, this, &CustomerDialog::cmdOK_Click);
    errors::on(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    if (customer_)
        if (const auto c = store::customer(ui_.ctx.db(), *customer_)) contact.show(*c);
    if (const QString cut = cutNotice(contact.boxes(), ui_.ctx.regional); !cut.isEmpty())
        ui_.ctx.prompts.tell(cut, core::Icon::Information);
    contact.txtFirstname->setFocus();
}

CustomerDialog::~CustomerDialog() { errors::NotifyObjectUnload("frmCustomer", trapInstanceID); }

void CustomerDialog::cmdOK_Click() {
    const errors::Trap trap{"frmCustomer"};
    auto& db = ui_.ctx.db();
    if (customer_) {
        store::updateCustomer(db, contact.read(*customer_));
        saved_ = customer_;
    } else {
        // The booking in progress takes a new customer when it has none yet.
        platform::Transaction change{db};
        saved_ = store::addCustomer(db, contact.read());
        if (booking_ != 0) store::giveCustomerIfNone(db, booking_, *saved_);
        change.commit();
    }
    accept();
}

void CustomerDialog::lblEmail_Click() {
    const errors::Trap trap{"frmCustomer"};
    // A new message without an addressee for an empty box; an address that could add to the
    // message (a blank, "?", "&", a line break) opens nothing.
    const QUrl url = platform::mailMessage(contact.txtEmail->text());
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
