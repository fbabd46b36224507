#include "customers/booking_history.h"
#include "customers/bookings_fixture.h"
#include "customers/find_customer.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::Answer;
using test::kNow;

struct Find : test::Fixture {
    shell::MainWindow main{ui};
    test::Bookings b{(main.load(), ctx.db())};
    customers::BookingCommands commands;
    QStringList found(customers::FindCustomer& d) const {
        QStringList n;
        for (int r = 0; r < d.gcust->rows(); ++r) n << d.customers->index(r, 0).data().toString();
        return n;
    }
};

TEST(FindCustomer, SearchesWhatWasTypedAndGrowsOnce) {
    Find f;
    f.b.customer(QStringLiteral("Ann"), QStringLiteral("O'Brien"));
    f.b.customer(QStringLiteral("Bob"), QStringLiteral("Obrien"));
    const core::Id pct = f.b.customer(QStringLiteral("Cy"), QStringLiteral("100%"));
    f.b.customer(QStringLiteral("Di"), QStringLiteral("1000"));
    f.ctx.db().run("UPDATE Customer SET Address1 = '1 Quay', Address2 = 'Flat 2', Phone = '555' WHERE ID = ?", {pct});
    customers::FindCustomer d(f.ui, f.commands);
    d.show();
    EXPECT_FALSE(d.picResults->isVisible());

    f.prompts.expect(QStringLiteral("No criteria to search by has been entered."));
    d.contact.txtBusinessName->setText(QStringLiteral("Ann"));  // takes no part
    d.cmdOk->click();
    EXPECT_TRUE(d.picResults->isVisibleTo(&d));

    d.contact.txtLastname->setText(QStringLiteral("'"));
    QTest::keyClick(d.contact.txtLastname, Qt::Key_Return);  // Enter in a box runs the search
    EXPECT_EQ(f.found(d), QStringList{"Ann O'Brien"});
    d.contact.txtLastname->setText(QStringLiteral("%"));
    d.cmdOk->click();
    EXPECT_EQ(f.found(d), QStringList{"Cy 100%"});
    EXPECT_EQ(d.lblTotalCustomers->text(), QStringLiteral("1"));
    EXPECT_EQ(d.customers->index(0, 1).data().toString(), QStringLiteral("1 Quay, Flat 2"));
    EXPECT_EQ(d.customers->index(0, 3).data().toString(), QStringLiteral("555"));
    d.contact.txtFirstname->setText(QStringLiteral("b"));  // boxes are joined by OR
    d.cmdOk->click();
    EXPECT_EQ(f.found(d), (QStringList{"Cy 100%", "Bob Obrien"}));

    QTest::keyClick(&d, Qt::Key_Escape);  // Escape does not close the dialog
    EXPECT_EQ(d.result(), 0);
}

TEST(FindCustomer, EnterSearchesAfterTheFocusHasBeenOnAButton) {
    Find f;
    f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    customers::FindCustomer d(f.ui, f.commands);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(QApplication::focusWidget(), d.contact.txtFirstname);  // the first box in the tab order
    d.cmdOk->setFocus();
    d.cmdCancel->setFocus();
    d.contact.txtLastname->setFocus();
    d.contact.txtLastname->setText(QStringLiteral("Lee"));
    QTest::keyClick(d.contact.txtLastname, Qt::Key_Return);
    EXPECT_EQ(f.found(d), QStringList{"Ann Lee"});
}

TEST(FindCustomer, DeletionRefusesFutureBookingsAndAsksForPastOnes) {
    Find f;
    const QDate today = kNow.date();
    const core::Id future = f.b.customer(QStringLiteral("A"), QStringLiteral("Future"));
    const core::Id past = f.b.customer(QStringLiteral("B"), QStringLiteral("Past"));
    const core::Id bare = f.b.customer(QStringLiteral("C"), QStringLiteral("Bare"));
    f.b.booking(future, {f.b.departure(QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(17, 0)))});
    f.b.booking(past, {f.b.departure(QDateTime(today.addDays(-4), QTime(9, 0)), QDateTime(today.addDays(-1), QTime(23, 30)))});
    f.b.booking(bare, {});
    customers::FindCustomer d(f.ui, f.commands);
    d.contact.txtFirstname->setText(QStringLiteral("A"));
    d.contact.txtLastname->setText(QStringLiteral("a"));
    d.cmdOk->click();
    ASSERT_EQ(f.found(d), (QStringList{"C Bare", "A Future", "B Past"}));

    d.gcust->selectRow(1);
    f.prompts.expect(QStringLiteral("This customer has future reservations and can not be deleted."));
    d.cmdDeleteCustomer->click();
    EXPECT_EQ(f.prompts.icons.back(), core::Icon::Critical);
    d.gcust->selectRow(2);
    f.prompts.expect(QStringLiteral("will also remove all past reservations"), Answer::Cancel);
    d.cmdDeleteCustomer->click();
    EXPECT_EQ(f.b.counts()[0], 3);
    f.prompts.expect(QStringLiteral("will also remove all past reservations"), Answer::Yes);
    d.cmdDeleteCustomer->click();
    d.gcust->selectRow(0);
    d.cmdDeleteCustomer->click();  // no departures: neither future nor past, deleted without a question
    EXPECT_EQ(f.found(d), QStringList{"A Future"});
    EXPECT_EQ(f.b.counts(), (std::vector<qint64>{1, 1, 1, 0, 0}));
}

TEST(FindCustomer, EditingABookingFromTheHistoryClosesTheDialog) {
    Find f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const core::Id booking = f.b.booking(ann, {});
    std::vector<core::Id> edited, cancelled;
    auto answer = booking::SummaryAnswer::Cancel;
    auto& commands = f.main.customersView->bookingCommands;
    commands.showSummary = [&](core::Id) { return answer; };
    commands.editBooking = [&](core::Id id) { edited.push_back(id); };
    commands.cancelBooking = [&](core::Id id) { cancelled.push_back(id); };
    const auto history = [](QDialog& d) {
        static_cast<customers::BookingHistory&>(d).cmdSimpleCalShowSummary->click();
        return d.result();
    };
    f.modal.expect(QStringLiteral("frmFindCustomer"), [&](QDialog& d) {
        auto& find = static_cast<customers::FindCustomer&>(d);
        d.show();
        find.contact.txtLastname->setText(QStringLiteral("Lee"));
        find.cmdOk->click();
        // A confirmed cancel is carried out here, and the dialog stays with its search run again.
        f.modal.expect(QStringLiteral("frmBookingHistory"), history);
        find.cmdViewHistory_Click();
        EXPECT_EQ(cancelled, std::vector<core::Id>{booking});
        EXPECT_EQ(d.result(), 0);
        answer = booking::SummaryAnswer::Edit;
        f.modal.expect(QStringLiteral("frmBookingHistory"), history);
        const QPoint row = find.gcust->visualRect(find.customers->index(0, 0)).center();
        QTest::mouseClick(find.gcust->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(find.gcust->viewport(), Qt::LeftButton, {}, row);
        return d.result();
    });
    f.main.menus.mnuCustomerFind->trigger();
    EXPECT_EQ(edited, std::vector<core::Id>{booking});
}

}  // namespace
