#include "booking/summary_dialog.h"
#include "customers/booking_history.h"
#include "customers/bookings_fixture.h"
#include "customers/customer_dialog.h"
#include "customers/find_customer.h"
#include "shell/main_window.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::Answer;
using test::kNow;

const QString kHostile = QString::fromUtf8("O'Zoë \"翔太\" }\\par <b><fax>, 5%");

struct View : test::Fixture {
    shell::MainWindow main{ui};
    test::Bookings b{(main.load(), ctx.db())};
    customers::CustomersView& view = *main.customersView;
    QStringList names() const {
        QStringList n;
        for (int r = 0; r < view.gcust->rows(); ++r) n << view.customers->index(r, 0).data().toString();
        return n;
    }
    QString cell(int row, int column) const { return view.customers->index(row, column).data().toString(); }
    // The customer dialog that the next command opens: `work` fills it, then OK is pressed.
    void expectCustomer(std::function<void(customers::CustomerDialog&)> work) {
        modal.expect(QStringLiteral("frmCustomer"), [work](QDialog& d) {
            auto& c = static_cast<customers::CustomerDialog&>(d);
            work(c);
            c.cmdOk->click();
            return d.result();
        });
    }
};

TEST(CustomersView, FilledWhenShownAndNeverBefore) {
    View f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    f.b.customer(QStringLiteral("Bea"), QString::fromUtf8("Álvarez"));
    f.b.line(f.b.booking(ann, {}, 0, 50000), 2, 100000, 10);  // owes 22 - 5
    EXPECT_EQ(f.view.gcust->rows(), 0);
    f.view.cboCustView->select(1);  // chosen while another view is in front
    EXPECT_EQ(f.view.gcust->rows(), 0);
    EXPECT_EQ(f.view.gcust->cols(), 5);

    f.main.menus.mnuCustomersView->trigger();
    EXPECT_EQ(f.main.currentView(), f.main.customersView);
    EXPECT_EQ(f.names(), QStringList{"Ann Lee"});
    EXPECT_EQ(f.cell(0, 4), QStringLiteral("$17.00"));
    EXPECT_EQ(f.cell(0, 3), QStringLiteral("Hm: Wk: C/M: "));

    f.view.cboCustView->select(0);
    EXPECT_EQ(f.view.gcust->cols(), 4);
    EXPECT_EQ(f.names(), (QStringList{QString::fromUtf8("Bea Álvarez"), "Ann Lee"}));
    EXPECT_EQ(f.view.gcust->selectedRowData(), f.view.customers->customerId(0));

    // Paid in full: nobody owes, and the owing list shows its headings alone.
    f.ctx.db().run("UPDATE Booking SET AmountPayed = 220000");
    f.view.cboCustView->select(1);
    EXPECT_EQ(f.view.gcust->rows(), 0);
    EXPECT_EQ(f.view.gcust->selectedRowData(), 0);
}

TEST(CustomersView, AddAndEdit) {
    View f;
    f.b.customer(QStringLiteral("Zed"), QStringLiteral("Zulu"));
    const core::Id current = f.b.booking(0, {});
    f.prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
    f.main.DoEditBooking(current);
    f.main.mnuCustomersView_Click();

    f.expectCustomer([](customers::CustomerDialog& c) {
        c.contact.txtFirstname->setText(QStringLiteral("Ann"));
        c.contact.txtLastname->setText(kHostile);
        c.contact.txtEmail->setText(QStringLiteral("ann@example.org"));
    });
    f.view.cmdCreateCustomer->click();
    EXPECT_EQ(f.names(), (QStringList{QStringLiteral("Ann ") + kHostile, "Zed Zulu"}));
    // The booking in progress had no customer: the new one is its customer. A second new customer
    // does not replace it.
    const auto customerOfBooking = [&] {
        return f.ctx.db().value("SELECT CustomerID FROM Booking WHERE ID = ?", {current})->toInteger();
    };
    const qint64 ann = f.ctx.db().value("SELECT ID FROM Customer WHERE FirstName = 'Ann'")->toInteger();
    EXPECT_EQ(customerOfBooking(), ann);

    f.view.gcust->selectRow(1);
    f.expectCustomer([](customers::CustomerDialog& c) {
        EXPECT_EQ(c.contact.txtLastname->text(), QStringLiteral("Zulu"));
        c.contact.txtLastname->setText(QStringLiteral("Abbot"));
        c.contact.txtCity->setText(QStringLiteral("Harbourtown"));
    });
    f.view.cmdEditCustomer->click();
    // The same row position stays selected, though the customer moved.
    EXPECT_EQ(f.names(), (QStringList{"Zed Abbot", QStringLiteral("Ann ") + kHostile}));
    EXPECT_EQ(f.view.gcust->selectedRow(), 1);
    EXPECT_EQ(f.cell(0, 1), QStringLiteral("Harbourtown, "));

    // The e-mail link writes to the address, and to nobody for an address that could add to the message.
    f.modal.expect(QStringLiteral("frmCustomer"), [&f](QDialog& d) {
        auto& c = static_cast<customers::CustomerDialog&>(d);
        c.lblEmail_Click();
        c.contact.txtEmail->setText(QStringLiteral("a@b.org?cc=x@y.org"));
        c.lblEmail_Click();
        EXPECT_EQ(f.open.opened.size(), 1u);
        c.cmdCancel->click();
        return d.result();
    });
    f.view.cmdEditCustomer->click();
    ASSERT_EQ(f.open.opened.size(), 1u);
    EXPECT_EQ(f.open.opened[0].toString(), QStringLiteral("mailto:ann@example.org"));

    // A second new customer: an empty e-mail box opens a message to nobody, and the booking in
    // progress keeps the customer it has.
    f.expectCustomer([](customers::CustomerDialog& c) {
        c.contact.txtFirstname->setText(QStringLiteral("Bea"));
        c.lblEmail_Click();
    });
    f.view.cmdCreateCustomer->click();
    ASSERT_EQ(f.open.opened.size(), 2u);
    EXPECT_EQ(f.open.opened[1].toString(), QStringLiteral("mailto:"));
    EXPECT_EQ(f.names().size(), 3);
    EXPECT_EQ(customerOfBooking(), ann);
}

// Texts that another program stored longer than their boxes: the dialog says so, and OK keeps
// them whole unless they were changed.
TEST(CustomersView, TheCustomerDialogKeepsTextsLongerThanItsBoxesUnlessChanged) {
    View f;
    const QString email = QString(300, QLatin1Char('e')) + QStringLiteral("@example.org");
    const QString mobile = QString(80, QLatin1Char('5'));
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    f.ctx.db().run("UPDATE Customer SET Email = ?, Mobile = ? WHERE ID = ?", {email, mobile, ann});
    f.main.mnuCustomersView_Click();
    f.prompts.expect(QStringLiteral("Mobile/Cell: 80 characters, of which the box shows the first 50\nEmail: 312 "
                                    "characters, of which the box shows the first 255"));
    f.expectCustomer([](customers::CustomerDialog& c) {
        EXPECT_EQ(c.contact.txtMobile->text().size(), 50);
        c.contact.txtMobile->setText(QStringLiteral("0400 000 000"));
    });
    f.view.cmdEditCustomer->click();
    const auto stored = store::customer(f.ctx.db(), ann).value();
    EXPECT_EQ(stored.email, email);
    EXPECT_EQ(stored.mobile, QStringLiteral("0400 000 000"));
}

TEST(CustomersView, DeletingACustomerWithBookingsClearsTheCurrentBooking) {
    View f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    f.b.customer(QStringLiteral("Bob"), QStringLiteral("Moe"));
    const core::Id booking = f.b.booking(ann, {f.b.departure(kNow, kNow)});
    f.b.line(booking, 1, 10000, 0);
    // The booking is in progress on the booking view, at its second step.
    f.main.DoEditBooking(booking);
    f.main.bookingView->cmdNext_Click();
    ASSERT_EQ(f.main.bookingView->bookingStep(), 1);
    f.main.mnuCustomersView_Click();

    f.prompts.expect(QStringLiteral("Deleting this customer will also remove all reservations."), Answer::No);
    f.view.cmdDeleteCustomer->click();
    EXPECT_EQ(f.b.counts(), (std::vector<qint64>{2, 1, 1, 1, 0}));
    f.prompts.expect(QStringLiteral("Deleting this customer will also remove all reservations."), Answer::Yes);
    f.view.cmdDeleteCustomer->click();
    EXPECT_EQ(f.b.counts(), (std::vector<qint64>{1, 0, 0, 0, 0}));
    EXPECT_EQ(f.main.bookingView->bookingId(), 0);
    EXPECT_EQ(f.main.bookingView->bookingStep(), 0);
    EXPECT_EQ(f.names(), QStringList{"Bob Moe"});
    EXPECT_EQ(f.view.gcust->selectedRow(), 0);

    f.prompts.expect(QStringLiteral("Are you sure you want to delete this customer?"), Answer::Yes);
    f.view.cmdDeleteCustomer->click();
    EXPECT_EQ(f.prompts.icons.back(), core::Icon::Question);
    EXPECT_EQ(f.view.gcust->rows(), 0);
    f.view.cmdDeleteCustomer->click();  // nothing selected: nothing asked
}

TEST(CustomersView, TheHistoryHandsTheSummarysChoiceBack) {
    View f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto day = QDateTime(QDate(2027, 1, 5), QTime(9, 0));
    const core::Id booking = f.b.booking(ann, {f.b.departure(day, day.addSecs(8 * 3600))});
    std::vector<std::pair<char, core::Id>> done;
    auto answer = booking::SummaryAnswer::Cancel;
    f.view.bookingCommands.showSummary = [&](core::Id id) {
        done.emplace_back('s', id);
        return answer;
    };
    f.view.bookingCommands.editBooking = [&](core::Id id) { done.emplace_back('e', id); };
    f.view.bookingCommands.cancelBooking = [&](core::Id id) { done.emplace_back('c', id); };
    f.main.mnuCustomersView_Click();

    const auto history = [&f](QDialog& d) {
        auto& h = static_cast<customers::BookingHistory&>(d);
        EXPECT_EQ(h.Label1_0->fullText(), QStringLiteral("Booking history for Ann Lee."));
        EXPECT_EQ(h.gArrivals->grid().text(0, 0), QStringLiteral("(None)"));
        EXPECT_EQ(h.gArrivals->grid().text(0, 1), QStringLiteral("5-Jan-2027 9:00 AM"));
        EXPECT_EQ(h.gArrivals->grid().text(0, 2), QStringLiteral("5-Jan-2027 5:00 PM"));
        h.cmdSimpleCalShowSummary->click();
        return d.result();
    };
    f.modal.expect(QStringLiteral("frmBookingHistory"), history);
    f.view.cmdViewHistory->click();
    EXPECT_EQ(done, (std::vector<std::pair<char, core::Id>>{{'s', booking}, {'c', booking}}));
    EXPECT_EQ(f.main.currentView(), f.main.arrivals);

    answer = booking::SummaryAnswer::Edit;
    done.clear();
    f.main.mnuCustomersView_Click();
    f.modal.expect(QStringLiteral("frmBookingHistory"), history);
    f.view.cmdViewHistory->click();
    EXPECT_EQ(done, (std::vector<std::pair<char, core::Id>>{{'s', booking}, {'e', booking}}));
}

// The real summary, opened from the history: its close box, Esc, Close and a cancel answered No
// leave the history open; Edit Booking and a confirmed Cancel Booking close it and are carried out.
TEST(CustomersView, TheSummarysAnswerComesBackThroughTheHistory) {
    View f;
    const core::Id ann = f.b.customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto day = QDateTime(QDate(2027, 1, 5), QTime(9, 0));
    const core::Id booking = f.b.booking(ann, {f.b.departure(day, day.addSecs(3600))});
    using Work = std::function<void(booking::SummaryDialog&)>;
    const struct {
        const char* how;
        Work work;
        bool closesHistory;
    } cases[] = {
        {"close box",
         [](booking::SummaryDialog& s) {
             s.show();
             s.close();
         },
         false},
        {"Esc",
         [](booking::SummaryDialog& s) {
             s.show();
             QTest::keyClick(&s, Qt::Key_Escape);
         },
         false},
        {"Close", [](booking::SummaryDialog& s) { s.cmdClose->click(); }, false},
        {"cancel answered No",
         [&f](booking::SummaryDialog& s) {
             f.prompts.expect(QStringLiteral("Are you sure you want to cancel this booking?"), Answer::No);
             s.cmdCancel->click();
             EXPECT_EQ(s.result(), 0);
             s.cmdClose->click();
         },
         false},
        {"Edit Booking", [](booking::SummaryDialog& s) { s.cmdEdit->click(); }, true},
        {"Cancel Booking",
         [&f](booking::SummaryDialog& s) {
             f.prompts.expect(QStringLiteral("Are you sure you want to cancel this booking?"), Answer::Yes);
             s.cmdCancel->click();
         },
         true},
    };
    for (const auto& c : cases) {
        f.main.mnuCustomersView_Click();
        bool closed = false;
        f.modal.expect(QStringLiteral("frmBookingHistory"), [&](QDialog& d) {
            auto& h = static_cast<customers::BookingHistory&>(d);
            f.modal.expect(QStringLiteral("frmBookingSummary"), [&](QDialog& s) {
                c.work(static_cast<booking::SummaryDialog&>(s));
                return s.result();
            });
            h.cmdSimpleCalShowSummary->click();
            closed = h.result() == QDialog::Accepted;
            if (!closed) h.cmdClose->click();
            return d.result();
        });
        f.view.cmdViewHistory->click();
        EXPECT_TRUE(f.modal.done()) << c.how;
        EXPECT_EQ(closed, c.closesHistory) << c.how;
        const bool exists = f.ctx.db().value("SELECT COUNT(*) FROM Booking WHERE ID = ?", {booking})->toInteger() == 1;
        EXPECT_EQ(exists, std::string(c.how) != "Cancel Booking") << c.how;
        if (std::string(c.how) == "Edit Booking") {
            EXPECT_EQ(f.main.currentView(), f.main.bookingView) << c.how;
            EXPECT_EQ(f.main.bookingView->bookingId(), booking);
        } else if (std::string(c.how) == "Cancel Booking") {
            EXPECT_EQ(f.main.currentView(), f.main.arrivals) << c.how;
        } else {
            EXPECT_EQ(f.main.currentView(), f.main.customersView) << c.how;
        }
    }
}

TEST(BookingHistory, ACustomerWithoutBookings) {
    View f;
    customers::BookingCommands none;
    customers::BookingHistory h(f.ui, 12345, none);
    EXPECT_EQ(h.Label1_0->fullText(), QStringLiteral("Booking history for ..."));
    EXPECT_EQ(h.gArrivals->grid().text(0, 0), QStringLiteral("No reservations exist for this date"));
    EXPECT_EQ(h.gArrivals->selectedRowData(), -1);
    EXPECT_FALSE(h.cmdSimpleCalShowSummary->isEnabled());  // no summary until the booking screens give one
}

}  // namespace
