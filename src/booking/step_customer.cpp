#include "booking/step_customer.h"

#include "charges/booking_money.h"
#include "charges/booking_totals.h"
#include "charges/invoice.h"
#include "store/invoice_lines.h"

#include "widgets/text_columns.h"
#include "errors/guard.h"
#include "store/bookings.h"
#include "widgets/layout.h"
#include "widgets/stored_text.h"

#include <QComboBox>

#include <algorithm>

namespace booking {

using namespace widgets;

namespace {
// More guests than any departure can seat; a tour line's quantity holds them.
constexpr qint64 kMostGuests = 32767;
QLineEdit* box(const char* name) {
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    return b;
}
}  // namespace

// The rows of the right column before the customer fields: the phones, fax, guests, pick-up point.
constexpr int kFixedRightRows = 6;
// The least widths of the boxes, wide enough for a phone number and a usual long name: a narrow
// window scrolls the step rather than squeezing them.
constexpr int kRightBoxWidth = 130;
constexpr const char* kUsualName = "Christopher";

CustomerStep::CustomerStep(Ui& ui, Progress& progress, QWidget* parent) : QWidget(parent), ui_(ui), progress_(progress) {
    setObjectName(QStringLiteral("picCustomer"));
    // The guests are the number that the text begins with ("2 adults" is 2); text without one
    // is no guests. A part of a guest is no number; a number past the seats of any departure is
    // refused as seats. What was typed stays in the box to be mended.
    const QString refusal = tr("One or more tours selected don't have enough spaces left. To add more guests first "
                               "increase the number of available guests on the tour.");
    txtNoAdults = new WholeBox(QStringLiteral("txtNoAdults"), ui.ctx.regional, WholeBox::Rule::Leading);
    txtNoChildren = new WholeBox(QStringLiteral("txtNoChildren"), ui.ctx.regional, WholeBox::Rule::Leading);
    for (auto* guests : {txtNoAdults, txtNoChildren}) {
        guests->setNoNumberIsZero(true);
        guests->setRange(0, kMostGuests);
        guests->setRangeMessage(refusal);
        guests->setKeepsRefusedText(true);
    }
    txtPickupPoint = box("txtPickupPoint");
    txtPickupPoint->setMaxLength(widgets::kTextLength);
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
    for (auto* name : {contact.txtFirstname, contact.txtLastname}) {
        const QFontMetrics fm = name->fontMetrics();
        name->setMinimumWidth(fm.horizontalAdvance(QLatin1String(kUsualName)) + 2 * fm.averageCharWidth() + 4);
    }
    left->setRowStretch(r, 1);
    left->setColumnStretch(1, 1);
    left->setColumnStretch(3, 1);

    auto rightRows = contact.phoneRows();
    rightRows.insert(rightRows.end(), {{tr("No Guests:"), txtNoAdults}, {tr("Pickup Point:"), txtPickupPoint}});
    auto* right = form(rightRows);
    for (const auto& f : rightRows) f.box->setMinimumWidth(kRightBoxWidth);
    cboBookingUDF->setMinimumWidth(kRightBoxWidth);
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
    txtNoAdults->setValue(2);
    txtNoChildren->setValue(0);
}

void CustomerStep::fill() {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    const auto guests = store::bookingGuests(db, booking);
    core::Id customer = 0;
    if (guests) {
        if (ctx.settings.get(core::setting::EnableCustomField)) {
            customArea_->setRowVisible(cboBookingUDF, true);
            lblLabels_17->setText(ctx.settings.get(core::setting::CustomFieldTitle) +
                                  QLatin1Char(':'));
            cboBookingUDF->clear();
            for (const auto& choice : store::bookingUdfChoices(db)) cboBookingUDF->addEntry(choice.name, choice.id);
            SelectCombo_ItemData(*cboBookingUDF, guests->bookingUdfId.value_or(1));
        } else {
            customArea_->setRowVisible(cboBookingUDF, false);
        }
        txtNoAdults->setValue(std::clamp<qint64>(guests->noAdults, 0, kMostGuests));
        txtNoChildren->setValue(std::clamp<qint64>(guests->noKids, 0, kMostGuests));
        showStored(txtPickupPoint, guests->pickupPoint);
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
    // A text that another program stored longer than its box is shown cut, with a word.
    auto boxes = contact.boxes();
    boxes.push_back(txtPickupPoint);
    for (auto* control : customControls)
        if (auto* text = qobject_cast<QLineEdit*>(control)) boxes.push_back(text);
    if (const QString cut = cutNotice(boxes, ctx.regional); !cut.isEmpty()) ctx.prompts.tell(cut, core::Icon::Information);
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
    // Each kind counts its own controls: the second check box is chkCustom_1 whatever lies between.
    int checks = 0, combos = 0, texts = 0;
    for (const auto& field : fields_) {
        auto* label = plainLabel(field.name + QLatin1Char(':'), QStringLiteral("lblCustom_%1").arg(n));
        QWidget* control = nullptr;
        const auto value = values.find(field.id);
        // Every control starts empty: a customer never shows another's values.
        switch (field.kind) {
            case store::CustomField::Kind::CheckBox: {
                auto* check = new QCheckBox;
                check->setObjectName(QStringLiteral("chkCustom_%1").arg(checks++));
                if (value != values.end()) check->setChecked(value->second == QLatin1String("1"));
                control = check;
                break;
            }
            case store::CustomField::Kind::ComboBox: {
                auto* combo = new ComboBox(QStringLiteral("cboCustom_%1").arg(combos++));
                for (const auto& option : field.options) combo->addEntry(option);
                if (combo->count() > 0) combo->setCurrentIndex(0);
                if (value != values.end()) SelectCombo(*combo, value->second);
                control = combo;
                break;
            }
            case store::CustomField::Kind::TextBox: {
                auto* text = new QLineEdit;
                text->setObjectName(QStringLiteral("txtCustom_%1").arg(texts++));
                text->setMaxLength(widgets::kTextLength);
                if (value != values.end()) showStored(text, value->second);
                control = text;
                break;
            }
        }
        // A check box keeps its own width; a text or list box is as wide as the boxes above it.
        if (qobject_cast<QCheckBox*>(control)) control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        else control->setMinimumWidth(kRightBoxWidth);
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

bool CustomerStep::commitBoxes() {
    return TypedBox::commitAll({txtNoAdults, txtNoChildren}, ui_.ctx.prompts);
}

bool CustomerStep::check() {
    const errors::Trap trap{"frmMain", NAMED(progress_.iBookingID)};
    if (!commitBoxes()) return false;
    // The payment step makes the tour lines from the guests: a count that would carry a figure of
    // the booking beyond its bounds is refused here, where it is typed.
    auto& ctx = ui_.ctx;
    charges::LineSums sums;
    for (const auto& departure : store::tourLineSources(ctx.db(), progress_.iBookingID)) {
        const auto line = charges::tourLine(departure, txtNoAdults->value(), ctx.regional);
        sums.add({line.quantity, line.amount, departure.taxPercentage});
    }
    const auto field =
        charges::figureBeyondBounds(sums, {}, {}, charges::secondTax(ctx), ctx.regional.currencyDecimals());
    if (!field) return true;
    ctx.prompts.tell(tr("With this number of guests the booking's %1 would pass %2, the most that it can hold either "
                        "way. Please enter a smaller number of guests to continue.")
                         .arg(*field, ctx.regional.money(charges::kLargestBookingFigure)),
                     core::Icon::Critical);
    txtNoAdults->setFocus();
    txtNoAdults->selectAll();
    return false;
}

Saved CustomerStep::perform() {
    auto& ctx = ui_.ctx;
    const core::Id booking = progress_.iBookingID;
    const errors::Trap trap{"frmMain", NAMED(booking)};
    auto& db = ctx.db();
    const qint64 guests = txtNoAdults->value();
    {
        platform::Transaction change{db};
        if (const auto gone = store::missingPart(db, booking); gone != store::Missing::Nothing)
            return Saved::unless(gone);
        const auto seats = store::linkedDepartures(db, booking);
        const auto full = [guests](const store::DepartureChoice& d) { return d.bookedByOthers + guests > d.maxPeople; };
        if (std::none_of(seats.begin(), seats.end(), full)) {
            save(booking, guests);
            change.commit();
            return Saved::stored();
        }
    }
    ctx.prompts.tell(tr("One or more tours selected don't have enough spaces left. To add more guests first "
                        "increase the number of available guests on the tour."),
                     core::Icon::Critical);
    return Saved::refused();
}

void CustomerStep::save(core::Id booking, qint64 guests) {
    auto& ctx = ui_.ctx;
    auto& db = ctx.db();
    core::Id customer = store::bookingGuests(db, booking)->customerId;
    store::setBookingGuests(db, booking, storedText(txtPickupPoint), guests, txtNoChildren->value());
    if (customer == 0) {
        customer = store::addCustomer(db, contact.read());
        store::setBookingCustomer(db, booking, customer);
    } else {
        store::updateCustomer(db, contact.read(customer));
    }
    const bool offered = ctx.settings.get(core::setting::EnableCustomField);
    store::setBookingUdf(db, booking, offered ? cboBookingUDF->selectedData(1) : 1);
    for (size_t i = 0; i < fields_.size() && i < customControls.size(); ++i) {
        QString value;
        if (auto* check = qobject_cast<QCheckBox*>(customControls[i])) value = check->isChecked() ? "1" : "0";
        else if (auto* combo = qobject_cast<QComboBox*>(customControls[i])) value = combo->currentText();
        else if (auto* text = qobject_cast<QLineEdit*>(customControls[i])) value = storedText(text);
        store::saveCustomFieldValue(db, customer, fields_[i].id, value);
    }
}

}  // namespace booking
