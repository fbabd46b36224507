// Every list, grid, combo and calendar of the program, worked by the keyboard and then by the
// mouse on a screen of its own: both ways tell the owner once, and the owner shows the same.

#include "booking/customer_search_dialog.h"
#include "booking/find_booking_dialog.h"
#include "booking/summary_dialog.h"
#include "calendar/calendar_view.h"
#include "charges/commission_accounts.h"
#include "charges/commission_payments.h"
#include "charges/invoice_line_dialog.h"
#include "charges/items.h"
#include "charges/payment_methods.h"
#include "charges/tax_rates.h"
#include "config/naming_page.h"
#include "config/room_dialog.h"
#include "config/settings_dialog.h"
#include "config/setup_wizard.h"
#include "config/seasons_dialog.h"
#include "config/setup_record.h"
#include "config/unit_list_page.h"
#include "core/settings_table.h"
#include "customers/booking_history.h"
#include "customers/customers_view.h"
#include "customers/find_customer.h"
#include "documents/manifest_dialog.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "store/departures.h"
#include "store/tours.h"
#include "support/fixture.h"
#include "tours/add_tour_record.h"
#include "tours/add_tour_wizard.h"
#include "tours/tour_config_dialog.h"
#include "tours/tour_notes_dialog.h"
#include "reports/reports_view.h"
#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/list_dialog.h"
#include "widgets/notes_box.h"
#include "widgets/selection.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

QDateTime at(const QDate& day, int hour) { return QDateTime(day, QTime(hour, 0)); }

// The ledger every screen shows: two tours with notes, departures on and around today.
struct Ledger : test::Fixture {
    shell::MainWindow main{ui};
    platform::Database& db = (main.load(), ctx.db());
    tours::AddTourRecord record;
    config::SetUpRecord setUp;
    Ledger() {
        const QDate today = test::kNow.date();
        const core::Id bay = tour(QStringLiteral("Bay"), QStringLiteral("Boats"));
        const core::Id harbour = tour(QStringLiteral("Harbour"), QStringLiteral("Walks"));
        departure(bay, at(today, 9), at(today, 17));
        departure(bay, at(today.addDays(1), 9), at(today.addDays(1), 17));
        departure(harbour, at(today, 10), at(today.addDays(2), 12));
        departure(harbour, at(today.addDays(7), 10), at(today.addDays(7), 12));
        departure(harbour, at(today.addDays(2), 10), at(today.addDays(2), 12));
        db.run("INSERT INTO Customer (FirstName, LastName) VALUES ('Ann', 'Avery'), ('Ben', 'Brook')");
        db.run("INSERT INTO Commission (Name) VALUES ('Agent'), ('Hotel desk')");
        db.run("INSERT INTO Item (Name, SaleAmount, TaxRateID) VALUES ('Guide', 250000, 2), ('Lunch', 90000, 1)");
    }
    core::Id tour(const QString& name, const QString& notes) {
        return store::addTour(db, {name, 2, 10, notes, QStringLiteral("Per Tour"), core::Money::fromWhole(40), 1},
                              std::nullopt);
    }
    void departure(core::Id ofTour, const QDateTime& from, const QDateTime& to) {
        store::addDeparture(db, {from, to, ofTour, QString(), 10, 2, false, QStringLiteral("Per Tour"), {}});
    }
};

QString gridText(const widgets::Grid& grid) {
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r) rows << grid.grid().text(r, 0) + QLatin1Char('/') + grid.grid().text(r, 1);
    return rows.join(QLatin1Char(';'));
}

// What a control has chosen, and how the mouse chooses the same. A grid that selects no rows
// chooses a cell: its column counts too.
struct Chosen {
    int row = -1;
    QDate day;
    int column = 0;
};

Chosen chosenIn(QWidget& control) {
    if (auto* calendar = qobject_cast<QCalendarWidget*>(&control)) return {-1, calendar->selectedDate()};
    if (auto* picker = qobject_cast<widgets::DatePicker*>(&control)) return {-1, picker->value()};
    if (auto* combo = qobject_cast<QComboBox*>(&control)) return {combo->currentIndex(), {}};
    if (auto* list = qobject_cast<widgets::ListBox*>(&control)) return {list->selectedRow(), {}};
    if (auto* grid = qobject_cast<widgets::Grid*>(&control))
        return {grid->selectedRow(), {},
                grid->selectionMode() == QAbstractItemView::NoSelection ? grid->currentIndex().column() : 0};
    return {};
}

void clickRow(QAbstractItemView& view, int row, int column = 0) {
    const QRect cell = view.visualRect(view.model()->index(row, column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
}

void chooseByMouse(QWidget& control, const Chosen& target) {
    if (auto* picker = qobject_cast<widgets::DatePicker*>(&control)) {
        // The day is clicked in the calendar that the box's button opens.
        auto* drop = picker->findChild<QToolButton*>(picker->objectName() + QStringLiteral("_drop"));
        QTest::mouseClick(drop, Qt::LeftButton);
        auto* popup = picker->findChild<QWidget*>(picker->objectName() + QStringLiteral("_calendar"));
        chooseByMouse(*popup->findChild<widgets::MonthCalendar*>(), target);
        return;
    }
    if (auto* calendar = qobject_cast<QCalendarWidget*>(&control)) {
        // The day's cell lies as many cells on from the chosen day's as days lie between them.
        auto* days = calendar->findChild<QTableView*>();
        const QModelIndex from = days->currentIndex();
        const int cell = from.row() * 7 + from.column() + static_cast<int>(calendar->selectedDate().daysTo(target.day));
        const QRect rect = days->visualRect(days->model()->index(cell / 7, cell % 7));
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, rect.center());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        const QPoint centre = list->visualRect(list->model()->index(target.row, 0)).center();
        QTest::mouseMove(list->viewport(), centre);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) clickRow(*view, target.row, target.column);
}

const char* noticeOf(QWidget& control) {
    if (qobject_cast<widgets::DatePicker*>(&control)) return SIGNAL(dateChanged(QDate));
    if (qobject_cast<widgets::MonthCalendar*>(&control)) return SIGNAL(dayChanged());
    if (qobject_cast<widgets::Grid*>(&control)) return SIGNAL(rowChanged());
    return SIGNAL(clicked());
}

struct Screen {
    std::unique_ptr<QWidget> own;  // a dialog of the case's own; the main window otherwise
    QWidget* top = nullptr;
};

struct Case {
    const char* screen;
    const char* control;
    const char* reach;
    std::vector<QKeySequence> keys;
    std::function<Screen(Ledger&)> open;
    std::function<QString(Ledger&, QWidget& top)> shows;
    int notices = 1;  // what one choice tells the owner
};

Screen ownDialog(QWidget* dialog) { return {std::unique_ptr<QWidget>(dialog), dialog}; }

Screen simpleCalendar(Ledger& f) {
    f.main.ShowArrivals();
    return {nullptr, &f.main};
}

QString arrivals(Ledger& f, QWidget&) { return gridText(*f.main.arrivals->gArrivals) + QLatin1Char('#') +
                                               QString::number(f.main.arrivals->gArrivals->selectedRowData()); }

template <class D>
D& as(QWidget& top) {
    return static_cast<D&>(top);
}

// A command that reads the chosen row when it runs: the dialog it opens, and the name it shows.
QString opened(Ledger& f, QPushButton& command, const char* dialog, const char* nameBox = "txtName") {
    QString name = QStringLiteral("<none>");
    f.modal.expect(QString::fromLatin1(dialog), [&name, nameBox](QDialog& d) {
        name = d.findChild<QLineEdit*>(QString::fromLatin1(nameBox))->text();
        return int(QDialog::Rejected);
    });
    command.click();
    return name;
}

// A list-and-edit dialog whose Edit opens the chosen row.
Case listEdit(const char* screen, const char* control, std::function<widgets::ListDescription()> description,
              const char* editor) {
    return {screen, control, "Setup menu, Edit", {QKeySequence(Qt::Key_Down)},
            [description](Ledger& f) { return ownDialog(new widgets::ListDialog(f.ui, description())); },
            [editor](Ledger& f, QWidget& top) { return opened(f, *as<widgets::ListDialog>(top).cmdEdit, editor); }};
}

Screen settingsDialog(Ledger& f) {
    auto* dialog = new config::SettingsDialog(f.ui);
    dialog->fill();
    return ownDialog(dialog);
}

// What `command`, which closes the dialog, leaves for `read`; the dialog shows again for what follows.
QString keptBy(QWidget& top, QPushButton& command, const std::function<QString()>& read) {
    command.click();
    const QString kept = read();
    top.show();
    QApplication::setActiveWindow(&top);
    return kept;
}

QString storedByOk(Ledger& f, QWidget& top, const core::TextSetting& key) {
    return keptBy(top, *as<config::SettingsDialog>(top).cmdOk, [&f, &key] { return f.settings.get(key); });
}

// A booking of a customer on a departure, with its notes and one invoice line of `whole`.
void booked(Ledger& f, core::Id customer, core::Id departure, const char* notes, qint64 whole) {
    f.db.run("INSERT INTO Booking (CustomerID, NoAdults, Notes) VALUES (?, 2, ?)",
             {customer, QString::fromLatin1(notes)});
    const core::Id booking = f.db.lastInsertId();
    f.db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) VALUES (?, ?)", {booking, departure});
    f.db.run("INSERT INTO InvoiceLine (BookingID, Quantity, Name, Amount) VALUES (?, 1, 'Seat', ?)",
             {booking, core::Money::fromWhole(whole)});
}

// Ann on the Bay tour today, Ben on the Harbour tour from today.
void twoBookings(Ledger& f) {
    booked(f, 1, 1, "Ann's notes", 40);
    booked(f, 2, 3, "Ben's notes", 25);
}

// The reports view, its graph chosen as a user would.
Screen reportsView(Ledger& f, int graph) {
    twoBookings(f);
    f.main.mnuReports_Click();
    if (graph > 0) f.main.reportsView->cboGraphType->select(graph);
    return {nullptr, &f.main};
}

// The chart as drawn: its style, and each row's label and value.
QString chart(Ledger& f, QWidget&) {
    const reports::Chart& c = *f.main.reportsView->c;
    QStringList rows{QString::number(c.style()), QString::number(f.main.reportsView->picReportRoom->isVisibleTo(&f.main))};
    for (const auto& point : c.points()) rows << point.label + QLatin1Char('=') + QString::number(point.value);
    return rows.join(QLatin1Char(';'));
}

Screen commissionPayments(Ledger& f) {
    f.db.run("INSERT INTO CommissionPayment (CommissionID, Amount, SubmittedDate, Notes) VALUES "
             "(2, 100000, '2026-12-01 10:00:00', 'to the agent'), (3, 200000, '2026-12-02 10:00:00', 'to the desk')");
    return ownDialog(new widgets::ListDialog(f.ui, charges::commissionPaymentsList()));
}

Screen customersView(Ledger& f) {
    f.main.mnuCustomersView_Click();
    return {nullptr, &f.main};
}

Screen unitList(Ledger& f) {
    f.setUp.WizConfig_CommoditySingular = QStringLiteral("Room");
    f.setUp.WizConfig_Rooms = {{-1, false, QStringLiteral("Red")}, {-1, false, QStringLiteral("Blue")},
                               {-1, false, QStringLiteral("Green")}};
    auto* page = new config::UnitListPage(f.ui, f.setUp);
    page->load();
    return ownDialog(page);
}

// Ann's booking of today's first departure, her booking of a week on and Ben's of the day after
// tomorrow, each with its words in its notes. Ann's first booking has two lines of its own, and a
// unit of the older link table each of hers, named so that the unit order is not the time order.
struct Booked {
    core::Id annToday = 0;
    core::Id annLater = 0;
    core::Id ben = 0;
};

Booked book(Ledger& f) {
    auto& db = f.db;
    const auto id = [&db](const char* sql) { return db.value(platform::Sql(sql))->toInteger(); };
    const core::Id ann = id("SELECT ID FROM Customer WHERE FirstName = 'Ann'");
    const core::Id ben = id("SELECT ID FROM Customer WHERE FirstName = 'Ben'");
    // `departure` counts the departures in the order of their times, from 0.
    const auto booking = [&db](core::Id customer, int departure, const char* notes) {
        db.run("INSERT INTO Booking (CustomerID, NoAdults, Notes) VALUES (?, 2, ?)", {customer, notes});
        const core::Id b = db.lastInsertId();
        db.run("INSERT INTO BookingTourInstance (BookingID, TourInstanceID) "
               "SELECT ?, ID FROM TourInstance ORDER BY FromDate, ID LIMIT 1 OFFSET ?",
               {b, departure});
        return b;
    };
    Booked b;
    b.annToday = booking(ann, 0, "Ann today");
    b.ben = booking(ben, 3, "Ben in two days");
    b.annLater = booking(ann, 4, "Ann in a week");
    db.run("INSERT INTO InvoiceLine (BookingID, ItemID, Quantity, Name, Amount, TaxRatePercentage) "
           "VALUES (?1, 2, 1, 'Map', 50000, 0), (?1, 2, 2, 'Ferry', 120000, 0)",
           {b.annToday});
    db.run("INSERT INTO room (Name) VALUES ('Zeta'), ('Alpha')");
    db.run("INSERT INTO bookingroom (BookingID, roomid) SELECT ?, ID FROM room WHERE Name = 'Zeta'", {b.annToday});
    db.run("INSERT INTO bookingroom (BookingID, roomid) SELECT ?, ID FROM room WHERE Name = 'Alpha'", {b.annLater});
    return b;
}

QString notesOf(Ledger& f, std::optional<core::Id> booking) {
    if (!booking) return QStringLiteral("<none>");
    return f.db.value("SELECT Notes FROM Booking WHERE ID = ?", {*booking})->toText();
}

// A dialog that a command closes opens again, for the keys that follow.
void reopen(QWidget& top) {
    top.show();
    QApplication::setActiveWindow(&top);
}

// Ann's first booking on the booking view at `step`, with a booking field and a list field of the
// customer's to choose in.
Screen bookingStep(Ledger& f, int step) {
    f.settings.set(core::setting::EnableCustomField, true);
    f.db.run("INSERT INTO BookingUDF (Name) VALUES ('Window seat'), ('Aisle seat')");
    f.db.run("INSERT INTO CustomerUDF (ID, Name, Type, Pos) VALUES (3, 'Size', 'combobox', 3)");
    f.db.run("INSERT INTO CustomerUDFOption (itemCustomFieldID, option) VALUES (3, 'S'), (3, 'L'), (3, 'M')");
    const Booked b = book(f);
    f.main.DoEditBooking(b.annToday);
    if (step == 2) f.prompts.expect(QStringLiteral("Update existing booking dates?"), core::Answer::No);
    f.main.bookingView->ShowBookingStep(step);
    return {nullptr, &f.main};
}

// What the customer step stores for the booking and its customer when it is performed.
QString customerStepStores(Ledger& f, QWidget&) {
    if (!f.main.bookingView->PerformBookingStep(1)) return QStringLiteral("<refused>");
    const core::Id booking = f.main.bookingView->bookingId();
    return f.db.value("SELECT BookingUDFID FROM Booking WHERE ID = ?", {booking})->toText() + QLatin1Char('/') +
           f.db.value("SELECT d.Data FROM CustomerUDFData d JOIN Booking b ON b.CustomerID = d.CustomerID "
                      "WHERE b.ID = ? AND d.CustomerUDFID = 3",
                      {booking})
               .value_or(platform::SqlValue(QStringLiteral("<none>")))
               .toText();
}

// The notes of the booking whose summary a command opens.
QString summaryOf(Ledger& f, QPushButton& command) {
    QString notes = QStringLiteral("<none>");
    f.modal.expect(QStringLiteral("frmBookingSummary"), [&notes](QDialog& d) {
        notes = d.findChild<widgets::NotesBox*>(QStringLiteral("txtBookingNotes"))->toPlainText();
        return int(QDialog::Rejected);
    });
    command.click();
    return notes;
}

Screen findBooking(Ledger& f) {
    book(f);
    auto* dialog = new booking::FindBookingDialog(f.ui);
    dialog->chkArrive->setChecked(true);
    dialog->cmdOk_Click();
    return ownDialog(dialog);
}

Screen customerSearch(Ledger& f) {
    auto* dialog = new booking::CustomerSearchDialog(f.ui);
    dialog->RefreshCustomerScreen(1, 0);
    return ownDialog(dialog);
}

Screen findCustomer(Ledger& f) {
    auto* dialog = new customers::FindCustomer(f.ui, f.main.customersView->bookingCommands);
    dialog->contact.txtLastname->setText(QStringLiteral("r"));
    dialog->cmdOK_Click();
    return ownDialog(dialog);
}

Screen bookingHistory(Ledger& f) {
    book(f);
    const core::Id ann = f.db.value("SELECT ID FROM Customer WHERE FirstName = 'Ann'")->toInteger();
    return ownDialog(new customers::BookingHistory(f.ui, ann, f.main.customersView->bookingCommands));
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"Configure Tours", "lstTours", "Tours menu, the first tour chosen", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return ownDialog(new tours::TourConfigDialog(f.ui, f.record)); },
         [](Ledger&, QWidget& top) { return gridText(*as<tours::TourConfigDialog>(top).gTourDates); }},
        {"Configure Tours", "lstTours", "type-ahead", {QKeySequence(Qt::Key_H)},
         [](Ledger& f) { return ownDialog(new tours::TourConfigDialog(f.ui, f.record)); },
         [](Ledger&, QWidget& top) { return gridText(*as<tours::TourConfigDialog>(top).gTourDates); }},
        {"Configure Tours", "gTourDates", "Tab to the tour dates", {QKeySequence(Qt::CTRL | Qt::Key_End)},
         [](Ledger& f) { return ownDialog(new tours::TourConfigDialog(f.ui, f.record)); },
         [](Ledger&, QWidget& top) {
             return QString::number(as<tours::TourConfigDialog>(top).gTourDates->selectedRowData());
         }},
        {"Simple Calendar", "dtCalendar", "the first view", {QKeySequence(Qt::Key_Right)}, simpleCalendar, arrivals},
        {"Simple Calendar", "dtCalendar", "the first view", {QKeySequence(Qt::Key_Down)}, simpleCalendar, arrivals},
        {"Simple Calendar", "dtCalendar", "the first view", {QKeySequence(Qt::Key_End)}, simpleCalendar, arrivals},
        {"Simple Calendar", "gArrivals", "the first view", {QKeySequence(Qt::Key_PageDown)}, simpleCalendar,
         arrivals},
        {"High/Low Seasons", "lstList", "Setup menu", {QKeySequence(Qt::Key_PageDown)},
         [](Ledger& f) {
             f.db.run("UPDATE Season SET HighLow = 'H' WHERE Month > 6");
             return ownDialog(new config::SeasonsDialog(f.ui));
         },
         [](Ledger&, QWidget& top) { return as<config::SeasonsDialog>(top).cboHighLow->currentText(); }},
        {"Tour Notes", "lstRooms", "Bookings menu", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return ownDialog(new tours::TourNotesDialog(f.ui)); },
         [](Ledger&, QWidget& top) { return as<tours::TourNotesDialog>(top).txtNotes->toPlainText(); }},
        {"Help", "lstContents", "Help menu, Contents", {QKeySequence(Qt::Key_Down)},
         [](Ledger&) { return ownDialog(new shell::HelpViewer(QStringLiteral(PELLOR_SOURCE_DIR "/data/help"))); },
         [](Ledger&, QWidget& top) { return as<shell::HelpViewer>(top).currentPage(); }},
        listEdit("Tax Rates", "lstItems", charges::taxRatesList, "frmAddTaxRate"),
        listEdit("Chargeable Items", "lstItems", charges::itemsList, "frmChargeableItemAdd"),
        listEdit("Payment Methods", "lstItems", charges::paymentMethodsList, "frmAddPaymentMethod"),
        listEdit("Commission Accounts", "lstItems", charges::accountsList, "frmAddAccount"),
        {"Room Details", "cboChargePer", "Setup menu, Add", {QKeySequence(Qt::Key_W)},
         [](Ledger& f) { return ownDialog(new config::RoomDialog(f.ui, std::nullopt)); },
         [](Ledger&, QWidget& top) {
             return QString::number(as<config::RoomDialog>(top).txtLowWeekendPrice->isEnabled());
         }},
        {"Room Details", "cboAccount", "Setup menu, Add", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return ownDialog(new config::RoomDialog(f.ui, std::nullopt)); },
         [](Ledger&, QWidget& top) {
             return QString::number(as<config::RoomDialog>(top).txtCommissionPercentage->isEnabled());
         }},
        {"Settings", "cmdPostcode", "Configure menu, Settings", {QKeySequence(Qt::Key_Down)}, settingsDialog,
         [](Ledger& f, QWidget& top) { return storedByOk(f, top, core::setting::PostCode); }},
        {"Settings", "cmdChargePer", "Configure menu, Settings", {QKeySequence(Qt::Key_End)}, settingsDialog,
         [](Ledger& f, QWidget& top) { return storedByOk(f, top, core::setting::ChargePer); }},
        {"Set-up regional", "cmdPostcode", "set-up wizard, regional page", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) {
             f.setUp.WizConfig_PostCode = QStringLiteral("Post Code");
             auto* page = new config::RegionalPage(f.ui, f.setUp);
             page->load();
             return ownDialog(page);
         },
         [](Ledger& f, QWidget& top) {
             return keptBy(top, *as<config::RegionalPage>(top).cmdNext, [&f] { return f.setUp.WizConfig_PostCode; });
         }},
        {"Reports", "cboGraphType", "Reports menu", {QKeySequence(Qt::Key_End)},
         [](Ledger& f) { return reportsView(f, 0); }, chart},
        {"Reports", "cboGraphStyle", "Reports menu", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return reportsView(f, 0); }, chart},
        {"Reports", "cboReportRoom", "Reports menu, revenue by week", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return reportsView(f, 3); }, chart},
        {"Reports", "dtReport", "Reports menu, reservations by week", {QKeySequence(Qt::Key_Up)},
         [](Ledger& f) { return reportsView(f, 2); }, chart},
        {"Manifest", "gManifest", "Simple Calendar, View Manifest", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) {
             booked(f, 1, 3, "Ann's notes", 40);
             booked(f, 2, 3, "Ben's notes", 25);
             return ownDialog(new documents::ManifestDialog(f.ui, 3, nullptr));
         },
         [](Ledger& f, QWidget& top) {
             QString notes = QStringLiteral("<none>");
             f.modal.expect(QStringLiteral("frmBookingSummary"), [&notes](QDialog& d) {
                 notes = static_cast<booking::SummaryDialog&>(d).txtBookingNotes->toPlainText();
                 return int(QDialog::Rejected);
             });
             as<documents::ManifestDialog>(top).cmdSimpleCalShowSummary->click();
             return notes;
         }},
        {"Commission Payments", "gPayments", "Commissions menu, Edit", {QKeySequence(Qt::Key_Down)},
         commissionPayments,
         [](Ledger& f, QWidget& top) {
             return opened(f, *as<widgets::ListDialog>(top).cmdEdit, "frmAddCommissionPayment", "txtNotes");
         }},
        {"Commission Payments", "cboAccount", "Commissions menu", {QKeySequence(Qt::Key_Down)}, commissionPayments,
         [](Ledger&, QWidget& top) { return gridText(*as<widgets::ListDialog>(top).gItems); }},
        {"Advanced Calendar", "g", "Calendar menu, Enter on a departure",
         {QKeySequence(Qt::Key_Down), QKeySequence(Qt::Key_Right)},
         [](Ledger& f) {
             f.main.mnuCalendar_Click();
             return Screen{nullptr, &f.main};
         },
         [](Ledger& f, QWidget&) {
             const calendar::CalendarControl& control = *f.main.calendarView->MainCalendar;
             const QModelIndex cell = control.g->currentIndex();
             // Enter on a cell without a departure opens nothing.
             if (!cell.isValid() || control.departureAt(cell.row() + 1, cell.column()) == 0)
                 return QStringLiteral("<none>");
             QString shown;
             f.modal.expect(QStringLiteral("frmManifest"), [&shown](QDialog& d) {
                 shown = static_cast<documents::ManifestDialog&>(d).lblInstructions->text();
                 return int(QDialog::Rejected);
             });
             QTest::keyClick(control.g, Qt::Key_Return);
             EXPECT_TRUE(f.modal.done());
             return shown;
         }},
        {"Invoice Item", "cboItemList", "payment step, Add", {QKeySequence(Qt::Key_End)},
         [](Ledger& f) { return ownDialog(new charges::InvoiceLineDialog(f.ui, 0, std::nullopt, {})); },
         [](Ledger&, QWidget& top) {
             const auto& d = as<charges::InvoiceLineDialog>(top);
             return d.txtUnitPrice->text() + QLatin1Char('/') + QString::number(d.txtNewItem->isVisibleTo(&d));
         }},
        {"Set-up naming", "cboList", "set-up wizard, second page", {QKeySequence(Qt::Key_End)},
         [](Ledger& f) {
             auto* page = new config::NamingPage(f.ui, f.setUp);
             page->load();
             return ownDialog(page);
         },
         [](Ledger&, QWidget& top) {
             return QString::number(as<config::NamingPage>(top).txtSingular->isVisibleTo(&top));
         }},
        {"Set-up units", "lstRooms", "set-up wizard, Remove", {QKeySequence(Qt::Key_End)}, unitList,
         [](Ledger&, QWidget& top) {
             auto& page = as<config::UnitListPage>(top);
             if (page.lstRooms->selectedRow() < 0) return QStringLiteral("<none>");
             page.cmdRemove->click();
             QStringList left;
             for (int r = 0; r < page.lstRooms->count(); ++r) left << page.lstRooms->item(r)->text();
             return left.join(QLatin1Char(','));
         }},
        {"Customers", "cboCustView", "Customers menu", {QKeySequence(Qt::Key_End)}, customersView,
         [](Ledger& f, QWidget&) { return QString::number(f.main.customersView->gcust->rows()); }},
        {"Customers", "gcust", "Customers menu, View/Edit Customer", {QKeySequence(Qt::CTRL | Qt::Key_End)}, customersView,
         [](Ledger& f, QWidget&) {
             return opened(f, *f.main.customersView->cmdEditCustomer, "frmCustomer", "txtFirstname");
         }},
        {"Payment step", "cboPaymentMethod", "Bookings menu, step label 3", {QKeySequence(Qt::Key_Up)},
         [](Ledger& f) { return bookingStep(f, 2); },
         [](Ledger& f, QWidget&) {
             const auto& step = *f.main.bookingView->paymentStep;
             return QString::number(step.picCreditCardInfo->isVisibleTo(&step));
         }},
        {"Payment step", "gNewInvoice", "Bookings menu, step label 3, Edit Item", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return bookingStep(f, 2); },
         [](Ledger& f, QWidget&) {
             return opened(f, *f.main.bookingView->paymentStep->cmdEditOrderItem, "frmInvoiceItemAdd", "txtNewItem");
         }},
        {"Customer step", "cboBookingUDF", "Bookings menu, step label 2, Next", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return bookingStep(f, 1); }, customerStepStores},
        {"Customer step", "cboCustom_0", "Bookings menu, step label 2, Next", {QKeySequence(Qt::Key_End)},
         [](Ledger& f) { return bookingStep(f, 1); }, customerStepStores},
        {"Customer Search", "gcust", "customer step, Search..., Select", {QKeySequence(Qt::Key_Down)},
         customerSearch,
         [](Ledger& f, QWidget& top) {
             auto& d = as<booking::CustomerSearchDialog>(top);
             d.cmdSelect->click();
             const auto chosen = d.chosen();
             reopen(top);
             return chosen ? f.db.value("SELECT FirstName FROM Customer WHERE ID = ?", {*chosen})->toText()
                           : QStringLiteral("<none>");
         }},
        {"Find Booking", "gres", "Bookings menu, View/Edit Booking", {QKeySequence(Qt::Key_Down)}, findBooking,
         [](Ledger& f, QWidget& top) {
             auto& d = as<booking::FindBookingDialog>(top);
             d.cmdEditCustomer->click();
             const QString notes = notesOf(f, d.chosen());
             reopen(top);
             return notes;
         }},
        {"Find Customer", "gcust", "Customers menu, Find, View/Edit Customer", {QKeySequence(Qt::CTRL | Qt::Key_End)},
         findCustomer,
         [](Ledger& f, QWidget& top) {
             return opened(f, *as<customers::FindCustomer>(top).cmdEditCustomer, "frmCustomer", "txtFirstname");
         }},
        {"Booking History", "cboSimpleCalSort", "Find Customer, a double-click", {QKeySequence(Qt::Key_Down)},
         bookingHistory,
         [](Ledger&, QWidget& top) { return gridText(*as<customers::BookingHistory>(top).gArrivals); }},
        {"Booking History", "gArrivals", "Find Customer, a double-click, Show Summary", {QKeySequence(Qt::Key_Down)},
         bookingHistory,
         [](Ledger& f, QWidget& top) {
             return summaryOf(f, *as<customers::BookingHistory>(top).cmdSimpleCalShowSummary);
         }},
        {"Add Tour Wizard charges", "cboTaxRate", "Tours menu, Add Tour, third page", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) {
             auto* page = new tours::TourChargesPage(f.ui, f.record);
             page->load();
             return ownDialog(page);
         },
         [](Ledger&, QWidget& top) {
             return QString::number(as<tours::TourChargesPage>(top).txtTaxName->isVisibleTo(&top));
         }},
        {"Item Details", "cboTaxRate", "payment step, Add Item", {QKeySequence(Qt::Key_End)},
         [](Ledger& f) { return ownDialog(new charges::InvoiceLineDialog(f.ui, 0, std::nullopt, {})); },
         [](Ledger&, QWidget& top) {
             const auto& d = as<charges::InvoiceLineDialog>(top);
             return d.txtTaxRateName->text() + QLatin1Char('/') + d.txtTaxRatePercentage->text() + QLatin1Char('/') +
                    QString::number(d.txtTaxRateName->isEnabled());
         }},
        {"Booking, Select Tours", "dtTourFrom", "Bookings menu, Add Booking", {QKeySequence(Qt::Key_Up)},
         [](Ledger& f) {
             f.main.mnuReservationAdd_Click();
             return Screen{nullptr, &f.main};
         },
         [](Ledger& f, QWidget&) {
             QStringList listed;
             const widgets::ListBox& tours = *f.main.bookingView->lstTours;
             for (int i = 0; i < tours.count(); ++i) listed << tours.item(i)->text();
             return listed.join(QLatin1Char(';'));
         }},
        {"Advanced Calendar", "DTPicker1", "Calendar menu", {QKeySequence(Qt::Key_Up)},
         [](Ledger& f) {
             f.main.mnuCalendar_Click();
             return Screen{nullptr, &f.main};
         },
         [](Ledger& f, QWidget&) {
             // The grid is drawn again once the events have run.
             QCoreApplication::processEvents();
             // Its first days: how many rows it shows follows the height it has been given.
             const widgets::Grid& grid = *f.main.calendarView->MainCalendar->g;
             return grid.model()->headerData(1, Qt::Horizontal).toString() + QLatin1Char('/') +
                    gridText(grid).section(QLatin1Char(';'), 0, 4);
         }},
        {"High/Low Seasons", "cboHighLow", "Setup menu, the first month chosen", {QKeySequence(Qt::Key_Down)},
         [](Ledger& f) { return ownDialog(new config::SeasonsDialog(f.ui)); },
         [](Ledger& f, QWidget& top) {
             return f.db.value("SELECT group_concat(HighLow, '') FROM (SELECT HighLow FROM Season ORDER BY Month)")
                        ->toText() +
                    QLatin1Char('/') + as<config::SeasonsDialog>(top).lstList->item(0)->text();
         },
         // The choice lists the months again with the month chosen, which chooses its season
         // again in the combo: a second notice, by the keys as by the mouse.
         2},
        {"Help", "lstIndex", "Help menu, Index", {QKeySequence(Qt::Key_End)},
         [](Ledger&) {
             auto* help = new shell::HelpViewer(QStringLiteral(PELLOR_SOURCE_DIR "/data/help"));
             help->showIndex();
             return ownDialog(help);
         },
         [](Ledger&, QWidget& top) { return as<shell::HelpViewer>(top).currentPage(); }},
    };
    return all;
}

class EveryChooser : public testing::TestWithParam<size_t> {};

TEST_P(EveryChooser, TheKeyboardTellsTheOwnerAsTheMouseDoes) {
    const Case& c = cases()[GetParam()];
    SCOPED_TRACE(std::string(c.screen) + " " + c.control + " (" + c.reach + ")");

    Chosen target;
    QString byKeys;
    {
        Ledger f;
        Screen s = c.open(f);
        s.top->show();
        QApplication::setActiveWindow(s.top);
        auto* control = s.top->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        const QString before = c.shows(f, *s.top);
        control->setFocus();
        QSignalSpy notices(control, noticeOf(*control));
        for (const QKeySequence& key : c.keys) QTest::keySequence(QApplication::focusWidget(), key);
        target = chosenIn(*control);
        // A command run by `shows` may choose afresh: the keys' notices are counted before it.
        EXPECT_EQ(notices.count(), c.notices);
        byKeys = c.shows(f, *s.top);
        EXPECT_NE(byKeys, before);
        EXPECT_TRUE(f.prompts.done());
    }
    Ledger f;
    Screen s = c.open(f);
    s.top->show();
    QApplication::setActiveWindow(s.top);
    auto* control = s.top->findChild<QWidget*>(QString::fromLatin1(c.control));
    QSignalSpy notices(control, noticeOf(*control));
    chooseByMouse(*control, target);
    EXPECT_EQ(notices.count(), c.notices);
    EXPECT_EQ(chosenIn(*control).row, target.row);
    EXPECT_EQ(chosenIn(*control).day, target.day);
    EXPECT_EQ(chosenIn(*control).column, target.column);
    EXPECT_EQ(c.shows(f, *s.top).toStdString(), byKeys.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryChooser, testing::Range<size_t>(0, cases().size()));

}  // namespace
