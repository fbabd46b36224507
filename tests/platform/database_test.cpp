#include "errors/trap.h"
#include "platform/database.h"
#include "platform/database_lock.h"
#include "platform/files.h"
#include "platform/open_request.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QString kHostile = QString::fromUtf8("O'Zoë \"翔太\" }\\par <b><fax>, 5%");

TEST(Database, ValuesAreBoundNotPasted) {
    test::Fixture f;
    auto& db = f.newDatabase();
    db.run("INSERT INTO Customer (LastName, Email) VALUES (?, ?)", {kHostile, QStringLiteral("a@b.c")});
    const qint64 id = db.lastInsertId();
    EXPECT_EQ(db.value("SELECT LastName FROM Customer WHERE ID = ?", {id})->toText(), kHostile);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM Customer WHERE LastName LIKE ?", {QStringLiteral("%'Zo%")})->toInteger(), 1);
    db.run("INSERT INTO InvoiceLine (BookingID, Amount) VALUES (?, ?)", {qint64{1}, qint64{12345}});
    EXPECT_EQ(db.value("SELECT typeof(Amount) FROM InvoiceLine")->toText(), QStringLiteral("integer"));
    EXPECT_EQ(db.value("SELECT ID FROM Customer WHERE ID = ?", {qint64{999}}), std::nullopt);
}

TEST(Database, AFailureNamesTheCallersLine) {
    test::Fixture f;
    auto& db = f.newDatabase();
    const errors::Trap trap{"modMain"};
    const int line = __LINE__ + 2;
    try {
        db.run("SELECT Name FROM NoSuchTable");
        FAIL();
    } catch (const errors::TrappedError& e) {
        EXPECT_EQ(e.report().line, 5 * line);
        EXPECT_TRUE(e.report().description.contains(QStringLiteral("no such table: NoSuchTable"))) << e.report().description.toStdString();
        EXPECT_EQ(e.report().module, QStringLiteral("modMain"));
    }
}

TEST(Database, AChangeThatFailsLeavesNothingHalfDone) {
    test::Fixture f;
    auto& db = f.newDatabase();
    try {
        platform::Transaction change(db);
        db.run("INSERT INTO Booking (CustomerID) VALUES (?)", {qint64{7}});
        db.run("INSERT INTO NoSuchTable VALUES (1)");
        change.commit();
    } catch (const errors::TrappedError&) {
    }
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM Booking")->toInteger(), 0);
    {
        platform::Transaction change(db);
        db.run("INSERT INTO Booking (CustomerID) VALUES (?)", {qint64{7}});
        change.commit();
    }
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM Booking")->toInteger(), 1);
}

TEST(Database, AStatementInUseIsNotReusedUnderneathItself) {
    test::Fixture f;
    auto& db = f.newDatabase();
    int outer = 0, inner = 0;
    db.each("SELECT ID FROM TaxRate ORDER BY ID", {}, [&](const platform::Row&) {
        ++outer;
        db.each("SELECT ID FROM TaxRate ORDER BY ID", {}, [&](const platform::Row&) { ++inner; });
    });
    EXPECT_EQ(outer, 3);
    EXPECT_EQ(inner, 9);
}

TEST(Database, ReadingAsideSeesWhatTheConnectionSeesAndRaisesHere) {
    test::Fixture f;
    auto& db = f.newDatabase();
    db.run("INSERT INTO Booking (CustomerID) VALUES (7)");
    const auto bookings = [](platform::Database& on) {
        return on.value("SELECT COUNT(*) FROM Booking")->toInteger();
    };
    platform::ReadAside<qint64> committed(db, bookings);
    EXPECT_EQ(committed.wait(), 1);
    {
        // Inside a change the other connection would not see the new row: the reading stays here.
        platform::Transaction change(db);
        db.run("INSERT INTO Booking (CustomerID) VALUES (8)");
        platform::ReadAside<qint64> uncommitted(db, bookings);
        EXPECT_EQ(uncommitted.wait(), 2);
    }
    const errors::Trap trap{"modMain"};
    platform::ReadAside<qint64> failing(db, [](platform::Database& on) {
        return on.value("SELECT COUNT(*) FROM NoSuchTable")->toInteger();
    });
    try {
        failing.wait();
        FAIL();
    } catch (const errors::TrappedError& e) {
        EXPECT_TRUE(e.report().description.contains(QStringLiteral("no such table: NoSuchTable")));
        EXPECT_EQ(e.report().module, QStringLiteral("modMain"));
    }
}

TEST(Database, StoredDatesAreZeroPaddedAndDaysHalfOpen) {
    EXPECT_EQ(platform::storedDateTime(QDateTime(QDate(2005, 3, 7), QTime(9, 5))), QStringLiteral("2005-03-07 09:05:00"));
    EXPECT_EQ(platform::dayStart(QDate(2005, 3, 7)), QStringLiteral("2005-03-07 00:00:00"));
    EXPECT_EQ(platform::nextDayStart(QDate(2005, 12, 31)), QStringLiteral("2006-01-01 00:00:00"));
    const struct {
        const char* stored;
        QDateTime read;
    } cases[] = {
        {"2005-03-07 09:05:59", QDateTime(QDate(2005, 3, 7), QTime(9, 5, 59))},
        {"2005-03-07", QDateTime(QDate(2005, 3, 7), QTime(0, 0))},
        {"2005-03-07 25:00:00", QDateTime(QDate(2005, 3, 7), QTime(0, 0))},  // no such hour: the day
        {"2005-02-30 09:00:00", QDateTime()},
        {"2005-03-07 9:05:00", QDateTime(QDate(2005, 3, 7), QTime(0, 0))},
        {"", QDateTime()},
    };
    for (const auto& c : cases) {
        const QDateTime read = platform::parseStoredDateTime(QString::fromLatin1(c.stored));
        EXPECT_EQ(read.isValid(), c.read.isValid()) << c.stored;
        if (c.read.isValid()) {
            EXPECT_EQ(read, c.read) << c.stored;
        }
    }
}

using Outcome = platform::DatabaseLock::Outcome;

TEST(DatabaseLock, OneFileHoweverItsPathIsWritten) {
    test::Fixture f;
    f.newDatabase();
    const QString file = f.databaseFile();
    const QString other = f.folder() + QStringLiteral("/other");
    QDir().mkpath(other);
    ASSERT_TRUE(QFile::link(file, other + QStringLiteral("/symbolic.sqlite")));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(other + QStringLiteral("/hard.sqlite")).constData()), 0);
    ASSERT_TRUE(QFile::link(f.paths.dataFolder, f.folder() + QStringLiteral("/folder-link")));
    const QString names[] = {
        file,
        f.paths.dataFolder + QStringLiteral("/./db.sqlite"),
        other + QStringLiteral("/../data/db.sqlite"),
        f.folder() + QStringLiteral("/folder-link/db.sqlite"),
        other + QStringLiteral("/symbolic.sqlite"),
        other + QStringLiteral("/hard.sqlite"),
    };
    {
        platform::DatabaseLock first(other + QStringLiteral("/symbolic.sqlite"));
        ASSERT_EQ(first.take(), Outcome::Taken);
        EXPECT_EQ(first.file(), QFileInfo(file).canonicalFilePath());
        for (const QString& name : names) {
            platform::DatabaseLock second(name);
            EXPECT_EQ(second.take(), Outcome::Held) << name.toStdString();
        }
        // Another process meets the same lock.
        test::OtherProgram program(other + QStringLiteral("/hard.sqlite"));
        EXPECT_FALSE(program.holdsLock());
    }
    // Released with its holder, and taken over from a program that died holding it.
    test::OtherProgram program(file);
    EXPECT_TRUE(program.holdsLock());
    platform::DatabaseLock again(other + QStringLiteral("/hard.sqlite"));
    EXPECT_EQ(again.take(), Outcome::Held);
    program.kill();
    EXPECT_EQ(again.take(), Outcome::Taken);
    EXPECT_FALSE(again.building());
}

TEST(DatabaseLock, AMissingFileIsMadeOnceUnderTheLock) {
    test::Fixture f;
    QDir().mkpath(f.paths.dataFolder);
    const QString file = f.databaseFile();
    platform::DatabaseLock first(file);
    // A file that a start cut off left behind is made again from nothing.
    test::writeFile(first.buildingFile(), "left by a start that was cut off");
    ASSERT_EQ(first.take(), Outcome::Taken);
    ASSERT_TRUE(first.building());
    EXPECT_EQ(QFileInfo(first.buildingFile()).size(), 0);
    // A second program starting at the same moment cannot make it too.
    platform::DatabaseLock second(file);
    EXPECT_EQ(second.take(), Outcome::Held);
    test::writeFile(first.buildingFile(), "made");
    ASSERT_TRUE(first.install());
    EXPECT_FALSE(QFileInfo::exists(first.buildingFile()));
    EXPECT_EQ(test::readAll(file), QByteArray("made"));
    // Moved into place, it is still locked.
    EXPECT_EQ(second.take(), Outcome::Held);
    EXPECT_FALSE(QFileInfo::exists(first.buildingFile()));
    test::OtherProgram program(file);
    EXPECT_FALSE(program.holdsLock());
}

TEST(DatabaseLock, ALockThatCannotBeMadeSaysWhy) {
    test::Fixture f;
    QDir().mkpath(f.paths.dataFolder);
    const QString file = f.databaseFile();
    {
        // A folder where the file that is to be made goes.
        platform::DatabaseLock lock(file);
        QDir().mkpath(lock.buildingFile());
        EXPECT_EQ(lock.take(), Outcome::Failed);
        EXPECT_TRUE(lock.reason().contains(QStringLiteral("db.sqlite.new: Is a directory"))) << lock.reason().toStdString();
        QDir().rmdir(lock.buildingFile());
    }
    {
        // A file that appeared in the database's place while it was made is not replaced.
        platform::DatabaseLock lock(file);
        ASSERT_EQ(lock.take(), Outcome::Taken);
        test::writeFile(file, "someone else's");
        EXPECT_FALSE(lock.install());
        EXPECT_TRUE(lock.reason().contains(QStringLiteral("db.sqlite: File exists"))) << lock.reason().toStdString();
        EXPECT_EQ(test::readAll(file), QByteArray("someone else's"));
        EXPECT_FALSE(QFileInfo::exists(lock.buildingFile()));
    }
    {
        // No folder at all.
        platform::DatabaseLock lock(f.folder() + QStringLiteral("/none/db.sqlite"));
        EXPECT_EQ(lock.take(), Outcome::Failed);
        EXPECT_TRUE(lock.reason().contains(QStringLiteral("No such file or directory"))) << lock.reason().toStdString();
    }
}

TEST(Files, TemporaryAndAtomic) {
    test::Fixture f;
    QString name;
    ASSERT_TRUE(platform::GetTempFile(f.folder(), QStringLiteral("Conf"), 0, name));
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("Con")));
    EXPECT_TRUE(name.endsWith(QStringLiteral(".TMP")));
    EXPECT_TRUE(QFile::exists(name));
    QString second;
    ASSERT_TRUE(platform::GetTempFile(f.folder(), QStringLiteral("Conf"), 0, second));
    EXPECT_NE(name, second);
    EXPECT_FALSE(platform::GetTempFile(f.folder() + QStringLiteral("/missing"), QStringLiteral("Rec"), 0, name));

    const QString path = f.folder() + QStringLiteral("/out.csv");
    ASSERT_TRUE(platform::writeFileAtomically(path, "one"));
    EXPECT_FALSE(platform::writeFileAtomically(f.folder() + QStringLiteral("/missing/out.csv"), "two"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("one"));
}

// Syncs aside succeed on a file; one that failed is reported by every wait after it.
TEST(Files, ASyncAsideThatFailedIsReportedAtTheEnd) {
    test::Fixture f;
    QFile file(f.folder() + QStringLiteral("/out.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    {
        platform::SyncAside sync(file.handle());
        file.write("one");
        ASSERT_TRUE(file.flush());
        sync.more();
        sync.more();  // while the first may still run
        EXPECT_TRUE(sync.wait());
    }
    platform::SyncAside bad(-1);  // no file: the sync fails
    bad.more();
    EXPECT_FALSE(bad.wait());
    EXPECT_FALSE(bad.wait());
}

TEST(OpenRequest, AddressesAreCheckedBeforeTheyAreOpened) {
    EXPECT_EQ(platform::mailAddress(QStringLiteral("ann@example.org")).toString(), QStringLiteral("mailto:ann@example.org"));
    for (const char* bad : {"", "ann", "ann@example.org?subject=x", "a@b.c&body=y", "a b@c.d", "a@b.c\nBcc: x@y.z"})
        EXPECT_TRUE(platform::mailAddress(QString::fromLatin1(bad)).isEmpty()) << bad;
    // A message to nobody for an empty address; the same checks for another.
    for (const char* empty : {"", "  "}) EXPECT_EQ(platform::mailMessage(QString::fromLatin1(empty)).toString(), QStringLiteral("mailto:"));
    EXPECT_EQ(platform::mailMessage(QStringLiteral("ann@example.org")).toString(), QStringLiteral("mailto:ann@example.org"));
    EXPECT_TRUE(platform::mailMessage(QStringLiteral("a@b.c&body=y")).isEmpty());
    EXPECT_TRUE(platform::webAddress(QStringLiteral("file:///etc/passwd")).isEmpty());
    EXPECT_EQ(platform::webAddress(QStringLiteral("https://pellor.example/")).scheme(), QStringLiteral("https"));
}

}  // namespace
