#include "calendar/arrivals.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

store::Arrival departure(const char* name, QDateTime from, QDateTime to) {
    store::Arrival a;
    a.id = 5;
    a.name = QString::fromUtf8(name);
    a.from = std::move(from);
    a.to = std::move(to);
    return a;
}

TEST(Arrivals, MarksOfTheDay) {
    const QDate d(2026, 12, 20);
    const auto t = [](int day, int hour) { return QDateTime(QDate(2026, 12, day), QTime(hour, 0)); };
    struct Case {
        store::Arrival arrival;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {departure("Harbour", t(20, 9), t(20, 17)), "Harbour (Departing) (Returning)"},
        {departure("Harbour", t(18, 9), t(23, 9)), "Harbour (Departed)"},
        {departure("Harbour", t(19, 9), t(20, 0)), "Harbour (Returning)"},
        {departure("Harbour", t(20, 23), t(22, 0)), "Harbour (Departing)"},
        {departure(" ", t(20, 9), t(21, 9)), "No name entered (Departing)"},
        {departure("<b>&", t(20, 9), t(21, 9)), "<b>& (Departing)"},
    };
    for (const auto& c : cases) EXPECT_EQ(calendar::arrivalName(c.arrival, d), QString::fromUtf8(c.shown));
}

TEST(Arrivals, RowsAndTheEmptyDay) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDate d(2026, 12, 20);
    auto a = departure("Harbour", QDateTime(d, QTime(9, 0)), QDateTime(d.addDays(2), QTime(17, 0)));
    a.minPeople = 2;
    a.maxPeople = 12;
    a.booked = 5;
    a.isMany = true;
    const auto rows = calendar::arrivalRows({a}, d, us);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].data, 5);
    QStringList cells;
    for (const auto& c : rows[0].cells) cells << c.text;
    EXPECT_EQ(cells, (QStringList{"Harbour (Departing)", "12/20/2026", "12/22/2026", "2", "12", "5", "Y"}));

    const auto empty = calendar::arrivalRows({}, d, us);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].data, -1);
    EXPECT_EQ(empty[0].cells.size(), 7u);
    EXPECT_EQ(empty[0].cells[0].text, QStringLiteral("No tours exist for this date."));
    EXPECT_EQ(empty[0].cells[6].text, QString());
}

}  // namespace
