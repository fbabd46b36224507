// Every list, grid, combo and calendar of the program, worked by the keyboard and then by the
// mouse on a screen of its own: both ways tell the owner once, and the owner shows the same.

#include "config/seasons_dialog.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "store/departures.h"
#include "store/tours.h"
#include "support/fixture.h"
#include "tours/add_tour_record.h"
#include "tours/tour_config_dialog.h"
#include "tours/tour_notes_dialog.h"
#include "widgets/grid.h"
#include "widgets/notes_box.h"
#include "widgets/selection.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTableView>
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
    Ledger() {
        const QDate today = test::kNow.date();
        const core::Id bay = tour(QStringLiteral("Bay"), QStringLiteral("Boats"));
        const core::Id harbour = tour(QStringLiteral("Harbour"), QStringLiteral("Walks"));
        departure(bay, at(today, 9), at(today, 17));
        departure(bay, at(today.addDays(1), 9), at(today.addDays(1), 17));
        departure(harbour, at(today, 10), at(today.addDays(2), 12));
        departure(harbour, at(today.addDays(7), 10), at(today.addDays(7), 12));
        departure(harbour, at(today.addDays(2), 10), at(today.addDays(2), 12));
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

// What a control has chosen, and how the mouse chooses the same.
struct Chosen {
    int row = -1;
    QDate day;
};

Chosen chosenIn(QWidget& control) {
    if (auto* calendar = qobject_cast<QCalendarWidget*>(&control)) return {-1, calendar->selectedDate()};
    if (auto* combo = qobject_cast<QComboBox*>(&control)) return {combo->currentIndex(), {}};
    if (auto* list = qobject_cast<widgets::ListBox*>(&control)) return {list->selectedRow(), {}};
    if (auto* grid = qobject_cast<widgets::Grid*>(&control)) return {grid->selectedRow(), {}};
    return {};
}

void clickRow(QAbstractItemView& view, int row) {
    const QRect cell = view.visualRect(view.model()->index(row, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
}

void chooseByMouse(QWidget& control, const Chosen& target) {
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
    if (auto* view = qobject_cast<QAbstractItemView*>(&control)) clickRow(*view, target.row);
}

const char* noticeOf(QWidget& control) {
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
        byKeys = c.shows(f, *s.top);
        EXPECT_EQ(notices.count(), 1);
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
    EXPECT_EQ(notices.count(), 1);
    EXPECT_EQ(chosenIn(*control).row, target.row);
    EXPECT_EQ(chosenIn(*control).day, target.day);
    EXPECT_EQ(c.shows(f, *s.top), byKeys);
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryChooser, testing::Range<size_t>(0, cases().size()));

}  // namespace
