#include "errors/trap.h"
#include "support/fixture.h"
#include "widgets/date_picker.h"
#include "widgets/grid.h"
#include "widgets/grid_layout.h"
#include "widgets/selection.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(Selection, ByTextAndByHiddenNumber) {
    widgets::ComboBox combo(QStringLiteral("cbo"));
    int clicks = 0;
    QObject::connect(&combo, &widgets::ComboBox::clicked, [&] { ++clicks; });
    widgets::SelectCombo_ItemData(combo, QString());
    EXPECT_EQ(clicks, 0);
    combo.addEntry(QStringLiteral("Per Tour"), 7);
    combo.addEntry(QStringLiteral("Per Person per Tour"), 7);
    combo.addEntry(QStringLiteral("Other"), 9);
    widgets::SelectCombo(combo, QStringLiteral("per tour"));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(clicks, 0);
    widgets::SelectCombo(combo, QStringLiteral("Other"));
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(clicks, 1);
    widgets::SelectCombo_ItemData(combo, QStringLiteral("7"));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(widgets::SelectCombo_ItemData(combo, QStringLiteral("seven")), errors::TrappedError);
}

// The ways a choice changes without the user choosing, each of which must stay quiet or choose
// nothing, and the ways it changes by choice, each told once.
TEST(Selection, AListTellsOfEachChoiceOnceAndOfNoOther) {
    QWidget window;
    auto* list = new widgets::ListBox(QStringLiteral("lst"), &window);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    for (const char* name : {"Bay", "Cove", "Harbour"}) list->addEntry(QString::fromLatin1(name));
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy clicked(list, &widgets::ListBox::clicked);

    // The focus alone makes no row current.
    list->setFocus();
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(clicked.count(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->selectedRow(), 0);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_C);
    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(clicked.count(), 3);
    // One click on another row tells once; a click on the chosen row tells again.
    const auto click = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(2);
    EXPECT_EQ(clicked.count(), 4);
    click(2);
    EXPECT_EQ(clicked.count(), 5);
    // Ctrl with a click or Space leaves the row chosen.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(2)).center());
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->selectedRow(), 2);
    // Code: `select` tells once, changed or not; a refill is quiet.
    const int before = static_cast<int>(clicked.count());
    list->select(0);
    list->select(0);
    EXPECT_EQ(clicked.count(), before + 2);
    list->clear();
    EXPECT_EQ(clicked.count(), before + 2);
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST(Selection, AComboTellsOfTheKeysOnTheClosedBoxButNotOfItsFilling) {
    QWidget window;
    auto* combo = new widgets::ComboBox(QStringLiteral("cbo"), &window);
    QSignalSpy clicked(combo, &widgets::ComboBox::clicked);
    for (const char* name : {"Cash", "Cheque", "Credit Card"}) combo->addEntry(QString::fromLatin1(name));
    EXPECT_EQ(clicked.count(), 0);
    window.show();
    QApplication::setActiveWindow(&window);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
    QTest::keyClick(combo, Qt::Key_End);
    QTest::keyClick(combo, Qt::Key_Home);
    QTest::keyClick(combo, Qt::Key_C);  // type-ahead: the next entry beginning with C
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(clicked.count(), 4);
    combo->setCurrentIndex(2);
    EXPECT_EQ(clicked.count(), 4);
}

TEST(Selection, AGridTellsOfAnotherRowNotOfAnotherColumnOrARefill) {
    QWidget window;
    auto* grid = new widgets::Grid(QStringLiteral("g"), &window);
    grid->setCols(2);
    std::vector<widgets::GridRow> rows;
    for (qint64 id : {11, 12, 13}) rows.push_back({{{QString::number(id)}, {QStringLiteral("x")}}, id});
    grid->grid().setRows(rows);
    window.show();
    QApplication::setActiveWindow(&window);
    QSignalSpy changed(grid, &widgets::Grid::rowChanged);
    grid->setFocus();
    EXPECT_EQ(grid->selectedRowData(), 0);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_PageDown);
    EXPECT_EQ(grid->selectedRowData(), 13);
    EXPECT_EQ(changed.count(), 2);
    grid->grid().setRows(rows);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(grid->selectedRowData(), 0);
    grid->selectRow(1);
    EXPECT_EQ(changed.count(), 3);
}

// A list or grid that the keyboard reaches with no current row shows that it holds the focus by a
// frame in the colour of the focus; once a row is current, the row's own mark shows it instead.
TEST(Selection, AViewReachedByTabWithNoCurrentRowShowsAFocusFrame) {
    for (const bool isGrid : {false, true}) {
        SCOPED_TRACE(isGrid ? "grid" : "list");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window);
        layout->addWidget(before);
        QAbstractItemView* view = nullptr;
        if (isGrid) {
            auto* grid = new widgets::Grid(QStringLiteral("g"), &window);
            grid->setCols(1);
            grid->grid().setRows({{{{QStringLiteral("Bay")}}, 1}, {{{QStringLiteral("Cove")}}, 2}});
            view = grid;
        } else {
            auto* list = new widgets::ListBox(QStringLiteral("lst"), &window);
            list->addEntry(QStringLiteral("Bay"));
            list->addEntry(QStringLiteral("Cove"));
            view = list;
        }
        layout->addWidget(view);
        window.resize(300, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
        const QColor focus = view->palette().color(QPalette::Highlight);
        // The viewport's bottom left corner, below the rows, in the view's own picture.
        const auto corner = [view] {
            const QRect area = view->viewport()->geometry();
            return view->grab().toImage().pixelColor(area.left() + 1, area.bottom() - 1);
        };
        EXPECT_NE(corner(), focus);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(view->hasFocus());
        EXPECT_EQ(corner(), focus);
        QTest::keyClick(view, Qt::Key_Down);
        EXPECT_NE(corner(), focus);
        if (isGrid) static_cast<widgets::Grid*>(view)->grid().setRows({{{{QStringLiteral("Bay")}}, 1}});
        else static_cast<widgets::ListBox*>(view)->clear();
        EXPECT_EQ(corner(), focus);
        before->setFocus();
        EXPECT_NE(corner(), focus);
    }
}

TEST(Selection, AMonthViewTellsOfEachDayOnceUnlessSetQuietly) {
    widgets::MonthCalendar calendar(QStringLiteral("cal"));
    calendar.setFirstDayOfWeek(Qt::Sunday);
    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar.setSelectedDateQuietly(QDate(2026, 12, 29));
    calendar.show();
    QApplication::setActiveWindow(&calendar);
    QSignalSpy changed(&calendar, &widgets::MonthCalendar::dayChanged);
    QSignalSpy clicked(&calendar, &widgets::MonthCalendar::dayClicked);
    auto* days = calendar.findChild<QTableView*>();
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_PageUp);
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 11, 30));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(clicked.count(), 0);
    // A click on another day tells once, and on the chosen day again.
    const QModelIndex at = days->currentIndex();
    const QModelIndex before = days->model()->index(at.row(), at.column() - 1);
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(before).center());
    EXPECT_EQ(calendar.selectedDate(), QDate(2026, 11, 29));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(before).center());
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(clicked.count(), 2);
    calendar.setSelectedDateQuietly(QDate(2027, 1, 1));
    EXPECT_EQ(changed.count(), 4);
}

TEST(GridLayout, WidthsInTwipsUnderTheGridsName) {
    test::Fixture f;
    widgets::Grid grid(QStringLiteral("gcust"));
    grid.setCols(3);
    grid.setColWidthTwips(0, 1500);
    grid.setColWidthTwips(1, 3000);
    grid.setColWidthTwips(2, 750);
    widgets::SaveGridLayout(grid, f.settings);
    EXPECT_EQ(f.settings.whole(QStringLiteral("gcustColWidth1"), -1), 3000);

    widgets::Grid wider(QStringLiteral("gcust"));
    wider.setCols(4);
    wider.setColWidthTwips(3, 600);
    f.settings.setText(QStringLiteral("gcustColWidth2"), QStringLiteral("0"));
    widgets::LoadGridLayout(wider, f.settings);
    EXPECT_EQ(wider.colWidthTwips(0), 1500);
    EXPECT_EQ(wider.colWidthTwips(1), 3000);
    EXPECT_NE(wider.colWidthTwips(2), 0);
    EXPECT_EQ(wider.colWidthTwips(3), 600);
}

// The frame in which the calendar shows a date being typed into it.
bool showsATypedDate(const QCalendarWidget& calendar) {
    for (const QFrame* frame : calendar.findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        if (frame->metaObject() == &QFrame::staticMetaObject && !frame->isHidden()) return true;
    return false;
}

// A date typed into the date box's calendar and left by closing it: the calendar goes, and the
// date being typed with it (the sanitized run of the tests finds it leaked otherwise), leaving
// the box and its window as they were.
TEST(MonthCalendar, ClosedWhileADateIsTypedItFreesTheDate) {
    test::Fixture f;
    QWidget window;
    auto* box = new widgets::DatePicker(QStringLiteral("txtDate"), f.regional);
    (new QVBoxLayout(&window))->addWidget(box);
    window.show();
    box->setValue(QDate(2026, 12, 29));
    QTest::mouseClick(box->findChild<QToolButton*>(QStringLiteral("txtDate_drop")), Qt::LeftButton);
    QPointer<QWidget> popup = box->findChild<QWidget*>(QStringLiteral("txtDate_calendar"));
    ASSERT_TRUE(popup);
    auto* calendar = popup->findChild<QCalendarWidget*>(QStringLiteral("calendar"));
    ASSERT_TRUE(calendar);
    QTest::keyClick(calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")), Qt::Key_1);
    EXPECT_TRUE(showsATypedDate(*calendar));
    popup->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(popup);
    EXPECT_EQ(box->value(), QDate(2026, 12, 29));
    EXPECT_TRUE(window.isVisible());
}

// A calendar destroyed with nothing typed into it leaves its window open.
TEST(MonthCalendar, DestroyedWithNothingTypedItLeavesItsWindowOpen) {
    QWidget window(nullptr, Qt::Popup);
    auto* calendar = new widgets::MonthCalendar(QStringLiteral("calendar"), &window);
    window.show();
    EXPECT_FALSE(showsATypedDate(*calendar));
    delete calendar;
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
