#include "widgets/contact_boxes.h"

#include "widgets/stored_text.h"
#include "widgets/text_columns.h"

namespace widgets {

namespace {
// A box takes at most what its column holds.
QLineEdit* box(const char* name, int length = kTextLength) {
    auto* b = new QLineEdit;
    b->setObjectName(QLatin1String(name));
    b->setMaxLength(length);
    return b;
}
void put(QLineEdit* b, const QString& text) {
    if (b) showStored(b, text);
}
QString text(const QLineEdit* b) {
    return b ? storedText(b) : QString();
}
}  // namespace

ContactBoxes::ContactBoxes(bool allPhones) {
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
    if (allPhones) {
        txtHomePhone = box("txtHomePhone", kPhoneLength);
        txtMobile = box("txtMobile", kPhoneLength);
        txtFax = box("txtFax");
    }
    txtEmail = box("txtEmail");
}

void ContactBoxes::show(const store::Customer& c) {
    put(txtFirstname, c.firstName);
    put(txtLastname, c.lastName);
    put(txtBusinessName, c.businessName);
    put(txtAddress1, c.address1);
    put(txtAddress2, c.address2);
    put(txtCity, c.city);
    put(txtState, c.state);
    put(txtPostcode, c.postCode);
    put(txtCountry, c.country);
    put(txtPhone, c.phone);
    put(txtHomePhone, c.homePhone);
    put(txtMobile, c.mobile);
    put(txtFax, c.fax);
    put(txtEmail, c.email);
}

store::Customer ContactBoxes::read(core::Id id) const {
    return {id,
            text(txtFirstname),
            text(txtLastname),
            text(txtBusinessName),
            text(txtAddress1),
            text(txtAddress2),
            text(txtCity),
            text(txtState),
            text(txtPostcode),
            text(txtCountry),
            text(txtPhone),
            text(txtHomePhone),
            text(txtMobile),
            text(txtFax),
            text(txtEmail)};
}

void ContactBoxes::clear() {
    for (auto* b : boxes()) showStored(b, {});
}

std::vector<QLineEdit*> ContactBoxes::boxes() const {
    std::vector<QLineEdit*> boxes;
    for (auto* b : {txtFirstname, txtLastname, txtBusinessName, txtAddress1, txtAddress2, txtCity, txtState, txtCountry,
                    txtPostcode, txtPhone, txtHomePhone, txtMobile, txtFax, txtEmail})
        if (b) boxes.push_back(b);
    return boxes;
}

std::vector<QWidget*> ContactBoxes::tabChain(std::initializer_list<QWidget*> after) const {
    const auto made = boxes();
    std::vector<QWidget*> chain(made.begin(), made.end());
    chain.insert(chain.end(), after);
    return chain;
}

QGridLayout* ContactBoxes::namesAbove() const {
    auto* names = new QGridLayout;
    const auto caption = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    names->addWidget(caption(tr("First Name:"), txtFirstname), 0, 0);
    names->addWidget(caption(tr("Last Name:"), txtLastname), 0, 1);
    names->addWidget(txtFirstname, 1, 0);
    names->addWidget(txtLastname, 1, 1);
    return names;
}

std::vector<Field> ContactBoxes::addressRows() const {
    return {{tr("Business Name:"), txtBusinessName},
            {tr("Address:"), txtAddress1},
            {tr("Address:"), txtAddress2},
            {tr("City:"), txtCity},
            {tr("State:"), txtState},
            {tr("Country:"), txtCountry}};
}

std::vector<Field> ContactBoxes::phoneRows() const {
    std::vector<Field> rows{{tr("Work Phone:"), txtPhone}};
    if (txtHomePhone) rows.push_back({tr("Home Phone:"), txtHomePhone});
    if (txtMobile) rows.push_back({tr("Mobile/Cell:"), txtMobile});
    if (txtFax) rows.push_back({tr("Fax:"), txtFax});
    return rows;
}

}  // namespace widgets
