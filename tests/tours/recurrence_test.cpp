#include "support/fixture.h"
#include "store/departures.h"
#include "store/tours.h"
#include "tours/entry.h"
#include "widgets/typed_boxes.h"
#include "tours/recurrence.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using tours::weeklyDepartures;

QDateTime at(const char* text) { return platform::parseStoredDateTime(QString::fromLatin1(text)); }

// Monday 0 .. Sunday 6.
std::array<bool, 7> days(std::initializer_list<int> marked) {
    std::array<bool, 7> d{};
    for (int m : marked) d[static_cast<size_t>(m)] = true;
    return d;
}
constexpr int Mon = 0, Fri = 4, Sat = 5, Sun = 6;

QStringList spans(const store::Recurrence& r) {
    QStringList out;
    for (const auto& s : weeklyDepartures(r))
        out << platform::storedDateTime(s.from).left(10) + QStringLiteral(">") + platform::storedDateTime(s.to).left(10);
    return out;
}

struct Case {
    const char* name;
    store::Recurrence recurrence;
    QStringList expected;
};

TEST(WeeklyDepartures, TableOfCases) {
    const QDateTime wed = at("2005-03-02 00:00:00");
    const QDateTime end = at("2005-03-16 00:00:00");
    const Case cases[] = {
        {"worked example, every week",
         {wed, end, 3, 1, days({Mon, Fri})},
         {"2005-03-02>2005-03-04", "2005-03-04>2005-03-06", "2005-03-07>2005-03-09", "2005-03-11>2005-03-13",
          "2005-03-14>2005-03-16"}},
        {"worked example, every 2 weeks",
         {wed, end, 3, 2, days({Mon, Fri})},
         {"2005-03-02>2005-03-04", "2005-03-04>2005-03-06", "2005-03-07>2005-03-09"}},
        {"same-day range", {wed, wed, 1, 1, days({0, 1, 2, 3, 4, 5, 6})}, {"2005-03-02>2005-03-02"}},
        {"no flags", {wed, end, 1, 1, days({})}, {"2005-03-02>2005-03-02"}},
        {"all flags, every week",
         {wed, at("2005-03-06 00:00:00"), 1, 1, days({0, 1, 2, 3, 4, 5, 6})},
         {"2005-03-02>2005-03-02", "2005-03-03>2005-03-03", "2005-03-04>2005-03-04", "2005-03-05>2005-03-05",
          "2005-03-06>2005-03-06"}},
        {"interval 0 is every week",
         {wed, end, 1, 0, days({Mon})},
         {"2005-03-02>2005-03-02", "2005-03-07>2005-03-07", "2005-03-14>2005-03-14"}},
        {"a negative interval is every week",
         {wed, end, 1, -3, days({Mon})},
         {"2005-03-02>2005-03-02", "2005-03-07>2005-03-07", "2005-03-14>2005-03-14"}},
        {"duration 0 returns the same day", {wed, wed, 0, 1, days({})}, {"2005-03-02>2005-03-02"}},
        {"a negative duration returns the same day", {wed, wed, -4, 1, days({})}, {"2005-03-02>2005-03-02"}},
        {"duration 2 returns the next day", {wed, wed, 2, 1, days({})}, {"2005-03-02>2005-03-03"}},
        {"the start day's own flag adds no second one", {wed, wed, 1, 1, days({2})}, {"2005-03-02>2005-03-02"}},
        {"Saturday and Sunday by their own flags",
         {wed, at("2005-03-08 00:00:00"), 1, 1, days({Sat, Sun})},
         {"2005-03-02>2005-03-02", "2005-03-05>2005-03-05", "2005-03-06>2005-03-06"}},
        {"start after end", {end, wed, 1, 1, days({Mon})}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(spans(c.recurrence), c.expected) << c.name;
}

TEST(WeeklyDepartures, KeepTheTimeOfDay) {
    const auto all = weeklyDepartures({at("2005-03-02 14:45:10"), at("2005-03-09 08:00:00"), 3, 1, days({Mon})});
    ASSERT_EQ(all.size(), 2u);
    for (const auto& s : all) {
        EXPECT_EQ(s.from.time(), QTime(14, 45, 10));
        EXPECT_EQ(s.to.time(), QTime(14, 45, 10));
    }
    // The end day counts, though its time of day is earlier than the start's.
    EXPECT_EQ(platform::storedDateTime(all[1].from), QStringLiteral("2005-03-07 14:45:10"));
    EXPECT_EQ(platform::storedDateTime(all[1].to), QStringLiteral("2005-03-09 14:45:10"));
}

// Across the spring change of New York (2026-03-08, 02:00 becomes 03:00) a departure at 02:30
// keeps its wall-clock time, and no day is lost or doubled.
TEST(WeeklyDepartures, AcrossADaylightSavingChange) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    const QDateTime start(QDate(2026, 3, 6), QTime(2, 30));
    const auto all = weeklyDepartures({start, QDateTime(QDate(2026, 3, 10), QTime(2, 30)), 2, 1,
                                       days({0, 1, 2, 3, 4, 5, 6})});
    QStringList stored;
    for (const auto& s : all) stored << platform::storedDateTime(s.from) + QStringLiteral(">") + platform::storedDateTime(s.to);
    EXPECT_EQ(stored, (QStringList{"2026-03-06 02:30:00>2026-03-07 02:30:00", "2026-03-07 02:30:00>2026-03-08 02:30:00",
                                   "2026-03-08 02:30:00>2026-03-09 02:30:00", "2026-03-09 02:30:00>2026-03-10 02:30:00",
                                   "2026-03-10 02:30:00>2026-03-11 02:30:00"}));
    if (zone.isNull()) qunsetenv("TZ");
    else qputenv("TZ", zone);
    tzset();
}

TEST(WeeklyDepartures, AWideIntervalIsBounded) {
    const auto all = weeklyDepartures(
        {at("2005-03-02 00:00:00"), at("9999-12-31 00:00:00"), 1, 1'000'000'000, days({0, 1, 2, 3, 4, 5, 6})});
    // Windows of seven days, 4681 weeks apart.
    ASSERT_GE(all.size(), 8u);
    EXPECT_EQ(all[0].from.date().daysTo(all[7].from.date()), 7 * tours::kMaxRecurEvery);
}

TEST(CreateManyTourInstances, AppendsTheRecordsDeparturesInOneStatementEach) {
    test::Fixture f;
    auto& db = f.newDatabase();
    tours::AddTourRecord s;
    const core::Id tour = store::addTour(db, {QStringLiteral("Harbour"), 2, 12, QString(), QStringLiteral("Per Tour"), {}, 1}, std::nullopt);
    s.WizAdd_TourID = tour;
    s.WizAdd_Notes = QString::fromUtf8("O'Zoë \"翔太\" }\\par <b>");
    s.WizAdd_MaxPeople = 12;
    s.WizAdd_MinPeople = 2;
    s.WizAdd_ChargePer = QStringLiteral("Per Person per Tour");
    s.WizAdd_UnitPrice = core::Money::fromUnits(125'000);
    tours::setRecordRecurrence(s, {at("2005-03-02 09:00:00"), at("2005-03-16 09:00:00"), 3, 1, days({Mon, Fri})});
    {
        platform::Transaction change(db);
        tours::CreateManyTourInstances(db, s);
        change.commit();
    }
    const auto listed = store::departuresOf(db, tour);
    ASSERT_EQ(listed.size(), 5u);
    EXPECT_EQ(platform::storedDateTime(listed.back().from), QStringLiteral("2005-03-02 09:00:00"));
    for (const auto& d : listed) {
        EXPECT_TRUE(d.isMany);
        EXPECT_EQ(d.notes, s.WizAdd_Notes);
        EXPECT_EQ(d.maxPeople, 12);
    }
    db.each("SELECT COUNT(*), MIN(UnitPrice), MIN(ChargeForEach), MIN(BookingUDFID), MIN(CommissionID), "
            "MAX(Discount), MAX(CommissionAmount) FROM TourInstance",
            {}, [](const platform::Row& r) {
                EXPECT_EQ(r.integer(0), 5);
                EXPECT_EQ(r.integer(1), 125'000);
                EXPECT_EQ(r.text(2), QStringLiteral("Per Person per Tour"));
                EXPECT_EQ(r.integer(3), 1);
                EXPECT_EQ(r.integer(4), 1);
                EXPECT_EQ(r.real(5), 0);
                EXPECT_EQ(r.integer(6), 0);
            });
}

TEST(RoundedWhole, RegionalNumbersToTheNearestWhole) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Row {
        const char* text;
        std::optional<qint64> value;
    };
    const Row rows[] = {{"12", 12},      {" 7 ", 7},      {"1,000", 1000}, {"2.5", 2},          {"3.5", 4},
                        {"2.51", 3},     {"-2.5", -2},    {"0.4", 0},      {"1e3", std::nullopt}, {"(5)", std::nullopt},
                        {"abc", std::nullopt}, {"", std::nullopt}, {"$5", std::nullopt},
                        {"99999999999999999999", std::numeric_limits<qint64>::max()}};
    for (const Row& r : rows) EXPECT_EQ(widgets::roundedWhole(us, QString::fromLatin1(r.text)), r.value) << r.text;
}

}  // namespace
