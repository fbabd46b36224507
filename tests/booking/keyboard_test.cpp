// The booking view and the dialogs around it worked by the keyboard alone.

#include "booking/booking_support.h"
#include "customers/booking_commands.h"
#include "customers/find_customer.h"
#include "shell/tip_dialog.h"
#include "store/bookings.h"
#include "tours/tour_dialogs.h"
#include "widgets/view_frame.h"

#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using core::Answer;
using test::on;

QPushButton* defaultButton(QDialog& dialog) {
    for (auto* b : dialog.findChildren<QPushButton*>())
        if (b->isDefault()) return b;
    return nullptr;
}

TEST(Keyboard, EnterPressesTheFocusedButtonAndElsewhereTheDialogsDefault) {
    test::Booking f;
    customers::BookingCommands commands;
    struct Case {
        const char* dialog;
        std::function<QDialog&(test::Booking&)> open;
        const char* focused;   // a button that is not the default
        const char* box;       // a box where Enter presses the default, or none
        const char* byDefault;  // the default button
    };
    std::vector<std::unique_ptr<QDialog>> kept;
    const auto keep = [&kept](QDialog* d) -> QDialog& { return *kept.emplace_back(d); };
    const std::vector<Case> cases{
        {"frmFindCustomer", [&](test::Booking& b) -> QDialog& { return keep(new customers::FindCustomer(b.ui, commands)); },
         "cmdCancel", nullptr, "cmdOk"},
        {"frmAddIndividualTourDate",
         [&](test::Booking& b) -> QDialog& { return keep(new tours::DepartureDialog(b.ui, b.tour)); }, "cmdCancel",
         "dtReturn", "cmdOK"},
        {"frmAddManyTourDates",
         [&](test::Booking& b) -> QDialog& {
             return keep(new tours::RecurringDeparturesDialog(b.ui, b.main.addTourRecord, b.tour));
         },
         "cmdCancel", nullptr, "cmdOK"},
        {"frmTip", [](test::Booking& b) -> QDialog& { return b.main.tipDialog().prepare(); }, "cmdNextTip",
         "chkLoadTipsAtStartup", "cmdOK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        QDialog& d = c.open(f);
        ASSERT_EQ(d.objectName(), QString::fromLatin1(c.dialog));
        d.show();
        QPushButton* byDefault = defaultButton(d);
        ASSERT_NE(byDefault, nullptr);
        EXPECT_EQ(byDefault->objectName(), QString::fromLatin1(c.byDefault));
        auto* focused = d.findChild<QPushButton*>(QString::fromLatin1(c.focused));
        ASSERT_NE(focused, nullptr);
        QSignalSpy pressed(focused, &QAbstractButton::clicked);
        QSignalSpy pressedByDefault(byDefault, &QAbstractButton::clicked);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(pressed.size(), 1);
        EXPECT_EQ(pressedByDefault.size(), 0);
        // The button that had the focus did not take the default's part.
        EXPECT_EQ(defaultButton(d), byDefault);
        if (c.box) {
            d.show();
            auto* box = d.findChild<QWidget*>(QString::fromLatin1(c.box));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(pressed.size(), 1);
            EXPECT_EQ(pressedByDefault.size(), 1);
        }
        d.hide();
    }

    // The last step of a booking: Enter on "Print Confirmation" prints it and keeps the step.
    f.activate();
    f.startOnToday();
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    ASSERT_EQ(QApplication::focusWidget(), f.view().cmdConfirmation);
    QTest::keyClick(f.view().cmdConfirmation, Qt::Key_Return);
    ASSERT_EQ(f.open.opened.size(), 1u);
    EXPECT_TRUE(f.open.opened[0].toLocalFile().startsWith(f.paths.documentsFolder + QStringLiteral("/Con")));
    EXPECT_EQ(f.step(), 3);
    EXPECT_TRUE(f.prompts.done());
}

// Tabs from the focus on through the main window until the focus comes back, and gives each stop.
std::vector<QWidget*> tabChain() {
    std::vector<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        if (w == first) return stops;
        stops.push_back(w);
    }
    ADD_FAILURE() << "the focus does not come back";
    return stops;
}

// What a focus stop may not be: a container, which shows nothing of its own to be focused, or
// anything hidden.
void expectControls(const std::vector<QWidget*>& stops) {
    for (QWidget* w : stops) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(qobject_cast<QScrollArea*>(w) || qobject_cast<QStackedWidget*>(w) ||
                     QByteArray(w->metaObject()->className()) == "QWidget" ||
                     QByteArray(w->metaObject()->className()) == "QFrame");
    }
}

TEST(Keyboard, TheBookingViewsTabChainStopsOnlyAtControlsAndLeavesTheNotes) {
    test::Booking f;
    f.startOnToday();
    f.view().lstTours->setFocus();
    for (const int step : {0, 1}) {
        SCOPED_TRACE(step);
        if (step == 1) f.next();
        ASSERT_EQ(f.step(), step);
        const auto stops = tabChain();
        expectControls(stops);
        EXPECT_EQ(std::count(stops.begin(), stops.end(), widgets::areaOf(&f.view())), 0);
        // The notes box is one stop: Tab moves on from it and types nothing into it.
        EXPECT_EQ(std::count(stops.begin(), stops.end(), f.view().txtBookingNotes), 1);
        EXPECT_FALSE(f.view().txtBookingNotes->toPlainText().contains(QLatin1Char('\t')));
    }
}

// Every view of the main window and the later steps of a booking: the tab chain stops only at
// controls that are shown.
TEST(Keyboard, EveryViewsTabChainStopsOnlyAtShownControls) {
    test::Booking f;
    const std::vector<std::pair<const char*, std::function<void()>>> views = {
        {"arrivals", [&] { f.main.mnuReservationsArrivals_Click(); }},
        {"advanced calendar", [&] { f.main.mnuCalendar_Click(); }},
        {"customers", [&] { f.main.mnuCustomersView_Click(); }},
        {"reports", [&] { f.main.mnuReports_Click(); }},
        {"payment step", [&] {
             f.startOnToday();
             f.next();
             f.next();
         }},
        {"confirmation step", [&] { f.jump(3); }},
    };
    for (const auto& [name, show] : views) {
        SCOPED_TRACE(name);
        show();
        QCoreApplication::processEvents();
        QWidget* start = QApplication::focusWidget();
        ASSERT_NE(start, nullptr);
        const auto stops = tabChain();
        // The view's first stop holds the focus, so the chain comes back to it.
        EXPECT_FALSE(stops.empty());
        expectControls({start});
        expectControls(stops);
    }
}

TEST(Keyboard, AnAccessKeyOfTheBookingStepComesBeforeTheMenus) {
    test::Booking f;
    f.startOnToday();
    f.next();
    ASSERT_EQ(f.step(), 1);
    f.view().customerStep->contact.txtFirstname->setFocus();
    // Alt+B is "&Back" of the step, not the Bookings menu.
    f.accessKey(Qt::Key_B, f.view().cmdBack[0]);
    EXPECT_EQ(f.step(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(f.main.menuBar()->activeAction(), nullptr);

    // Alt+C on the confirmation: "Print &Confirmation", "&Cancel Booking" and "&Confirm" share the
    // letter, so each press moves the focus on to the next of them, presses none, and never opens
    // the Customers menu.
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    f.view().lstTours->clearFocus();
    f.view().txtBookingNotes->setFocus();
    std::vector<QWidget*> focused;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        focused.push_back(QApplication::focusWidget());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(f.main.menuBar()->activeAction(), nullptr);
    }
    const std::set<QWidget*> letterC{f.view().cmdConfirmation, f.view().cmdCancel, f.view().cmdNext[0]};
    EXPECT_EQ(std::set<QWidget*>(focused.begin(), focused.begin() + 3), letterC);
    EXPECT_EQ(focused[3], focused[0]);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.open.opened.empty());
    EXPECT_EQ(f.step(), 3);
    EXPECT_NE(f.bookingId(), 0);
    EXPECT_TRUE(f.prompts.done());
}

// Notes typed and left by an access key, with the focus still in the box, are the booking's:
// Next and Back keep them, and the confirmation shows them.
TEST(Keyboard, NotesLeftByAnAccessKeyAreKept) {
    test::Booking f;
    f.startOnToday();
    auto* notes = f.view().txtBookingNotes;
    const auto typeNotes = [&](const char* text) {
        notes->setFocus();
        notes->selectAll();
        QTest::keyClicks(notes, QLatin1String(text));
    };
    typeNotes("Window seat");
    f.accessKey(Qt::Key_N, f.view().cmdNext[0]);
    ASSERT_EQ(f.step(), 1);
    EXPECT_EQ(store::bookingNotes(f.ctx.db(), f.bookingId()), QStringLiteral("Window seat"));
    typeNotes("Aisle seat");
    f.accessKey(Qt::Key_B, f.view().cmdBack[0]);
    ASSERT_EQ(f.step(), 0);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Aisle seat"));
    f.jump(3);
    ASSERT_EQ(f.step(), 3);
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Aisle seat"));
    EXPECT_TRUE(f.prompts.done());
}

}  // namespace
