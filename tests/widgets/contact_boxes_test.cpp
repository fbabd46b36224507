#include "store/customers.h"
#include "widgets/contact_boxes.h"
#include "widgets/layout.h"
#include "widgets/stored_text.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A customer whose every column holds a text of its own.
store::Customer everyColumn() {
    return {0,           "first",  "last",    "business", "address 1", "address 2", "city", "state",
            "post code", "country", "work ph", "home ph", "mobile",    "fax",       "e@x.org"};
}

// The boxes laid out on a form of their own, which owns them.
struct Form {
    explicit Form(bool allPhones) : boxes(allPhones) {
        auto* layout = new QVBoxLayout(&form);
        for (auto* b : boxes.tabChain()) layout->addWidget(b);
    }
    QString shown(const char* name) const { return form.findChild<QLineEdit*>(QLatin1String(name))->text(); }
    QWidget form;
    widgets::ContactBoxes boxes;
};

TEST(ContactBoxes, EveryColumnReachesItsOwnBoxAndComesBack) {
    Form f(true);
    const auto c = everyColumn();
    f.boxes.show(c);
    const struct {
        const char* box;
        QString column;
    } boxes[] = {{"txtFirstname", c.firstName}, {"txtLastname", c.lastName}, {"txtBusinessName", c.businessName},
                 {"txtAddress1", c.address1},   {"txtAddress2", c.address2}, {"txtCity", c.city},
                 {"txtState", c.state},         {"txtPostcode", c.postCode}, {"txtCountry", c.country},
                 {"txtPhone", c.phone},         {"txtHomePhone", c.homePhone}, {"txtMobile", c.mobile},
                 {"txtFax", c.fax},             {"txtEmail", c.email}};
    for (const auto& b : boxes) EXPECT_EQ(f.shown(b.box), b.column) << b.box;
    auto read = c;
    read.id = 7;
    EXPECT_EQ(f.boxes.read(7), read);
    f.boxes.clear();
    EXPECT_EQ(f.boxes.read(), store::Customer{});
}

TEST(ContactBoxes, TheSearchFormHasNoHomePhoneMobileOrFax) {
    Form f(false);
    EXPECT_EQ(f.boxes.tabChain().size(), 11u);
    f.boxes.show(everyColumn());
    const auto read = f.boxes.read();
    EXPECT_EQ(read.phone, QStringLiteral("work ph"));
    EXPECT_TRUE(read.homePhone.isEmpty() && read.mobile.isEmpty() && read.fax.isEmpty());
    EXPECT_EQ(read.email, QStringLiteral("e@x.org"));
}

TEST(ContactBoxes, EachBoxTakesAtMostItsColumnsLength) {
    Form f(true);
    // Typed, not set: a box refuses the keys beyond its length.
    for (auto* b : f.boxes.tabChain()) QTest::keyClicks(b, QString(260, QLatin1Char('x')));
    const auto read = f.boxes.read();
    const struct {
        const char* column;
        QString text;
        int length;
    } columns[] = {{"FirstName", read.firstName, 255},
                   {"LastName", read.lastName, 255},
                   {"BusinessName", read.businessName, 255},
                   {"Address1", read.address1, 255},
                   {"Address2", read.address2, 255},
                   {"City", read.city, 255},
                   {"State", read.state, 255},
                   {"PostCode", read.postCode, 255},
                   {"Country", read.country, 255},
                   {"Phone", read.phone, 255},
                   {"HomePhone", read.homePhone, 50},
                   {"Mobile", read.mobile, 50},
                   {"Fax", read.fax, 255},
                   {"Email", read.email, 255}};
    for (const auto& c : columns) EXPECT_EQ(c.text.size(), c.length) << c.column;
}

// A text stored longer than its box (by another program) is shown cut and saved whole unless the
// user changes it; the box still refuses what is typed past its length.
TEST(ContactBoxes, AStoredTextLongerThanItsBoxIsShownCutAndKeptWhole) {
    const QString stored = QStringLiteral("12 Long Road ") + QString(600, QLatin1Char('x'));
    const core::Regional regional(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* name;
        std::function<void(QLineEdit*)> work;
        QString read;
    };
    const Case cases[] = {
        {"unchanged", [](QLineEdit*) {}, stored},
        {"typed past its length", [](QLineEdit* b) {
             b->end(false);
             QTest::keyClicks(b, QStringLiteral("yz"));
         }, stored},
        {"shortened by a key", [](QLineEdit* b) {
             b->end(false);
             QTest::keyClick(b, Qt::Key_Backspace);
         }, stored.left(254)},
        {"typed over", [](QLineEdit* b) {
             b->selectAll();
             QTest::keyClicks(b, QStringLiteral("1 Quay"));
         }, QStringLiteral("1 Quay")},
    };
    for (const auto& c : cases) {
        Form f(true);
        auto* label = new QLabel(QStringLiteral("&Address:"), &f.form);
        label->setBuddy(f.boxes.txtAddress1);
        auto customer = everyColumn();
        customer.address1 = stored;
        f.boxes.show(customer);
        EXPECT_EQ(f.shown("txtAddress1"), stored.left(255)) << c.name;
        EXPECT_EQ(widgets::cutNotice(f.boxes.boxes(), regional),
                  QStringLiteral("Some stored texts are longer than their boxes take, and are shown cut:\n\nAddress: 613 "
                                 "characters, of which the box shows the first 255\n\nEach is kept whole when you save, "
                                 "unless you change its box."))
            << c.name;
        c.work(f.boxes.txtAddress1);
        auto read = customer;
        read.address1 = c.read;
        EXPECT_EQ(f.boxes.read(), read) << c.name;
    }
    // A short text afterwards is the box's own: nothing is left of the long one.
    Form f(true);
    auto customer = everyColumn();
    customer.address1 = stored;
    f.boxes.show(customer);
    f.boxes.clear();
    EXPECT_EQ(f.boxes.read(), store::Customer{});
    EXPECT_TRUE(widgets::cutNotice(f.boxes.boxes(), regional).isEmpty());
}

}  // namespace
