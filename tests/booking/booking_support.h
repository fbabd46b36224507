#pragma once
// A main window on a test database with tours, departures and items to book.

#include "shell/main_window.h"
#include "support/fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace test {

inline QDateTime on(int year, int month, int day, int hour = 9) { return {QDate(year, month, day), QTime(hour, 0)}; }

struct Booking : Fixture {
    Booking() {
        main.load();
        main.show();
        activate();
        auto& db = ctx.db();
        db.run("INSERT INTO Tour (Name, TaxRateID, CommissionID) VALUES ('Harbour Cruise', 2, 1)");
        tour = db.lastInsertId();
    }
    // A departure of the tour: 40.00 a person unless said otherwise.
    qint64 departure(const QDateTime& from, const QDateTime& to, int maxPeople = 10,
                     const char* basis = "Per Person per Tour", qint64 unitPrice = 400000) {
        ctx.db().run("INSERT INTO TourInstance (TourID, FromDate, ToDate, MinPeople, MaxPeople, ChargeForEach, UnitPrice) "
                     "VALUES (?, ?, ?, 1, ?, ?, ?)",
                     {tour, from, to, maxPeople, basis, unitPrice});
        return ctx.db().lastInsertId();
    }
    // Another booking of `adults` guests on a departure.
    qint64 otherBooking(qint64 departure, int adults) {
        ctx.db().run("INSERT INTO Booking (NoAdults) VALUES (?)", {adults});
        const qint64 id = ctx.db().lastInsertId();
        ctx.db().run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {id, departure});
        return id;
    }
    qint64 count(const char* sql) { return ctx.db().value(platform::Sql(sql))->toInteger(); }
    // Types as a keyboard does, one character a key press (QTest's own typing takes ASCII only),
    // into a line edit or the card box.
    template <class Box>
    void type(Box* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &release);
        }
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    }
    // Makes the main window the active one again, as after a dialog on the screen has closed.
    void activate() {
        main.windowHandle()->requestActivate();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(&main);
    }
    // Presses Alt and `key`, as the keyboard does: the focus stays where it is. A button answers its
    // access key with an animated click, which comes from the event loop.
    void accessKey(Qt::Key key, QAbstractButton* button) {
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        if (clicked.isEmpty()) clicked.wait(2000);
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void next() { click(view().cmdNext[0]); }
    booking::BookingView& view() { return *main.bookingView; }
    // Starts a booking where no departure is listed.
    void startWithoutDepartures() {
        prompts.expect(QStringLiteral("No tours are available for the booking dates entered."));
        main.menus.mnuReservationAdd->trigger();
    }
    // Starts a new booking, whatever is in progress, with a departure of today chosen: one at no
    // charge, so that its tour line adds nothing to the money.
    void startOnToday() {
        if (today == 0) today = departure(on(2026, 12, 29), on(2026, 12, 29, 17), 10, "Per Tour", 0);
        main.DoEditBooking(0);
        choose(today);
    }
    // Clicks the label of step `i`, as the user does; the step changes once the click is over.
    void jump(int i) {
        click(view().lblStep[static_cast<size_t>(i)]);
        QCoreApplication::processEvents();
    }
    core::Id bookingId() { return view().bookingId(); }
    qint64 step() { return view().bookingStep(); }
    // Selects the list entry of a departure as a click does.
    void choose(qint64 departure) {
        auto* list = view().lstTours;
        for (int i = 0; i < list->count(); ++i)
            if (list->entryData(i) == departure) {
                list->scrollToItem(list->item(i));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
            }
    }
    shell::MainWindow main{ui};
    qint64 tour = 0;
    qint64 today = 0;
};

}  // namespace test
