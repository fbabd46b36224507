#include "config/settings_dialog.h"
#include "errors/trap.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/tip_dialog.h"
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

#include <gtest/gtest.h>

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
    f.settings.setText(QStringLiteral("SalesTaxName"), QStringLiteral("GST"));
    f.settings.setText(QStringLiteral("PostCode"), QStringLiteral("Zip Code"));
    f.settings.setText(QStringLiteral("CommoditySingular"), QStringLiteral("B&B"));
    f.settings.setText(QStringLiteral("IncludeEndDate"), QStringLiteral("not a Boolean"));
    f.main.load();
    EXPECT_EQ(f.settings.text(QStringLiteral("DBPath"), {}), folder + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/db.sqlite")));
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
        const QByteArray before = [&] {
            QFile in(f.databaseFile());
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        f.prompts.expect(QStringLiteral("It was not changed."));
        EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); })) << c.name;
        ASSERT_EQ(f.prompts.asked.size(), 1u) << c.name;
        EXPECT_TRUE(f.prompts.asked[0].contains(QDir::toNativeSeparators(f.databaseFile()))) << c.name;
        EXPECT_TRUE(f.prompts.asked[0].contains(QLatin1String(c.says))) << c.name << ": " << f.prompts.asked[0].toStdString();
        EXPECT_TRUE(f.errorTexts.empty()) << c.name;
        QFile in(f.databaseFile());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), before) << c.name;
        EXPECT_FALSE(QFileInfo::exists(f.databaseFile() + QStringLiteral("-journal"))) << c.name;
    }
}

TEST(MainWindow, OneProgramAtATimeOnADatabase) {
    Shell f;
    f.main.load();
    EXPECT_TRUE(QFileInfo::exists(f.databaseFile() + QStringLiteral(".lock")));
    {
        // A second start on the same database is refused and names the process that holds it.
        test::Fixture other;
        other.settings.set(core::setting::DBPath, f.paths.dataFolder);
        shell::MainWindow second{other.ui};
        other.prompts.expect(QStringLiteral("is open in another window of this program (process %1)")
                                 .arg(QCoreApplication::applicationPid()));
        EXPECT_TRUE(test::endsTheRun(other, [&] { second.load(); }));
    }
}

TEST(MainWindow, ALockLeftByAProgramThatDiedIsTakenOver) {
    Shell f;
    QDir().mkpath(f.paths.dataFolder);
    QFile lock(f.databaseFile() + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(4194303) + "\npellor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    EXPECT_FALSE(test::endsTheRun(f, [&] { f.main.load(); }));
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
        QFile::Permissions file;
        QFile::Permissions folder;
    };
    const auto rw = QFile::ReadOwner | QFile::WriteOwner;
    const auto rwx = rw | QFile::ExeOwner;
    for (const Case& c : {Case{"file read-only", QFile::ReadOwner, rwx}, Case{"folder read-only", rw, QFile::ReadOwner | QFile::ExeOwner}}) {
        Shell f;
        f.newDatabase();
        f.ctx.setDatabase(nullptr);
        const QByteArray before = [&] {
            QFile in(f.databaseFile());
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        }();
        QFile::setPermissions(f.databaseFile(), c.file);
        QFile::setPermissions(f.paths.dataFolder, c.folder);
        f.prompts.expect(QStringLiteral("cannot be written: the file or its folder is read-only for you"));
        EXPECT_TRUE(test::endsTheRun(f, [&] { f.main.load(); })) << c.name;
        EXPECT_TRUE(f.prompts.asked.back().contains(QDir::toNativeSeparators(f.databaseFile()))) << c.name;
        EXPECT_FALSE(f.main.isVisible()) << c.name;
        QFile in(f.databaseFile());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(in.readAll(), before) << c.name;
        QFile::setPermissions(f.paths.dataFolder, rwx);
        QFile::setPermissions(f.databaseFile(), rw);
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
    auto* view = f.main.bookingView;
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
