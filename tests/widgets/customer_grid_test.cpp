#include "support/fixture.h"
#include "widgets/customer_grid.h"
#include "widgets/grid.h"

#include <gtest/gtest.h>

namespace {

store::CustomerListRow customer(core::Id id, const char* first, const char* last) {
    store::CustomerListRow c;
    c.id = id;
    c.firstName = QString::fromUtf8(first);
    c.lastName = QString::fromUtf8(last);
    return c;
}

TEST(CustomerGrid, SortedByLastAndFirstNameWithAccentsInPlace) {
    const core::Regional c(QLocale::c());
    widgets::CustomerGridModel model(c, widgets::customersViewColumns());
    model.setHeadings({"Name", "Address", "Postcode", "Phone"});
    model.setCustomers({customer(1, "Wu", "Zhang"), customer(2, "Bea", "Álvarez"), customer(3, "Al", "alvarez"),
                        customer(4, "", "")});
    QStringList names;
    for (int r = 0; r < model.rowCount(); ++r) names << model.index(r, 0).data().toString();
    EXPECT_EQ(names, (QStringList{" ", "Al alvarez", QString::fromUtf8("Bea Álvarez"), "Wu Zhang"}));
    EXPECT_EQ(model.customerId(3), 1);
    EXPECT_EQ(model.rowOf(2), 2);
    EXPECT_EQ(model.index(0, 0).data(widgets::kRowDataRole).toLongLong(), 4);
}

TEST(CustomerGrid, NamesTheCollationHoldsEqualKeepTheStoredOrder) {
    const core::Regional c(QLocale::c());
    widgets::CustomerGridModel model(c, widgets::customersViewColumns());
    model.setCustomers({customer(1, "Ann", "smith"), customer(2, "Ann", "Smith"), customer(3, "ann", "smith"),
                        customer(4, "Bob", "Brown"), customer(5, "Ann", "Smith"), customer(6, "Al", "SMITH")});
    std::vector<core::Id> ids;
    for (int r = 0; r < model.rowCount(); ++r) ids.push_back(model.customerId(r));
    EXPECT_EQ(ids, (std::vector<core::Id>{4, 6, 1, 2, 3, 5}));
}

TEST(CustomerGrid, TheCustomersViewRow) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    widgets::CustomerGridModel model(us, widgets::customersViewColumns());
    model.setHeadings({"Name", "Address", "Postcode", "Phone", "Owed"});
    auto c = customer(9, "Zoë", "O'Zoë \"翔太\" }\\par <b><fax>, 5%");
    c.address1 = QStringLiteral("1 Quay St");
    c.city = QStringLiteral("Harbourtown");
    c.state = QStringLiteral("NSW");
    c.country = QStringLiteral("Australia");
    c.phone = QStringLiteral("555-1");
    model.setCustomers({c}, {core::Money::fromUnits(123450)});
    EXPECT_EQ(model.index(0, 0).data().toString(), QString::fromUtf8("Zoë O'Zoë \"翔太\" }\\par <b><fax>, 5%"));
    EXPECT_EQ(model.index(0, 1).data().toString(), QStringLiteral("1 Quay St, Harbourtown, NSW Australia"));
    EXPECT_EQ(model.index(0, 3).data().toString(), QStringLiteral("Hm: Wk: 555-1, C/M: "));
    EXPECT_EQ(model.index(0, 4).data().toString(), QStringLiteral("$12.35"));
}

// A field that another program stored longer than its column is shown cut, with its length, read
// either way the grid reads its rows.
TEST(CustomerGrid, AFieldLongerThanItsColumnIsShownCutWithItsLength) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    auto c = customer(9, "Ann", "Lee");
    c.address1 = QString(1'000'000, QLatin1Char('x'));
    c.city = QStringLiteral("Hobart");
    const QString shown = QString(255, QLatin1Char('x')) + QString::fromUtf8("… (1,000,000 characters), Hobart, ");
    widgets::CustomerGridModel given(us, widgets::customersViewColumns());
    given.setHeadings({"Name", "Address"});
    given.setCustomers({c});
    EXPECT_EQ(given.index(0, 1).data().toString(), shown);
    widgets::CustomerGridModel read(us, widgets::customersViewColumns());
    read.setHeadings({"Name", "Address"});
    read.setNames({{9, c.firstName, c.lastName}}, [&c](core::Id) { return std::optional(c); });
    EXPECT_EQ(read.index(0, 1).data().toString(), shown);
}

}  // namespace
