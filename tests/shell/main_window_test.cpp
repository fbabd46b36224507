#include "config/settings_dialog.h"
#include "errors/trap.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/tip_dialog.h"
#include "store/schema.h"
#include "store/tax_rates.h"
#include "support/fixture.h"
#include "widgets/grid_layout.h"
#include "widgets/wizard.h"
#include "widgets/layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QTest>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using core::Answer;

struct Shell : test::Fixture {
    shell::MainWindow main{ui};
};

TEST(MainWindow, AFirstStartMakesTheDatabaseAndShowsTodaysArrivals) {
    Shell f;
    f.main.load();
    EXPECT_TRUE(QFileInfo::exists(f.databaseFile()));
    EXPECT_EQ(QFileInfo(f.paths.dataFolder).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(QFileInfo(f.ctx.db().path()).absolutePath(), QFileInfo(f.paths.dataFolder).absoluteFilePath());
    EXPECT_FALSE(f.settings.contains(QStringLiteral("DBPath")));
    EXPECT_EQ(f.main.currentView(), f.main.arrivals);
    EXPECT_EQ(f.main.arrivals->dtCalendar->selectedDate(), test::kNow.date());
    auto& grid = *f.main.arrivals->gArrivals;
    ASSERT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.grid().text(0, 0), QStringLiteral("No tours exist for this date."));
    EXPECT_EQ(grid.selectedRowData(), -1);
    EXPECT_EQ(grid.grid().headerData(5, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Number of people booked on tour"));
    EXPECT_FALSE(grid.grid().headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // The settings' defaults reach the labels.
    EXPECT_EQ(f.main.bookingView->lblSalesTaxName[0]->text(), QStringLiteral("Sales Tax"));
    EXPECT_EQ(f.main.bookingView->lblSalesTaxName2[1]->text(), QStringLiteral("Sales Tax2"));
    EXPECT_EQ(f.main.bookingView->lblPostCode_0->text(), QStringLiteral("Post Code"));
    EXPECT_TRUE(f.main.bookingView->lblSalesTax2->isHidden());
    // A settings screen's change reaches them too.
    f.settings.set(core::setting::EnabledSalesTax2, true);
    f.settings.set(core::setting::SalesTaxName, QStringLiteral("GST"));
    EXPECT_FALSE(f.main.bookingView->lblSalesTax2->isHidden());
    EXPECT_EQ(f.main.bookingView->lblSalesTaxName[0]->text(), QStringLiteral("GST"));
    f.settings.set(core::setting::EnabledSalesTax2, false);
    EXPECT_EQ(f.main.bookingView->cboPaymentMethod->count(), 4);
    EXPECT_EQ(f.main.reportsView->lblLabels[52]->text(), QStringLiteral("Monday"));
    EXPECT_EQ(f.main.reportsView->lblLabels[58]->text(), QStringLiteral("Sunday"));
    EXPECT_TRUE(f.state.WizConfig_ShowWelcome && f.state.WizOConfig_ShowWelcome && f.state.WizMailList_ShowWelcome);
    EXPECT_FALSE(f.main.menus.mnuCommissions->menuAction()->isVisible());
    EXPECT_FALSE(f.main.menus.mnuReservationFind->isVisible());
    EXPECT_FALSE(f.main.bookingView->cmdBack[0]->isEnabled());

    // The commodity words.
    EXPECT_EQ(f.main.menus.mnuBookingsRoomNotes->text(), QStringLiteral("Tour Notes..."));
    EXPECT_EQ(f.main.bookingView->Label1_3->text(), QStringLiteral("Select the Tours for this booking."));
    EXPECT_EQ(f.main.bookingView->Label1_5->text(), QStringLiteral("Tours:"));
    EXPECT_EQ(f.main.arrivals->cboSimpleCalSort->itemText(2), QStringLiteral("Tour"));
    EXPECT_EQ(f.main.calendarView->MainCalendar->CommodityName, QStringLiteral("Tours"));
}

TEST(MainWindow, SettingsOfAnotherStart) {
    Shell f;
    const QString folder = f.folder() + QStringLiteral("/shared");
    QDir().mkpath(folder);
    f.settings.setText(QStringLiteral("DBPath"), folder);
    f.settings.setText(QStringLiteral("EnabledSalesTax2"), QStringLiteral("True"));
    // The file's copies of the taxes are taken from the database's tax rates again.
    f.settings.setText(QStringLiteral("SalesTaxName"), QStringLiteral("an older name"));
    f.settings.setText(QStringLiteral("SalesTaxPercentage2"), QStringLiteral("99"));
    f.settings.setText(QStringLiteral("PostCode"), QStringLiteral("Zip Code"));
    f.settings.setText(QStringLiteral("CommoditySingular"), QStringLiteral("B&B"));
    store::createDatabase(folder + QStringLiteral("/db.sqlite"), f.paths.programFolder + QStringLiteral("/schema.sql"));
    platform::Database::open(folder + QStringLiteral("/db.sqlite"))
        ->run("UPDATE TaxRate SET Name = CASE ID WHEN 2 THEN 'GST' ELSE Name END, Percentage = CASE ID WHEN 3 "
              "THEN 7.5 ELSE Percentage END");
    f.settings.setText(QStringLiteral("IncludeEndDate"), QStringLiteral("not a Boolean"));
    f.main.load();
    EXPECT_EQ(f.settings.text(QStringLiteral("DBPath"), {}), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/db.sqlite")));
    EXPECT_EQ(f.settings.text(QStringLiteral("SalesTaxName"), {}), QStringLiteral("GST"));
    EXPECT_EQ(f.settings.text(QStringLiteral("SalesTaxPercentage2"), {}), QStringLiteral("7.5"));
    EXPECT_TRUE(f.main.bookingView->lblSalesTax2->isVisibleTo(f.main.bookingView->paymentStep));
    EXPECT_FALSE(f.main.bookingView->lblSalesTax2->isHidden());
    EXPECT_FALSE(f.main.bookingView->Label3->isHidden());
    EXPECT_EQ(f.main.bookingView->lblSalesTaxName[1]->text(), QStringLiteral("GST"));
    EXPECT_EQ(f.main.bookingView->lblPostCode_0->text(), QStringLiteral("Zip Code"));
    EXPECT_EQ(f.main.menus.mnuBookingsRoomNotes->text(), QStringLiteral("B&&B Notes..."));
    EXPECT_FALSE(f.main.calendarView->MainCalendar->bIncludeEndDate);
}

TEST(MainWindow, ADatabaseOfAnotherVersionEndsTheRun) {
    Shell f;
    f.newDatabase().run("UPDATE DatabaseVersion SET ver = 2");
    f.prompts.expect(QStringLiteral("Unable to open database file - expecting version 1, but found version 2"));
    EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); }));
    EXPECT_EQ(f.prompts.icons.back(), core::Icon::Critical);
    EXPECT_TRUE(f.errorTexts.empty());
}

TEST(MainWindow, AnEmptyVersionTablePasses) {
    Shell f;
    f.newDatabase().run("DELETE FROM DatabaseVersion");
    EXPECT_FALSE(test::endsTheRun(f, [&] { f.main.load(); }));
}

TEST(MainWindow, AFileThatCannotBeWorkedOnIsNamedAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const QString& file, Shell& f)> make;
        const char* says;
    };
    const auto bytes = [](const QString& file, const QByteArray& content) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    };
    const Case cases[] = {
        {"empty", [&](const QString& file, Shell&) { bytes(file, {}); }, "is empty"},
        {"a link to no file",
         [&](const QString& file, Shell& f) { QFile::link(f.folder() + QStringLiteral("/gone.sqlite"), file); },
         "is a link to"},
        {"a link to itself", [&](const QString& file, Shell&) { QFile::link(file, file); }, "leads round in a circle"},
        {"a folder", [&](const QString& file, Shell&) { QDir().mkpath(file); }, "is not a file but a folder"},
        // Opening a named pipe for reading would wait for a writer that never comes.
        {"a named pipe", [&](const QString& file, Shell&) { ::mkfifo(QFile::encodeName(file).constData(), 0600); },
         "is not a file but a named pipe"},
        {"a table without one of its columns",
         [&](const QString&, Shell& f) {
             f.newDatabase().run("ALTER TABLE Tour DROP COLUMN Notes");
             f.ctx.setDatabase(nullptr);
         },
         "it lacks the columns Tour.Notes"},
        {"random bytes", [&](const QString& file, Shell&) { bytes(file, QByteArray(4096, '\x5a')); },
         "is not a database of this program"},
        {"cut short",
         [&](const QString& file, Shell& f) {
             f.newDatabase().run("INSERT INTO Tour (Name) VALUES ('Harbour')");
             f.ctx.setDatabase(nullptr);
             QFile::resize(file, QFileInfo(file).size() / 2);
         },
         "is damaged"},
        {"without its tables",
         [&](const QString&, Shell& f) {
             f.newDatabase().run("DROP TABLE DatabaseVersion");
             f.ctx.setDatabase(nullptr);
         },
         "it lacks the tables DatabaseVersion"},
    };
    for (const Case& c : cases) {
        Shell f;
        QDir().mkpath(f.paths.dataFolder);
        c.make(f.databaseFile(), f);
        const QByteArray before = test::fingerprint(f.databaseFile());
        f.prompts.expect(QLatin1String(c.says));
        EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); })) << c.name;
        ASSERT_EQ(f.prompts.asked.size(), 1u) << c.name;
        EXPECT_TRUE(f.prompts.asked[0].contains(QDir::toNativeSeparators(f.databaseFile()))) << c.name;
        EXPECT_TRUE(f.prompts.asked[0].contains(QStringLiteral("was not changed")) ||
                    f.prompts.asked[0].contains(QStringLiteral("Nothing was changed")))
            << c.name << ": " << f.prompts.asked[0].toStdString();
        EXPECT_TRUE(f.errorTexts.empty()) << c.name;
        EXPECT_EQ(test::fingerprint(f.databaseFile()), before) << c.name;
        EXPECT_FALSE(QFileInfo::exists(f.databaseFile() + QStringLiteral("-journal"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(f.databaseFile() + QStringLiteral(".new"))) << c.name;
    }
}

TEST(MainWindow, OneProgramAtATimeOnADatabaseHoweverItsPathIsWritten) {
    Shell f;
    f.main.load();
    const QString folder = f.paths.dataFolder;
    const QString file = f.databaseFile();
    const QString links = f.folder() + QStringLiteral("/links");
    QDir().mkpath(links + QStringLiteral("/symbolic"));
    QDir().mkpath(links + QStringLiteral("/hard"));
    ASSERT_TRUE(QFile::link(file, links + QStringLiteral("/symbolic/db.sqlite")));
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(links + QStringLiteral("/hard/db.sqlite")).constData()), 0);
    ASSERT_TRUE(QFile::link(folder, links + QStringLiteral("/folder")));
    const QByteArray before = test::readAll(file);
    // The second program's database folder.
    const struct {
        const char* name;
        QString folder;
    } cases[] = {
        {"the same folder", folder},
        {"./ in the folder", folder + QStringLiteral("/./")},
        {"a link to the folder", links + QStringLiteral("/folder")},
        {"a symbolic link to the file", links + QStringLiteral("/symbolic")},
        {"a hard link to the file", links + QStringLiteral("/hard")},
    };
    for (const auto& c : cases) {
        test::Fixture other;
        other.settings.set(core::setting::DBPath, c.folder);
        shell::MainWindow second{other.ui};
        other.prompts.expect(QStringLiteral("is open in another window of this program. Use that window"));
        EXPECT_TRUE(test::endsTheRun(other, [&] { second.load(); })) << c.name;
        EXPECT_EQ(other.prompts.icons.back(), core::Icon::Exclamation);
        EXPECT_FALSE(QFileInfo::exists(links + QStringLiteral("/symbolic/db.sqlite-journal"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(links + QStringLiteral("/hard/db.sqlite-journal"))) << c.name;
    }
    EXPECT_EQ(test::readAll(file), before);
    // The file that is worked on is the one the links lead to.
    EXPECT_EQ(f.ctx.db().path(), QFileInfo(file).canonicalFilePath());
}

TEST(MainWindow, AnotherProcessOnTheDatabaseAndOneThatDied) {
    Shell f;
    f.newDatabase();
    f.ctx.setDatabase(nullptr);
    test::OtherProgram program(f.databaseFile());
    ASSERT_TRUE(program.holdsLock());
    {
        Shell second;
        second.settings.set(core::setting::DBPath, f.paths.dataFolder);
        second.prompts.expect(QStringLiteral("is open in another window of this program"));
        EXPECT_TRUE(test::endsTheRun(second, [&] { second.main.load(); }));
    }
    // The system lets go of a dead program's lock: there is nothing to clear away.
    program.kill();
    EXPECT_FALSE(test::endsTheRun(f, [&] { f.main.load(); }));
}

TEST(MainWindow, ALockThatCannotBeMadeSaysWhy) {
    Shell f;
    // The new database is made beside its place first; a folder there cannot be made into it.
    QDir().mkpath(f.databaseFile() + QStringLiteral(".new"));
    f.prompts.expect(QStringLiteral("cannot be locked against a second program: ") +
                     QDir::toNativeSeparators(f.databaseFile()) + QStringLiteral(".new: Is a directory."));
    EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); }));
    EXPECT_FALSE(QFileInfo::exists(f.databaseFile()));
    EXPECT_TRUE(QFileInfo(f.databaseFile() + QStringLiteral(".new")).isDir());
}

TEST(MainWindow, ADatabaseFolderThatIsNoneIsNamedAndNothingIsMade) {
    struct Case {
        const char* name;
        QString folder;  // the setting DBPath
        const char* says;
    };
    Shell probe;
    const QString file = probe.folder() + QStringLiteral("/a-file");
    const Case cases[] = {
        {"a missing folder", probe.folder() + QStringLiteral("/none/"), "does not exist"},
        {"a file", file + QLatin1Char('/'), "is not a folder but a file"},
        {"a file, with no closing separator", file, "is not a folder but a file"},
        {"a relative path", QStringLiteral("data/"), "is not a full path"},
    };
    for (const Case& c : cases) {
        Shell f;
        test::writeFile(file, "not a folder");
        f.settings.set(core::setting::DBPath, c.folder);
        const QString settingsFile = f.store.fileName(QString::fromLatin1(core::Settings::kApplication));
        const QByteArray settingsBefore = test::readAll(settingsFile);
        f.prompts.expect(QLatin1String(c.says));
        EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); })) << c.name;
        // The setting is left as the user wrote it.
        EXPECT_EQ(test::readAll(settingsFile), settingsBefore) << c.name;
        const QString shown = QDir::toNativeSeparators(QDir::cleanPath(c.folder));
        EXPECT_TRUE(f.prompts.asked.back().contains(QStringLiteral("\n\n") + shown + QStringLiteral("\n\n")))
            << c.name << ": " << f.prompts.asked.back().toStdString();
        EXPECT_TRUE(f.prompts.asked.back().contains(QStringLiteral("Nothing was changed."))) << c.name;
        EXPECT_TRUE(f.prompts.asked.back().contains(QStringLiteral("DBPath"))) << c.name;
        EXPECT_TRUE(f.errorTexts.empty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(probe.folder() + QStringLiteral("/none"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("data/db.sqlite"))) << c.name;
        EXPECT_EQ(test::readAll(file), QByteArray("not a folder")) << c.name;
    }
}

// Three thousand invoice lines in one change: more than a page of the table holds.
void addManyLines(platform::Database& db) {
    platform::Transaction change(db);
    for (int i = 0; i < 3000; ++i)
        db.run("INSERT INTO InvoiceLine (BookingID, Name, Amount) VALUES (?, ?, ?)",
               {i, QStringLiteral("Harbour cruise for two, with lunch on the island"), i * 100});
    change.commit();
}

TEST(MainWindow, ADamagedPageIsFoundOnceTheWindowIsDrawnOrBeforeTheFirstChange) {
    // What follows the load: a change straight away, or the window shown and left alone.
    const struct {
        const char* name;
        std::function<void(Shell&)> then;
    } cases[] = {
        {"a change", [](Shell& f) { f.ctx.db().run("INSERT INTO Tour (Name) VALUES ('Harbour')"); }},
        {"the window drawn",
         [](Shell& f) {
             f.main.show();
             EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.prompts.asked.empty(); }, 20000));
         }},
    };
    for (const auto& c : cases) {
        Shell f;
        auto& db = f.newDatabase();
        // Enough lines that the table's root is an interior page of its tree.
        addManyLines(db);
        const qint64 root = db.value("SELECT rootpage FROM sqlite_schema WHERE name = 'InvoiceLine'")->toInteger();
        const qint64 pageSize = db.value("PRAGMA page_size")->toInteger();
        f.ctx.setDatabase(nullptr);
        {
            QFile file(f.databaseFile());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek((root - 1) * pageSize));
            ASSERT_EQ(file.read(1), QByteArray("\x05"));  // an interior page of a table
            ASSERT_TRUE(file.seek((root - 1) * pageSize + 12));
            file.write(QByteArray(static_cast<int>(pageSize) - 12, '\xa5'));
        }
        const QByteArray before = test::readAll(f.databaseFile());
        f.prompts.expect(QStringLiteral("is damaged: parts of it cannot be read. It was not changed."));
        EXPECT_TRUE(test::endsTheRun(f, [&] {
            f.main.load();
            c.then(f);
        })) << c.name;
        ASSERT_EQ(f.prompts.asked.size(), 1u) << c.name;
        EXPECT_TRUE(f.prompts.asked.back().contains(QDir::toNativeSeparators(f.databaseFile()))) << c.name;
        EXPECT_TRUE(f.errorTexts.empty()) << c.name;
        EXPECT_EQ(test::readAll(f.databaseFile()), before) << c.name;
    }
}

// The program or the machine stopped in the middle of a change: its journal is beside the file,
// and some of the file's pages are already written. The start undoes that change and goes on.
TEST(MainWindow, AChangeCutOffHalfWayIsUndoneAtTheStart) {
    Shell f;
    addManyLines(f.newDatabase());
    f.ctx.setDatabase(nullptr);
    // The change is made by another connection, with too few pages kept to hold it, so that some
    // reach the file; the file and its journal are copied as they stand, as a power cut leaves them.
    Shell after;
    QDir().mkpath(after.paths.dataFolder);
    {
        SQLite::Database other(f.databaseFile().toStdString(), SQLite::OPEN_READWRITE);
        other.exec("PRAGMA cache_size = 10");
        other.exec("BEGIN");
        other.exec("UPDATE InvoiceLine SET Name = 'cut off', Amount = -1");
        ASSERT_TRUE(QFileInfo::exists(f.databaseFile() + QStringLiteral("-journal")));
        ASSERT_NE(test::readAll(f.databaseFile()), QByteArray());
        ASSERT_TRUE(QFile::copy(f.databaseFile(), after.databaseFile()));
        ASSERT_TRUE(QFile::copy(f.databaseFile() + QStringLiteral("-journal"), after.databaseFile() + QStringLiteral("-journal")));
        other.exec("ROLLBACK");
    }
    EXPECT_FALSE(test::endsTheRun(after, [&] { after.main.load(); }));
    EXPECT_TRUE(after.prompts.asked.empty());
    EXPECT_FALSE(QFileInfo::exists(after.databaseFile() + QStringLiteral("-journal")));
    auto& db = after.ctx.db();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM InvoiceLine WHERE Name = 'cut off' OR Amount = -1")->toInteger(), 0);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM InvoiceLine")->toInteger(), 3000);
    EXPECT_EQ(db.value("PRAGMA quick_check")->toText(), QStringLiteral("ok"));
}

// Write access is the one check that root passes whatever the modes say: as root the test runs
// itself again as an unprivileged user.
TEST(MainWindow, AReadOnlyDatabaseIsNamedBeforeTheWindowShows) {
    if (geteuid() == 0) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("HOME"));
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                     QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=MainWindow.AReadOnlyDatabaseIsNamedBeforeTheWindowShows")});
        if (!child.waitForStarted(10000)) GTEST_SKIP() << "setpriv is not available: the read-only cases need a user other than root";
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput() + child.readAllStandardError());
        if (child.exitCode() == 126 || child.exitCode() == 127 || !output.contains(QStringLiteral("[ RUN")))
            GTEST_SKIP() << "the unprivileged user cannot run the test program here: " << output.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        return;
    }
    struct Case {
        const char* name;
        bool database;
        QFile::Permissions file;
        QFile::Permissions folder;
        const char* says;
    };
    const auto rw = QFile::ReadOwner | QFile::WriteOwner;
    const auto rwx = rw | QFile::ExeOwner;
    const char* const readOnly = "cannot be written: the file or its folder is read-only for you";
    for (const Case& c : {Case{"file read-only", true, QFile::ReadOwner, rwx, readOnly},
                          Case{"folder read-only", true, rw, QFile::ReadOwner | QFile::ExeOwner, readOnly},
                          Case{"no database, folder read-only", false, {}, QFile::ReadOwner | QFile::ExeOwner, readOnly},
                          Case{"file unreadable", true, QFile::WriteOwner, rwx, "cannot be read: you have no permission"},
                          Case{"folder closed", true, rw, rw, "cannot be entered: you have no permission to open it"}}) {
        Shell f;
        if (c.database) {
            f.newDatabase();
            f.ctx.setDatabase(nullptr);
        } else {
            QDir().mkpath(f.paths.dataFolder);
        }
        const QByteArray before = test::readAll(f.databaseFile());
        if (c.database) QFile::setPermissions(f.databaseFile(), c.file);
        QFile::setPermissions(f.paths.dataFolder, c.folder);
        f.prompts.expect(QLatin1String(c.says));
        EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); })) << c.name;
        // A folder that cannot be entered is named with the setting that names it.
        const bool closed = !(c.folder & QFile::ExeOwner);
        const QString named = closed ? QDir::cleanPath(f.paths.dataFolder) : f.databaseFile();
        EXPECT_TRUE(f.prompts.asked.back().contains(QDir::toNativeSeparators(named))) << c.name;
        EXPECT_EQ(f.prompts.asked.back().contains(QStringLiteral("DBPath")), closed) << c.name;
        EXPECT_FALSE(f.main.isVisible()) << c.name;
        QFile::setPermissions(f.paths.dataFolder, rwx);
        if (c.database) QFile::setPermissions(f.databaseFile(), rw);
        EXPECT_EQ(test::readAll(f.databaseFile()), before) << c.name;
        EXPECT_FALSE(QFileInfo::exists(f.databaseFile() + QStringLiteral(".new"))) << c.name;
    }
}

TEST(MainWindow, OnlyTheWholeNumberOneIsThisVersion) {
    for (const char* update : {"UPDATE DatabaseVersion SET ver = 1.5", "UPDATE DatabaseVersion SET ver = '1a'",
                               "UPDATE DatabaseVersion SET ver = 'one'"}) {
        Shell f;
        f.newDatabase().run(update);
        f.ctx.setDatabase(nullptr);
        f.prompts.expect(QStringLiteral("Unable to open database file - expecting version 1, but found version"));
        EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); })) << update;
    }
}

TEST(MainWindow, CommandsOfTheMenus) {
    Shell f;
    f.main.load();
    auto& db = f.ctx.db();
    db.run("INSERT INTO Tour (Name) VALUES ('Harbour')");
    db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (?, ?, ?, 8)",
           {db.lastInsertId(), QDateTime(test::kNow.date(), QTime(9, 0)), QDateTime(test::kNow.date(), QTime(17, 0))});
    const qint64 departure = db.lastInsertId();

    f.main.arrivals->dtCalendar->setSelectedDate(test::kNow.date().addDays(3));
    f.main.menus.mnuCalendarSimple->trigger();
    EXPECT_EQ(f.main.arrivals->gArrivals->grid().text(0, 0), QStringLiteral("No tours exist for this date."));
    EXPECT_EQ(f.main.arrivals->dtCalendar->selectedDate(), test::kNow.date().addDays(3));

    f.main.menus.mnuReservationToday->trigger();
    EXPECT_EQ(f.main.arrivals->dtCalendar->selectedDate(), test::kNow.date());
    EXPECT_EQ(f.main.arrivals->gArrivals->grid().text(0, 0), QStringLiteral("Harbour (Departing) (Returning)"));
    EXPECT_EQ(f.main.arrivals->gArrivals->selectedRowData(), departure);

    f.main.menus.mnuHelpOnlineSupport->trigger();
    f.main.menus.mnuHelpSendFeedback->trigger();
    ASSERT_EQ(f.open.opened.size(), 2u);
    EXPECT_EQ(f.open.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(f.open.opened[1].scheme(), QStringLiteral("mailto"));

    f.modal.expect(QStringLiteral("frmAbout"), [&](QDialog& about) {
        f.prompts.expect(QStringLiteral("System Information Is Unavailable At This Time"));
        about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("v1.11"));
        return QDialog::Accepted;
    });
    f.main.menus.mnuAbout->trigger();

    f.main.menus.mnuHelpContents->trigger();
    EXPECT_EQ(f.main.helpViewer().currentPage(), QStringLiteral("contents.html"));
    EXPECT_FALSE(f.main.helpViewer().search(QStringLiteral("booking")).isEmpty());
    // The test screen is smaller than the viewer's own size: it opens within the screen, in its middle.
    const QWidget& help = f.main.helpViewer();
    const QRect area = help.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(help.geometry())) << help.width() << "x" << help.height();
    EXPECT_LE(std::abs(help.geometry().center().x() - area.center().x()), 4);
}

// The quick view and the web-booking wizard have items that stay hidden; code reaches them.
TEST(MainWindow, TheHiddenQuickViewAndWebBookingItemsOpenTheirScreens) {
    Shell f;
    f.main.load();
    EXPECT_FALSE(f.main.menus.mnuFileExportThisMonthView->isVisible());
    EXPECT_FALSE(f.main.menus.mnuWeb->menuAction()->isVisible());
    const auto cancel = [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        return d.result();
    };
    f.modal.expect(QStringLiteral("frmReservationQuickView"), cancel);
    f.main.menus.mnuFileExportThisMonthView->trigger();
    f.state.WizOConfig_ShowWelcome = true;
    f.modal.expect(QStringLiteral("frmWizOConfig_Welcome"), cancel);
    f.main.menus.mnuWebConfig->trigger();
    f.main.menus.mnuWebCreatePage->trigger();  // does nothing
    EXPECT_TRUE(f.modal.done());
}

TEST(MainWindow, DialogsOfFixedSizeHaveNoMinimiseOrMaximiseButton) {
    Shell f;
    f.main.load();
    const struct {
        QAction* item;
        const char* dialog;
    } cases[] = {{f.main.menus.mnuAbout, "frmAbout"},
                 {f.main.menus.mnuHelpTipOfTheDay, "frmTip"},
                 {f.main.menus.mnuConfigureTerminology, "frmTerminology"},
                 {f.main.menus.mnuConfigTax, "frmTaxRate"},
                 {f.main.menus.mnuConfigCustomField, "frmBookingUDF"},
                 {f.main.menus.mnuConfigureTours, "frmConfigTours"},
                 {f.main.menus.mnuBookingsRoomNotes, "frmRoomNotes"},
                 {f.main.menus.mnuBookingsFinanceSummary, "frmFinanceSummary"},
                 {f.main.menus.mnuConfigureWizard, "frmWizConfig_Welcome"},
                 {f.main.menus.mnuCustMailingList, "frmWizMailList_Welcome"}};
    for (const auto& c : cases) {
        f.modal.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            const auto flags = d.windowFlags();
            EXPECT_EQ(flags & widgets::kFixedFrameFlags, widgets::kFixedFrameFlags) << c.dialog;
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << c.dialog;
            EXPECT_EQ(d.minimumSize(), d.maximumSize()) << c.dialog;
            // Opened centred on the main window.
            EXPECT_EQ(d.parentWidget(), &f.main) << c.dialog;
            // A wizard ends by its Cancel; closing its page would only show it again.
            if (auto* page = dynamic_cast<widgets::WizardPage*>(&d)) page->cmdCancel->click();
            return QDialog::Accepted;
        });
        c.item->trigger();
        EXPECT_TRUE(f.modal.done()) << c.dialog;
    }
}

TEST(MainWindow, TheEditMenuActsOnTheFocusedBox) {
    Shell f;
    f.main.load();
    f.main.show();
    QApplication::setActiveWindow(&f.main);
    auto* notes = f.main.bookingView->txtBookingNotes;
    f.main.bringToFront(widgets::View::Booking);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("abc"));
    f.main.menus.mnuEditSelectAll->trigger();
    f.main.menus.mnuEditClear->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(notes->toPlainText(), QString());
    f.main.menus.mnuEditUndo->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("abc"));
}

TEST(MainWindow, ClosingStoresTheColumnWidths) {
    Shell f;
    f.main.load();
    f.main.customersView->gcust->setColWidthTwips(2, 3000);
    f.main.close();
    EXPECT_EQ(f.settings.whole(QStringLiteral("gcustColWidth2"), -1), 3000);
    EXPECT_GT(f.settings.whole(QStringLiteral("gArrivalsColWidth6"), -1), 0);

    Shell next;
    next.settings.setWhole(QStringLiteral("gcustColWidth2"), 3000);
    next.settings.setWhole(QStringLiteral("gcustColWidth0"), -5);
    next.main.load();
    const int before = next.main.customersView->gcust->colWidthTwips(0);
    widgets::LoadGridLayout(*next.main.customersView->gcust, next.settings);
    EXPECT_EQ(next.main.customersView->gcust->colWidthTwips(2), 3000);
    EXPECT_EQ(next.main.customersView->gcust->colWidthTwips(0), before);
}

// The start-up sequence: splash, main window, tip of the day, first-run questions.
void expectSplash(test::Fixture& f) {
    f.modal.expect(QStringLiteral("frmSplash"), [](QDialog& d) {
        static_cast<shell::Splash&>(d).Timer2_Timer();
        return QDialog::Accepted;
    });
}

TEST(Startup, AFirstStart) {
    Shell f;
    expectSplash(f);
    f.modal.expect(QStringLiteral("frmTip"), [&](QDialog& d) {
        // FirstRun has not been stored yet while the tip is up.
        EXPECT_FALSE(f.settings.contains(QStringLiteral("FirstRun")));
        EXPECT_TRUE(static_cast<shell::TipDialog&>(d).chkLoadTipsAtStartup->isChecked());
        return QDialog::Accepted;
    });
    f.prompts.expect(QStringLiteral("first time you have launched Quorvel Pellor Reservation"), Answer::No);
    f.prompts.expect(QStringLiteral("Would you like to run the 'Configuration Wizard' now?"), Answer::Cancel);
    shell::Main(f.ui, f.main);
    EXPECT_TRUE(f.main.isLoaded());
    EXPECT_TRUE(f.main.isVisible());
    EXPECT_EQ(f.settings.text(QStringLiteral("FirstRun"), {}), QStringLiteral("False"));
    EXPECT_EQ(f.settings.option(QStringLiteral("Show Tips at Startup"), {}), QStringLiteral("1"));
    EXPECT_FALSE(f.settings.contains(QStringLiteral("SalesTaxName")));
}

// Both first-run questions, and the set-up wizard that either of them starts.
TEST(Startup, TheFirstRunOffersTheTutorialAndTheSetUpWizard) {
    for (const bool tutorial : {true, false}) {
        Shell f;
        f.settings.setOption(QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
        expectSplash(f);
        f.prompts.expect(QStringLiteral("getting started tutorial"), tutorial ? Answer::Yes : Answer::Cancel);
        // After the tutorial the wizard starts at once; otherwise the second question offers it.
        if (!tutorial) f.prompts.expect(QStringLiteral("Would you like to run the 'Configuration Wizard' now?"), Answer::Yes);
        const auto next = [&f](const char* page, const std::function<void(widgets::WizardPage&)>& work = {}) {
            f.modal.expect(QString::fromLatin1(page), [work](QDialog& d) {
                auto& p = dynamic_cast<widgets::WizardPage&>(d);
                if (work) work(p);
                p.cmdNext->click();
                return d.result();
            });
        };
        next("frmWizConfig_Welcome");
        next("frmWizConfig_Regional", [](widgets::WizardPage& p) {
            p.findChild<widgets::ComboBox*>(QStringLiteral("cmdPostcode"))->select(1);
            p.findChild<QLineEdit*>(QStringLiteral("txtSalesTaxName"))->setText(QStringLiteral("GST"));
            p.findChild<QCheckBox*>(QStringLiteral("chkEnableTax2"))->setChecked(true);
        });
        next("frmWizConfig_Charges");
        f.prompts.expect(QStringLiteral("Would you like to add a tour now?"), Answer::Yes);
        f.modal.expect(QStringLiteral("frmWizAdd_Welcome"), [](QDialog& d) {
            dynamic_cast<widgets::WizardPage&>(d).cmdCancel->click();
            return d.result();
        });
        f.prompts.expect(QStringLiteral("Would you like to add a tour now?"), Answer::No);
        next("frmWizConfig_Complete");
        shell::Main(f.ui, f.main);
        EXPECT_TRUE(f.modal.done());
        EXPECT_TRUE(f.prompts.done());
        EXPECT_EQ(f.main.helpViewer().isVisible(), tutorial);
        // The main window follows what the wizard saved.
        EXPECT_EQ(f.main.bookingView->lblPostCode_0->text(), QStringLiteral("Zip Code"));
        EXPECT_EQ(f.main.bookingView->lblSalesTaxName[1]->text(), QStringLiteral("GST"));
        EXPECT_FALSE(f.main.bookingView->lblSalesTax2->isHidden());
        EXPECT_EQ(store::taxRate(f.ctx.db(), 2)->name, QStringLiteral("GST"));
        EXPECT_EQ(f.main.currentView(), f.main.arrivals);
    }
}

TEST(MainWindow, TheSettingsDialogsOkReachesTheMainWindowAtOnce) {
    Shell f;
    f.main.load();
    f.modal.expect(QStringLiteral("frmTerminology"), [](QDialog& d) {
        auto& s = dynamic_cast<config::SettingsDialog&>(d);
        s.cmdPostcode->select(1);
        s.txtSalesTaxName->setText(QStringLiteral("VAT"));
        s.chkEnableTax2->setChecked(true);
        s.txtSalesTaxName2->setText(QStringLiteral("PST"));
        s.cmdOk->click();
        return d.result();
    });
    f.main.menus.mnuConfigureTerminology->trigger();
    EXPECT_TRUE(f.modal.done());
    EXPECT_EQ(f.main.bookingView->lblPostCode_0->text(), QStringLiteral("Zip Code"));
    EXPECT_EQ(f.main.bookingView->lblSalesTaxName[1]->text(), QStringLiteral("VAT"));
    EXPECT_EQ(f.main.bookingView->lblSalesTaxName2[1]->text(), QStringLiteral("PST"));
    EXPECT_FALSE(f.main.bookingView->lblSalesTax2->isHidden());
    EXPECT_FALSE(f.main.menus.mnuCommissions->menuAction()->isVisible());
}

TEST(Startup, ALaterStartWithoutTips) {
    Shell f;
    f.settings.setText(QStringLiteral("FirstRun"), QStringLiteral("False"));
    f.settings.setOption(QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    expectSplash(f);
    shell::Main(f.ui, f.main);
    EXPECT_TRUE(f.main.isVisible());
}

// A later start writes no setting that is already as the start would set it, so that the files
// stay byte for byte, a value in them that is not UTF-8 too.
TEST(Startup, ALaterStartLeavesTheSettingsFilesAsTheyAre) {
    for (const char* firstRun : {"False", "false", "0"}) {
        Shell f;
        QDir().mkpath(f.paths.configFolder);
        const QString config = f.store.fileName(QStringLiteral("Quorvel Pellor"));
        const QString options = f.store.fileName(QStringLiteral("pellor"));
        const QByteArray configBytes = QByteArray("[Config]\nFirstRun=") + firstRun +
                                       "\nSalesTaxName=Taxe sp\xe9" "ciale\nCommoditySingular=Tour\n";
        const QByteArray optionsBytes = "[Options]\nShow%20Tips%20at%20Startup=0\n";
        test::writeFile(config, configBytes);
        test::writeFile(options, optionsBytes);
        // The tax's copy in the file is what the database holds: the start has nothing to take from it.
        f.newDatabase().run("UPDATE TaxRate SET Name = ? WHERE ID = 2", {f.settings.get(core::setting::SalesTaxName)});
        f.ctx.setDatabase(nullptr);
        const QDateTime past = test::agePast(config);
        test::agePast(options);
        expectSplash(f);
        shell::Main(f.ui, f.main);
        EXPECT_TRUE(f.main.isVisible()) << firstRun;
        EXPECT_EQ(test::readAll(config), configBytes) << firstRun;
        EXPECT_EQ(test::readAll(options), optionsBytes) << firstRun;
        EXPECT_EQ(QFileInfo(config).lastModified(), past) << firstRun;
        EXPECT_EQ(QFileInfo(options).lastModified(), past) << firstRun;
    }
}

TEST(Startup, UnreadableSettingsAreReadAsTheirDefaults) {
    Shell f;
    f.settings.setText(QStringLiteral("FirstRun"), QStringLiteral("abc"));
    f.settings.setOption(QStringLiteral("Show Tips at Startup"), QStringLiteral("often"));
    expectSplash(f);
    f.modal.expect(QStringLiteral("frmTip"), [](QDialog&) { return QDialog::Accepted; });
    f.prompts.expect(QStringLiteral("getting started tutorial"), Answer::Yes);
    f.modal.expect(QStringLiteral("frmWizConfig_Welcome"), [](QDialog& d) {
        dynamic_cast<widgets::WizardPage&>(d).cmdCancel->click();
        return d.result();
    });
    shell::Main(f.ui, f.main);
    EXPECT_EQ(f.settings.text(QStringLiteral("FirstRun"), {}), QStringLiteral("False"));
    EXPECT_EQ(f.main.helpViewer().currentPage(), QStringLiteral("getting_started.html"));
}

TEST(Startup, ASplashClosedBeforeItsTimerStillLoadsTheMainWindow) {
    Shell f;
    f.settings.setText(QStringLiteral("FirstRun"), QStringLiteral("False"));
    f.settings.setOption(QStringLiteral("Show Tips at Startup"), QStringLiteral("0"));
    f.modal.expect(QStringLiteral("frmSplash"), [](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        return QDialog::Accepted;
    });
    shell::Main(f.ui, f.main);
    EXPECT_TRUE(f.main.isLoaded());
    EXPECT_EQ(f.main.arrivals->gArrivals->rows(), 1);
}

}  // namespace

namespace {

TEST(MainWindow, ShortcutsOfHiddenItemsDoNothing) {
    Shell f;
    f.main.load();
    f.main.show();
    QApplication::setActiveWindow(&f.main);
    int triggered = 0;
    QObject::connect(f.main.menus.mnuReservationFind, &QAction::triggered, [&] { ++triggered; });
    QObject::connect(f.main.menus.mnuFilePrint, &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(&f.main, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&f.main, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(triggered, 0);
    // A shown item's shortcut works: Ctrl+T lists today.
    f.main.arrivals->dtCalendar->setSelectedDate(test::kNow.date().addDays(5));
    QTest::keyClick(&f.main, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(f.main.arrivals->dtCalendar->selectedDate(), test::kNow.date());
}

TEST(Startup, ASettingsFileThatCannotBeReadIsNamedAndLeftAsItIs) {
    Shell f;
    QDir().mkpath(f.paths.configFolder);
    const QString file = f.store.fileName(QStringLiteral("Quorvel Pellor"));
    QByteArray garbage;
    for (int i = 0; i < 512; ++i) garbage.append(static_cast<char>((i * 97 + 13) % 256));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(garbage);
    }
    f.prompts.expect(QStringLiteral("it is not a settings file"));
    EXPECT_TRUE(test::endsTheRun(f, [&] { shell::Main(f.ui, f.main); }));
    EXPECT_TRUE(f.prompts.asked.back().contains(QDir::toNativeSeparators(file)));
    EXPECT_FALSE(f.main.isLoaded());
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), garbage);
}

TEST(Startup, ASettingThatCannotBeWrittenIsToldAndTheRunGoesOn) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::SettingsStore store(dir.filePath(QStringLiteral("not-a-folder/pellor")));
    QStringList told;
    store.writeFailed = [&](const QString& message) { told << message; };
    core::Settings settings(store, QStringLiteral("pellor"));
    settings.set(core::setting::FirstRun, false);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("\"FirstRun\" could not be saved"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("its folder cannot be written")));
    // What was not written is not read back either.
    EXPECT_TRUE(settings.get(core::setting::FirstRun));
}

// At the window's least size the customer step keeps its boxes wide enough for a phone number, and
// the booking view scrolls instead.
TEST(MainWindow, AtItsLeastSizeTheBookingViewScrollsRatherThanSqueezingItsBoxes) {
    Shell f;
    f.main.load();
    f.main.show();
    f.main.resize(f.main.minimumSize());
    f.main.bringToFront(widgets::View::Booking);
    auto* view = f.main.bookingView.get();
    view->picSteps->setCurrentWidget(view->picCustomer);
    QCoreApplication::processEvents();
    const auto& c = view->customerStep->contact;
    const QList<QWidget*> boxes{c.txtPhone, c.txtHomePhone, c.txtMobile, c.txtFax,
                                view->customerStep->txtNoAdults, view->customerStep->txtPickupPoint};
    for (QWidget* box : boxes)
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("+00 000 000 0000")))
            << box->objectName().toStdString();
    EXPECT_GT(widgets::areaOf(view)->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(f.main.currentView(), view);
}

// A click on a label or a picture of the splash leaves it up; a click on the free area of its
// frame closes it.
TEST(Startup, OnlyTheFreeAreaOfTheSplashFrameClosesIt) {
    test::Fixture f;
    struct Case {
        const char* pressed;  // none: the frame itself
        bool closes;
    };
    for (const Case& c : {Case{"lblProductName", false}, Case{"Picture1", false}, Case{"Label2", false},
                          Case{nullptr, true}}) {
        SCOPED_TRACE(c.pressed ? c.pressed : "the frame");
        shell::Splash splash({});
        splash.show();
        QWidget* target = c.pressed ? splash.Frame1->findChild<QWidget*>(QLatin1String(c.pressed)) : splash.Frame1;
        ASSERT_NE(target, nullptr);
        const QPoint at = c.pressed ? target->rect().center() : QPoint(3, 3);
        if (!c.pressed) {
            ASSERT_EQ(splash.Frame1->childAt(at), nullptr);
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        EXPECT_EQ(splash.isVisible(), !c.closes);
        EXPECT_EQ(splash.result(), c.closes ? QDialog::Accepted : 0);
    }
}

// The tutorial opened at the first run stays usable while the set-up wizard is open: the wizard
// blocks only the main window.
TEST(Startup, TheTutorialIsUsableDuringTheSetUpWizard) {
    Shell f;
    f.main.load();
    f.main.show();
    f.prompts.expect(QStringLiteral("getting started tutorial"), Answer::Yes);
    f.modal.expect(QStringLiteral("frmWizConfig_Welcome"), [&f](QDialog& d) {
        // Shown as a modal dialog is.
        d.setAttribute(Qt::WA_ShowModal, true);
        d.show();
        auto& help = f.main.helpViewer();
        EXPECT_TRUE(help.isVisible());
        auto* tabs = help.findChild<QTabWidget*>(QStringLiteral("tabs"));
        QTabBar* bar = tabs->tabBar();
        const int other = tabs->currentIndex() == 1 ? 2 : 1;
        QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&help, bar->tabRect(other).center()));
        EXPECT_EQ(tabs->currentIndex(), other);
        d.hide();
        dynamic_cast<widgets::WizardPage&>(d).cmdCancel->click();
        return d.result();
    });
    f.main.FirstRun();
}

}  // namespace
