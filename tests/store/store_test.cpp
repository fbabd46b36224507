#include "errors/trap.h"
#include "store/arrivals.h"
#include "store/payment_methods.h"
#include "store/schema.h"
#include "store/tours.h"
#include "support/fixture.h"

#include <QFile>

#include <map>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

namespace {

using platform::SqlValue;

qint64 addTour(platform::Database& db, const QString& name) {
    db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID) VALUES (?, 1, 1)", {name});
    return db.lastInsertId();
}

qint64 addDeparture(platform::Database& db, qint64 tour, const QDateTime& from, const QDateTime& to) {
    db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MinPeople, MaxPeople) VALUES (?, ?, ?, 2, 10)",
           {tour, from, to});
    return db.lastInsertId();
}

void book(platform::Database& db, qint64 departure, int adults, int kids) {
    db.run("INSERT INTO Booking (NoAdults, NoKids) VALUES (?, ?)", {adults, kids});
    db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {db.lastInsertId(), departure});
}

QDateTime at(int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

TEST(Schema, ANewDatabaseHoldsTheReservedRows) {
    test::Fixture f;
    auto& db = f.newDatabase();
    EXPECT_EQ(store::databaseVersion(db)->toInteger(), 1);
    EXPECT_EQ(db.value("SELECT Name FROM TaxRate WHERE ID = 1")->toText(), QStringLiteral("None"));
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM Item WHERE ID IN (1, 2)")->toInteger(), 2);
    EXPECT_EQ(db.value("SELECT Name FROM BookingUDF WHERE ID = 1")->toText(), QStringLiteral("Not Selected"));
    EXPECT_EQ(db.value("SELECT Name FROM Commission WHERE ID = 1")->toText(), QStringLiteral("No Commission"));
    EXPECT_TRUE(store::paymentMethodNames(db).contains(QStringLiteral("Credit Card")));
    // A new booking's numbers and money start at 0, its texts and dates empty.
    db.run("INSERT INTO Booking (PaymentMethod) VALUES ('')");
    EXPECT_EQ(db.value("SELECT CustomerID + NoAdults + Tip + AmountPayed FROM Booking")->toInteger(), 0);
    EXPECT_TRUE(db.value("SELECT FromDate FROM Booking")->isNull());
    // A deleted booking's id is never given again.
    const qint64 first = db.lastInsertId();
    db.run("DELETE FROM Booking");
    db.run("INSERT INTO Booking (PaymentMethod) VALUES ('')");
    EXPECT_GT(db.lastInsertId(), first);
}

TEST(Schema, TheVersionAndAMissingSchema) {
    test::Fixture f;
    auto& db = f.newDatabase();
    db.run("DELETE FROM DatabaseVersion");
    EXPECT_EQ(store::databaseVersion(db), std::nullopt);
    db.run("INSERT INTO DatabaseVersion (ver) VALUES (NULL)");
    EXPECT_TRUE(store::databaseVersion(db)->isNull());
    db.run("DROP TABLE DatabaseVersion");
    EXPECT_THROW(store::databaseVersion(db), errors::TrappedError);
    EXPECT_THROW(store::createDatabase(f.folder() + QStringLiteral("/x.sqlite"), f.folder() + QStringLiteral("/none.sql")),
                 errors::TrappedError);
    EXPECT_FALSE(QFile::exists(f.folder() + QStringLiteral("/x.sqlite")));
}

// A database made from the shipped script keeps each table's statement as the script writes it,
// which lets the start check its tables without reading their columns.
TEST(Schema, TheScriptsTablesAreReadAsTheDatabaseKeepsThem) {
    test::Fixture f;
    auto& db = f.newDatabase();
    QFile file(f.paths.programFolder + QStringLiteral("/schema.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QByteArray, QByteArray> kept;
    db.each("SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name <> 'sqlite_sequence'", {},
            [&kept](const platform::Row& r) { kept.emplace(r.text(0).toUtf8(), r.text(1).toUtf8()); });
    EXPECT_EQ(store::tableStatements(file.readAll()), kept);

    const std::map<QByteArray, QByteArray> one{{"Tour", "CREATE TABLE Tour (ID INTEGER, Name TEXT)"}};
    const struct {
        const char* script;
        std::map<QByteArray, QByteArray> tables;
    } cases[] = {
        {"-- a; comment\nCREATE TABLE Tour (ID INTEGER, Name TEXT);\nINSERT INTO Tour (Name) VALUES (';');\n", one},
        {"CREATE TABLE Tour (ID INTEGER, Name TEXT);\nCREATE INDEX Tour_Name ON Tour (Name);\n", one},
        // What only a database built from the script shows.
        {"CREATE TABLE \"Tour\" (ID INTEGER, Name TEXT);", {}},
        {"CREATE TABLE IF NOT EXISTS Tour (ID INTEGER, Name TEXT);", {}},
        {"create table Tour (ID INTEGER, Name TEXT);", {}},
        {"CREATE TABLE Tour (ID INTEGER, Name TEXT);\nALTER TABLE Tour ADD COLUMN Notes TEXT;", {}},
        {"CREATE TABLE Tour (ID INTEGER, Name TEXT);\nCREATE TABLE Cut (ID INTEGER)", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(store::tableStatements(c.script), c.tables) << c.script;
}

// A table whose statement is not the script's is checked column by column.
TEST(Schema, ATableMadeAnotherWayIsCheckedByItsColumns) {
    const struct {
        const char* name;
        const char* change;
        store::FileState state;
        QStringList missing;
    } cases[] = {
        {"a column added back", "ALTER TABLE Tour DROP COLUMN Notes; ALTER TABLE Tour ADD COLUMN Notes TEXT",
         store::FileState::Usable, {}},
        {"a column missing", "ALTER TABLE Tour DROP COLUMN Notes", store::FileState::MissingColumns,
         {QStringLiteral("Tour.Notes")}},
        {"a table missing", "DROP TABLE Commodity", store::FileState::MissingTables, {QStringLiteral("Commodity")}},
    };
    for (const auto& c : cases) {
        test::Fixture f;
        f.newDatabase().handle().exec(c.change);
        f.ctx.setDatabase(nullptr);
        QStringList missing;
        EXPECT_EQ(store::checkDatabaseFile(f.databaseFile(), f.paths.programFolder + QStringLiteral("/schema.sql"), &missing),
                  c.state)
            << c.name;
        EXPECT_EQ(missing, c.missing) << c.name;
    }
}

TEST(Schema, AFileThatAnotherProgramKeepsLockedIsInUse) {
    test::Fixture f;
    f.newDatabase();
    EXPECT_EQ(store::checkDatabaseInUse(f.databaseFile(), 10), store::FileState::Usable);
    // A database tool in the middle of a change of its own.
    SQLite::Database tool(f.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
    tool.exec("BEGIN EXCLUSIVE");
    EXPECT_EQ(store::checkDatabaseInUse(f.databaseFile(), 10), store::FileState::InUse);
    const QString message = store::fileStateMessage(store::FileState::InUse, f.databaseFile());
    EXPECT_TRUE(message.contains(f.databaseFile()));
    EXPECT_TRUE(message.contains(QStringLiteral("is in use by another program"))) << message.toStdString();
    tool.exec("COMMIT");
    EXPECT_EQ(store::checkDatabaseInUse(f.databaseFile(), 10), store::FileState::Usable);
}

TEST(Arrivals, TheDeparturesThatRunOverADay) {
    test::Fixture f;
    auto& db = f.newDatabase();
    const qint64 tour = addTour(db, QStringLiteral("Harbour"));
    const qint64 sameDay = addDeparture(db, tour, at(20, 9), at(20, 17));
    const qint64 underWay = addDeparture(db, tour, at(18, 9), at(23, 9));
    const qint64 returnsAtMidnight = addDeparture(db, tour, at(19, 8), at(20, 0));
    const qint64 leavesLast = addDeparture(db, tour, at(20, 23, 59, 59), at(22, 9));
    addDeparture(db, tour, at(17, 9), at(19, 23, 59, 59));
    addDeparture(db, tour, at(21, 0), at(21, 9));
    book(db, sameDay, 2, 4);
    book(db, sameDay, 3, 0);

    const auto rows = store::departuresOn(db, QDate(2026, 12, 20));
    std::vector<qint64> ids;
    for (const auto& r : rows) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<qint64>{leavesLast, sameDay, returnsAtMidnight, underWay}));
    EXPECT_EQ(rows[1].booked, 5);
    EXPECT_EQ(rows[0].booked, 0);
    EXPECT_EQ(rows[1].name, QStringLiteral("Harbour"));
    EXPECT_TRUE(store::departuresOn(db, QDate(2026, 12, 25)).empty());
}

TEST(Tours, NamesInTheOrderOfTheirIds) {
    test::Fixture f;
    auto& db = f.newDatabase();
    addTour(db, QStringLiteral("Zebra"));
    addTour(db, QStringLiteral("Alpha"));
    const auto tours = store::tourNames(db);
    ASSERT_EQ(tours.size(), 2u);
    EXPECT_EQ(tours[0].name, QStringLiteral("Zebra"));
}

}  // namespace
