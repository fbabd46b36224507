#include "booking/summary_dialog.h"
#include "documents/manifest_dialog.h"
#include "shell/main_window.h"
#include "support/fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using core::Answer;
using documents::ManifestDialog;

struct Manifest : test::Fixture {
    shell::MainWindow main{ui};
    platform::Database& db = (main.load(), ctx.db());
    core::Id departure = 0;

    Manifest() {
        db.run("INSERT INTO Tour (Name, TaxRateID) VALUES ('Harbour', 1)");
        db.run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MaxPeople) VALUES (?, ?, ?, 20)",
               {db.lastInsertId(), QDateTime(test::kNow.date(), QTime(9, 0)), QDateTime(test::kNow.date(), QTime(17, 0))});
        departure = db.lastInsertId();
        main.ShowArrivals();
    }
    core::Id booking(const char* first, const char* last, qint64 guests) {
        core::Id customer = 0;
        if (first) {
            db.run("INSERT INTO Customer (FirstName, LastName, Address1, City, Country, Phone) "
                   "VALUES (?, ?, '1 Quay', 'Poole', 'UK', '0123')",
                   {QString::fromLatin1(first), QString::fromLatin1(last)});
            customer = db.lastInsertId();
        }
        db.run("INSERT INTO Booking (CustomerID, NoAdults) VALUES (?, ?)", {customer, guests});
        const core::Id id = db.lastInsertId();
        db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {id, departure});
        return id;
    }
    qint64 bookings() { return db.value("SELECT COUNT(*) FROM Booking")->toInteger(); }
    // The manifest that the next command opens, worked by `work`.
    void expectManifest(std::function<void(ManifestDialog&)> work) {
        modal.expect(QStringLiteral("frmManifest"), [work](QDialog& d) {
            work(static_cast<ManifestDialog&>(d));
            return d.result();
        });
    }
    void expectSummary(std::function<void(booking::SummaryDialog&)> work) {
        modal.expect(QStringLiteral("frmBookingSummary"), [work](QDialog& d) {
            work(static_cast<booking::SummaryDialog&>(d));
            return d.result();
        });
    }
};

TEST(ManifestDialog, ListsTheDeparturesBookingsWithTheirGuests) {
    Manifest f;
    const core::Id zed = f.booking("Zed", "Adams", 2);
    f.booking(nullptr, nullptr, 4);
    const core::Id ann = f.booking("Ann", "Lee", 3);
    f.expectManifest([&](ManifestDialog& m) {
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Manifest"));
        EXPECT_TRUE(m.lblInstructions->text().startsWith(
            QStringLiteral("Instructions - you are currently viewing the manifest for tour Harbour departing on 12/29/2026")));
        EXPECT_EQ(m.lblTotal->text(), QStringLiteral("9"));
        ASSERT_EQ(m.gManifest->rows(), 3);
        // The booking without a customer is listed too, first, with blank customer fields.
        EXPECT_EQ(m.gManifest->grid().text(0, 0), QStringLiteral(" "));
        EXPECT_EQ(m.gManifest->grid().text(1, 0), QStringLiteral("Zed Adams"));
        EXPECT_EQ(m.gManifest->grid().text(1, 1), QStringLiteral("1 Quay, Poole, UK"));
        EXPECT_EQ(m.gManifest->grid().row(2).data, ann);
        EXPECT_EQ(m.gManifest->selectedRowData(), m.gManifest->grid().row(0).data);
        EXPECT_TRUE(m.cmdViewDetails->isHidden());
        m.cmdCancel->click();
    });
    f.main.arrivals->cmdManifest->click();
    EXPECT_TRUE(f.modal.done());
    EXPECT_EQ(f.main.currentView(), f.main.arrivals);
    // The calendar's double-click on the departure, and the arrivals grid's, open the same list.
    for (int way = 0; way < 2; ++way) {
        f.expectManifest([&](ManifestDialog& m) {
            EXPECT_EQ(m.gManifest->grid().row(1).data, zed);
            m.cmdCancel->click();
        });
        if (way == 0) emit f.main.calendarView->MainCalendar->CalendarClick(f.departure);
        else emit f.main.arrivals->gArrivals->doubleClicked(f.main.arrivals->gArrivals->currentIndex());
        EXPECT_TRUE(f.modal.done()) << way;
    }
}

TEST(ManifestDialog, ItsAnswersAndTheirOpeners) {
    struct Case {
        const char* how;
        std::function<void(Manifest&, ManifestDialog&)> work;
        bool editsAnn;
        bool startsOnTheDeparture;
        qint64 bookingsLeft;  // of the 2
    };
    const Case cases[] = {
        {"Close", [](Manifest&, ManifestDialog& m) { m.cmdCancel->click(); }, false, false, 2},
        {"Escape",
         [](Manifest&, ManifestDialog& m) {
             m.show();
             QTest::keyClick(&m, Qt::Key_Escape);
         },
         false, false, 2},
        {"the close box", [](Manifest&, ManifestDialog& m) { m.close(); }, false, false, 2},
        {"Add Reservation", [](Manifest&, ManifestDialog& m) { m.cmdAddReservation->click(); }, false, true, 3},
        {"Show Summary, Edit Booking",
         [](Manifest& f, ManifestDialog& m) {
             f.expectSummary([](booking::SummaryDialog& s) { s.cmdEdit->click(); });
             m.cmdSimpleCalShowSummary->click();
         },
         true, false, 2},
        {"Show Summary, Cancel Booking, then Close",
         [](Manifest& f, ManifestDialog& m) {
             f.expectSummary([&](booking::SummaryDialog& s) {
                 f.prompts.expect(QStringLiteral("Are you sure you want to cancel this booking?"), Answer::Yes);
                 s.cmdCancel->click();
             });
             m.cmdSimpleCalShowSummary->click();
             EXPECT_EQ(m.gManifest->rows(), 1);
             EXPECT_EQ(m.lblTotal->text(), QStringLiteral("2"));
             m.cmdCancel->click();
         },
         false, false, 1},
        {"Cancel Reservation answered No, then Yes",
         [](Manifest& f, ManifestDialog& m) {
             f.prompts.expect(QStringLiteral("Are you sure you want to cancel this booking?"), Answer::No);
             m.cmdSimpleCalCancel->click();
             EXPECT_EQ(m.gManifest->rows(), 2);
             f.prompts.expect(QStringLiteral("Are you sure you want to cancel this booking?"), Answer::Yes);
             m.cmdSimpleCalCancel->click();
             EXPECT_EQ(m.gManifest->rows(), 1);
             m.cmdCancel->click();
         },
         false, false, 1},
    };
    for (const Case& c : cases) {
        Manifest f;
        const core::Id ann = f.booking("Ann", "Adams", 3);
        f.booking("Zed", "Young", 2);
        // Another booking is open in the booking view.
        f.main.bookingView->mnuReservationAdd_Click();
        const core::Id open = f.main.bookingView->bookingId();
        f.main.ShowArrivals();
        f.expectManifest([&](ManifestDialog& m) { c.work(f, m); });
        f.main.arrivals->cmdManifest->click();
        EXPECT_TRUE(f.modal.done()) << c.how;
        // The open booking, empty, is removed when the booking view leaves it for another.
        const bool leftTheOpenOne = c.editsAnn || c.startsOnTheDeparture;
        EXPECT_EQ(f.bookings(), c.bookingsLeft + (leftTheOpenOne ? 0 : 1)) << c.how;
        if (c.editsAnn) {
            EXPECT_EQ(f.main.bookingView->bookingId(), ann) << c.how;
        } else if (c.startsOnTheDeparture) {
            const core::Id started = f.main.bookingView->bookingId();
            EXPECT_NE(started, open) << c.how;
            EXPECT_EQ(f.db.value("SELECT TourInstanceID FROM BookingTourInstance WHERE BookingID = ?", {started})->toInteger(),
                      f.departure)
                << c.how;
        } else {
            EXPECT_EQ(f.main.currentView(), f.main.arrivals) << c.how;
            EXPECT_EQ(f.main.bookingView->bookingId(), open) << c.how;
        }
    }
}

TEST(ManifestDialog, PrintsTheManifestAndAReceiptWithoutTouchingTheOpenBooking) {
    Manifest f;
    f.booking("Ann", "Adams", 3);
    f.main.bookingView->mnuReservationAdd_Click();
    const core::Id open = f.main.bookingView->bookingId();
    f.main.ShowArrivals();
    f.expectManifest([&](ManifestDialog& m) {
        m.cmdPrintManifest->click();
        m.cmdPrintReceipt->click();
        EXPECT_TRUE(m.isVisible() || !m.result());
        m.cmdCancel->click();
    });
    f.main.arrivals->cmdManifest->click();
    ASSERT_EQ(f.open.opened.size(), 2u);
    EXPECT_TRUE(f.open.opened[0].toLocalFile().contains(QStringLiteral("/Rec")));
    EXPECT_EQ(f.main.bookingView->bookingId(), open);
}

TEST(ManifestDialog, NothingToActOn) {
    Manifest f;
    f.expectManifest([&](ManifestDialog& m) {
        EXPECT_EQ(m.gManifest->rows(), 0);
        EXPECT_EQ(m.lblTotal->text(), QStringLiteral("0"));
        for (QPushButton* b : {m.cmdSimpleCalCancel, m.cmdSimpleCalShowSummary, m.cmdPrintReceipt}) {
            f.prompts.expect(QStringLiteral("No reservation has been selected. Select a reservation from the "
                                            "Reservation List and try again."));
            b->click();
        }
        // The manifest of a departure without bookings is still printed.
        m.cmdPrintManifest->click();
        m.cmdCancel->click();
    });
    f.main.arrivals->cmdManifest->click();
    EXPECT_EQ(f.open.opened.size(), 1u);

    // The placeholder row of an empty day opens nothing; a blank calendar cell neither.
    f.main.arrivals->dtCalendar->setSelectedDate(test::kNow.date().addDays(5));
    f.main.ShowArrivals();
    f.prompts.expect(QStringLiteral("No tour has been selected. Select a tour from the Reservation List and try again."));
    f.main.arrivals->cmdManifest->click();
    emit f.main.calendarView->MainCalendar->CalendarClick(0);
    EXPECT_TRUE(f.modal.done());
}

}  // namespace
