#include "booking/step_customer.h"

#include "core/text_helpers.h"
#include "errors/guard.h"
#include "store/bookings.h"
#include "widgets/layout.h"

#include <QComboBox>
#include <QEvent>
#include <QRegularExpression>

#include <climits>

namespace booking {

using namespace widgets;

namespace {
QLineEdit* box(const char* name) {
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    return b;
}
}  // namespace

std::optional<qint64> guestCount(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 10) return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qint64 n = t.toLongLong();
    if (n > INT32_MAX) return std::nullopt;
    return n;
}

// The rows of the right column before the customer fields: the phones, fax, guests, pick-up point.
constexpr int kFixedRightRows = 6;

QString guestBoxText(const QString& text, const core::Regional& regional) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    while (i < t.size() && t[i].isDigit()) ++i;
    for (qsizetype j = i; j < t.size(); ++j)
        if (t[j].isDigit() && i > 0) return text;
    return core::FormatNumberText(text, regional);
}

CustomerStep::CustomerStep(Ui& ui, QWidget* parent) : QWidget(parent), ui_(ui) {
    setObjectName(QStringLiteral("picCustomer"));
    txtNoAdults = box("txtNoAdults");
    txtPickupPoint = box("txtPickupPoint");
    txtNoChildren = box("txtNoChildren");
    cboBookingUDF = new ComboBox(QStringLiteral("cboBookingUDF"));
    cmdResSearch = button(tr("&Search..."), QStringLiteral("cmdResSearch"));
    lblPostCode_0 = plainLabel(tr("Post Code"), QStringLiteral("lblPostCode_0"));
    lblPostCode_0->setBuddy(contact.txtPostcode);
    lblLabels_17 = plainLabel(tr("Custom Field:"), QStringLiteral("lblLabels_17"));
    lblLabels_17->setBuddy(cboBookingUDF);
    lblNoChildren = new QLabel(tr("No Children:"));
    lblNoChildren->setBuddy(txtNoChildren);
    // The children are carried through the box unchanged; it is never shown.
    lblNoChildren->hide();
    txtNoChildren->hide();
    for (auto* b : {txtNoAdults, txtNoChildren}) b->installEventFilter(this);

    // The two names take equal widths; the search button stands beside them, and the rows below
    // span the whole width.
    auto* left = new QGridLayout;
    auto* firstLabel = new QLabel(tr("First Name:"));
    firstLabel->setBuddy(contact.txtFirstname);
    auto* lastLabel = new QLabel(tr("Last Name:"));
    lastLabel->setBuddy(contact.txtLastname);
    left->addWidget(firstLabel, 0, 0);
    left->addWidget(contact.txtFirstname, 0, 1);
    left->addWidget(lastLabel, 0, 2);
    left->addWidget(contact.txtLastname, 0, 3);
    left->addWidget(cmdResSearch, 0, 4);
    int r = 1;
    const auto addLeft = [&](QLabel* label, QWidget* field) {
        left->addWidget(label, r, 0);
        left->addWidget(field, r, 1, 1, 4);
        ++r;
    };
    for (const auto& f : contact.addressRows()) {
        auto* label = new QLabel(f.label);
        label->setBuddy(f.box);
        addLeft(label, f.box);
    }
    addLeft(lblPostCode_0, contact.txtPostcode);
    auto* emailLabel = new QLabel(tr("Email:"));
    emailLabel->setBuddy(contact.txtEmail);
    addLeft(emailLabel, contact.txtEmail);
    left->setRowStretch(r, 1);
    left->setColumnStretch(1, 1);
    left->setColumnStretch(3, 1);

    auto rightRows = contact.phoneRows();
    rightRows.insert(rightRows.end(), {{tr("No Guests:"), txtNoAdults}, {tr("Pickup Point:"), txtPickupPoint}});
    auto* right = form(rightRows);
    // The customer fields take the rows after the pick-up point, in the same columns.
    customArea_ = right;
    right->addRow(lblLabels_17, cboBookingUDF);
    auto* rightColumn = column({right, row({lblNoChildren, txtNoChildren}), Stretch{}});
    customArea_->setRowVisible(cboBookingUDF, false);

    setLayout(column({instructions(tr("Enter your customer's details.")), row({left, Space{24}, rightColumn})}));
    errors::on(cmdResSearch, &QPushButton::clicked, this, [this] { emit searchRequested(); });
}

void CustomerStep::ResetCustomerForm() {
    const errors::Trap trap{"frmMain"};
    contact.clear();
    txtNoAdults->setText(QStringLiteral("2"));
    txtNoChildren->setText(QStringLiteral("0"));
}

void CustomerStep::fill() {
    auto& ctx = ui_.ctx;
    const core::Id booking = ctx.state.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    const auto guests = store::bookingGuests(db, booking);
    core::Id customer = 0;
    if (guests) {
        if (ctx.settings.boolean(QStringLiteral("EnableCustomField"), false)) {
            customArea_->setRowVisible(cboBookingUDF, true);
            lblLabels_17->setText(ctx.settings.text(QStringLiteral("CustomFieldTitle"), tr("Custom Field")) +
                                  QLatin1Char(':'));
            cboBookingUDF->clear();
            for (const auto& choice : store::bookingUdfChoices(db)) cboBookingUDF->addEntry(choice.name, choice.id);
            SelectCombo_ItemData(*cboBookingUDF, guests->bookingUdfId.value_or(1));
        } else {
            customArea_->setRowVisible(cboBookingUDF, false);
        }
        txtNoAdults->setText(QString::number(guests->noAdults));
        txtNoChildren->setText(QString::number(guests->noKids));
        txtPickupPoint->setText(guests->pickupPoint);
        customer = guests->customerId;
        const auto c = customer != 0 ? store::customer(db, customer) : std::nullopt;
        if (c) {
            contact.show(*c);
        } else {
            ResetCustomerForm();
        }
    } else {
        ResetCustomerForm();
    }
    buildCustomFields(customer);
}

void CustomerStep::buildCustomFields(core::Id customer) {
    auto& db = ui_.ctx.db();
    for (auto* w : customControls) customArea_->removeRow(w);
    lblCustom.clear();
    customControls.clear();
    fields_ = store::customFields(db);
    const auto values = customer != 0 ? store::customFieldValues(db, customer) : std::map<core::Id, QString>{};
    QWidget* previous = txtPickupPoint;
    int n = 0;
    for (const auto& field : fields_) {
        auto* label = plainLabel(field.name + QLatin1Char(':'), QStringLiteral("lblCustom_%1").arg(n));
        QWidget* control = nullptr;
        const auto value = values.find(field.id);
        // Every control starts empty: a customer never shows another's values.
        switch (field.kind) {
            case store::CustomField::Kind::CheckBox: {
                auto* check = new QCheckBox;
                check->setObjectName(QStringLiteral("chkCustom_%1").arg(n));
                if (value != values.end()) check->setChecked(value->second == QLatin1String("1"));
                control = check;
                break;
            }
            case store::CustomField::Kind::ComboBox: {
                auto* combo = new ComboBox(QStringLiteral("cboCustom_%1").arg(n));
                for (const auto& option : field.options) combo->addEntry(option);
                if (combo->count() > 0) combo->setCurrentIndex(0);
                if (value != values.end()) SelectCombo(*combo, value->second);
                control = combo;
                break;
            }
            case store::CustomField::Kind::TextBox: {
                auto* text = new QLineEdit;
                text->setObjectName(QStringLiteral("txtCustom_%1").arg(n));
                if (value != values.end()) text->setText(value->second);
                control = text;
                break;
            }
        }
        label->setBuddy(control);
        customArea_->insertRow(kFixedRightRows + n, label, control);
        lblCustom.push_back(label);
        customControls.push_back(control);
        setTabOrder(previous, control);
        previous = control;
        ++n;
    }
    setTabOrder(previous, txtNoChildren);
    setTabOrder(txtNoChildren, cboBookingUDF);
}

bool CustomerStep::check() {
    auto& ctx = ui_.ctx;
    const core::Id booking = ctx.state.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    if (!txtNoAdults->text().contains(QRegularExpression(QStringLiteral("[0-9]")))) txtNoAdults->setText(QStringLiteral("0"));
    const QString refusal = tr("One or more tours selected don't have enough spaces left. To add more guests first "
                               "increase the number of available guests on the tour.");
    const auto guests = guestCount(txtNoAdults->text());
    if (!guests) {
        ctx.prompts.tell(refusal, core::Icon::Critical);
        return false;
    }
    for (const auto& d : store::linkedDepartures(ctx.db(), booking)) {
        if (d.bookedByOthers + *guests > d.maxPeople) {
            ctx.prompts.tell(refusal, core::Icon::Critical);
            return false;
        }
    }
    return true;
}

void CustomerStep::perform() {
    auto& ctx = ui_.ctx;
    const core::Id booking = ctx.state.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    for (auto* b : {txtNoAdults, txtNoChildren}) b->setText(guestBoxText(b->text(), ctx.regional));
    // Reached without the check (Back), the number the text begins with is kept.
    const auto whole = [](const QString& text) {
        return guestCount(text).value_or(std::clamp<qint64>(static_cast<qint64>(core::leadingNumber(text)), 0, INT32_MAX));
    };
    platform::Transaction change{db};
    store::setBookingGuests(db, booking, txtPickupPoint->text(), whole(txtNoAdults->text()), whole(txtNoChildren->text()));
    const auto guests = store::bookingGuests(db, booking);
    core::Id customer = guests ? guests->customerId : 0;
    if (customer == 0) {
        customer = store::addCustomer(db, contact.read());
        store::setBookingCustomer(db, booking, customer);
    } else {
        store::updateCustomer(db, contact.read(customer));
    }
    const bool offered = ctx.settings.boolean(QStringLiteral("EnableCustomField"), false);
    store::setBookingUdf(db, booking, offered ? cboBookingUDF->selectedData(1) : 1);
    for (size_t i = 0; i < fields_.size() && i < customControls.size(); ++i) {
        QString value;
        if (auto* check = qobject_cast<QCheckBox*>(customControls[i])) value = check->isChecked() ? "1" : "0";
        else if (auto* combo = qobject_cast<QComboBox*>(customControls[i])) value = combo->currentText();
        else if (auto* text = qobject_cast<QLineEdit*>(customControls[i])) value = text->text();
        store::saveCustomFieldValue(db, customer, fields_[i].id, value);
    }
    change.commit();
}

bool CustomerStep::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == txtNoAdults || watched == txtNoChildren)) {
        auto* b = static_cast<QLineEdit*>(watched);
        errors::guarded([this, b] { b->setText(guestBoxText(b->text(), ui_.ctx.regional)); });
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace booking
