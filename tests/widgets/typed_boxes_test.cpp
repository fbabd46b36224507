#include "support/fixture.h"
#include "widgets/date_picker.h"
#include "widgets/typed_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using core::Money;
using core::Percentage;

Money m(const char* text) { return *Money::fromDecimalText(QString::fromLatin1(text)); }
Percentage p(const char* text) { return *Percentage::fromDecimalText(QString::fromLatin1(text)); }

// A box on a small window with its label, as the screens lay them out.
template <class Box>
struct OnWindow {
    QWidget window;
    Box* box;
    template <class... A>
    explicit OnWindow(const QString& label, A&&... args) {
        box = new Box(QStringLiteral("txtBox"), std::forward<A>(args)...);
        auto* caption = new QLabel(label);
        caption->setBuddy(box);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(caption);
        layout->addWidget(box);
    }
};

TEST(Regional, GroupSeparatorsOnlyWhereTheyGroupThousands) {
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    const core::Regional de(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const core::Regional* regional;
        const char* text;
        const char* normalised;  // nullptr: no number
    };
    for (const Case& c : {Case{&us, "1,000.5", "1000.5"}, Case{&us, "12,345,678", "12345678"}, Case{&us, "2,5", nullptr},
                          Case{&us, "12,34,56", nullptr}, Case{&us, "1e3", nullptr}, Case{&us, "1.234,56", nullptr},
                          Case{&us, "1,0000", nullptr}, Case{&us, "1234,567", nullptr}, Case{&us, ",5", nullptr},
                          Case{&us, "-3.25", "-3.25"}, Case{&de, "1.234,56", "1234.56"}, Case{&de, "2,5", "2.5"},
                          Case{&de, "1,234.56", nullptr}}) {
        const auto n = c.regional->normalisedNumber(QString::fromLatin1(c.text));
        if (c.normalised) {
            ASSERT_TRUE(n) << c.text;
            EXPECT_EQ(*n, QLatin1String(c.normalised)) << c.text;
        } else {
            EXPECT_FALSE(n) << c.text << " read as " << n.value_or(QString()).toStdString();
        }
    }
}

TEST(Regional, DatesInTheFormTheBoxShows) {
    const core::Regional c(QLocale::c());
    const core::Regional us(QLocale(QLocale::English, QLocale::UnitedStates));
    const core::Regional gb(QLocale(QLocale::English, QLocale::UnitedKingdom));
    struct Case {
        const core::Regional* regional;
        const char* text;
        QDate date;  // invalid: no date
    };
    for (const Case& k : {Case{&c, "15 Jan 2027", QDate(2027, 1, 15)}, Case{&c, "29 Dec 2026", QDate(2026, 12, 29)},
                          Case{&c, "15 january 2027", QDate(2027, 1, 15)}, Case{&c, "15 1 2027", QDate(2027, 1, 15)},
                          Case{&c, "31 Feb 2027", QDate()}, Case{&c, "15 Jam 2027", QDate()},
                          Case{&us, "12/25/2027", QDate(2027, 12, 25)}, Case{&us, "1/2/2027", QDate(2027, 1, 2)},
                          Case{&us, "12/25/27", QDate()}, Case{&us, "25/12/2027", QDate()},
                          Case{&gb, "25/12/2027", QDate(2027, 12, 25)}, Case{&gb, "not a date", QDate()},
                          Case{&gb, "", QDate()}, Case{&gb, "25/12/2027/1", QDate()}}) {
        const auto d = k.regional->parseDate(QString::fromLatin1(k.text));
        if (k.date.isValid()) {
            ASSERT_TRUE(d) << k.text;
            EXPECT_EQ(*d, k.date) << k.text;
        } else {
            EXPECT_FALSE(d) << k.text;
        }
    }
}

TEST(TypedBoxes, MoneyThatIsPaidTakesTheCurrencysDecimals) {
    test::Fixture f;
    OnWindow<widgets::MoneyBox> w(QStringLiteral("&Payments:"), f.regional);
    auto& box = *w.box;
    int changes = 0;
    QObject::connect(&box, &widgets::TypedBox::valueChanged, [&] { ++changes; });
    struct Case {
        const char* typed;
        const char* value;  // nullptr: refused
        const char* message;
    };
    for (const Case& c : {Case{"33.335", "33.34", nullptr}, Case{"$1,234.50", "1234.50", nullptr},
                          Case{"(5)", "-5", nullptr}, Case{"", "0", nullptr}, Case{"-0.005", "-0.01", nullptr},
                          Case{"1.234,56", nullptr, "The Payments entered is not an amount"},
                          Case{"1e308", nullptr, "The Payments entered is not an amount"},
                          Case{"abc", nullptr, "The Payments entered is not an amount"},
                          Case{"12345678901234567890", nullptr, "The Payments entered is out of range"},
                          Case{"100000000", nullptr, "The Payments entered is out of range"},
                          Case{"99999999.99", "99999999.99", nullptr}}) {
        box.setValue(m("7"));
        box.setText(QString::fromLatin1(c.typed));
        if (c.message) f.prompts.expect(QString::fromLatin1(c.message));
        EXPECT_EQ(box.commit(f.prompts), c.value != nullptr) << c.typed;
        EXPECT_EQ(box.value(), c.value ? m(c.value) : m("7")) << c.typed;
        // The box shows its value, the previous one after a refusal.
        EXPECT_EQ(box.text(), f.regional.money(box.value())) << c.typed;
    }
    EXPECT_TRUE(f.prompts.done());
    EXPECT_GT(changes, 0);
}

TEST(TypedBoxes, PricesPercentagesAndCounts) {
    test::Fixture f;
    OnWindow<widgets::MoneyBox> price(QStringLiteral("Price:"), f.regional, widgets::MoneyBox::Rounding::Price);
    price.box->setText(QStringLiteral("12.3456"));
    ASSERT_TRUE(price.box->commit(f.prompts));
    EXPECT_EQ(price.box->value(), m("12.3456"));
    EXPECT_EQ(price.box->text(), QStringLiteral("$12.3456"));

    OnWindow<widgets::PercentBox> percent(QStringLiteral("Percentage:"), f.regional);
    struct PercentCase {
        const char* typed;
        const char* value;
        const char* message;
    };
    for (const PercentCase& c : {PercentCase{"7.25", "7.25", nullptr}, PercentCase{"-2.5%", "-2.5", nullptr},
                                 PercentCase{"250", "250", nullptr},
                                 PercentCase{"2,5", nullptr, "The Percentage entered is not a number"},
                                 PercentCase{"1,000", nullptr, "The Percentage entered is out of range"},
                                 PercentCase{"12345678901234", nullptr, "The Percentage entered is out of range"}}) {
        percent.box->setValue(p("10"));
        percent.box->setText(QString::fromLatin1(c.typed));
        if (c.message) f.prompts.expect(QString::fromLatin1(c.message));
        EXPECT_EQ(percent.box->commit(f.prompts), c.value != nullptr) << c.typed;
        EXPECT_EQ(percent.box->value(), p(c.value ? c.value : "10")) << c.typed;
    }

    struct WholeCase {
        widgets::WholeBox::Rule rule;
        bool zero;
        const char* typed;
        qint64 value;  // -1: refused
    };
    using R = widgets::WholeBox::Rule;
    for (const WholeCase& c : {WholeCase{R::Leading, true, "2 adults", 2}, WholeCase{R::Leading, true, "abc", 0},
                               WholeCase{R::Leading, true, "3,5", -1}, WholeCase{R::Leading, true, "3.5", -1},
                               WholeCase{R::Leading, true, "3.0", 3}, WholeCase{R::Exact, false, "1,000", 1000},
                               WholeCase{R::Exact, false, "abc", -1}, WholeCase{R::Exact, false, "2.5", -1},
                               WholeCase{R::Rounded, false, "2.5", 2}, WholeCase{R::Rounded, false, "3.5", 4},
                               WholeCase{R::Exact, false, "99999999999999999999", -1},
                               WholeCase{R::Exact, false, "40000", -1}}) {
        OnWindow<widgets::WholeBox> count(QStringLiteral("Guests:"), f.regional, c.rule);
        count.box->setNoNumberIsZero(c.zero);
        count.box->setValue(7);
        count.box->setText(QString::fromLatin1(c.typed));
        if (c.value < 0) f.prompts.expect(QStringLiteral("The Guests entered is"));
        EXPECT_EQ(count.box->commit(f.prompts), c.value >= 0) << c.typed;
        EXPECT_EQ(count.box->value(), c.value >= 0 ? c.value : 7) << c.typed;
    }
    EXPECT_TRUE(f.prompts.done());
}

TEST(TypedBoxes, AScreensOwnMessagesAndTheFocusAfterARefusal) {
    test::Fixture f;
    OnWindow<widgets::WholeBox> w(QStringLiteral("Quantity:"), f.regional);
    w.window.show();
    w.box->setNoValueMessage(QStringLiteral("Quantity entered is not a number. Please enter a number to continue."));
    w.box->setText(QStringLiteral("lots"));
    f.prompts.expect(QStringLiteral("Quantity entered is not a number. Please enter a number to continue."));
    EXPECT_FALSE(w.box->commit(f.prompts));
    EXPECT_TRUE(w.box->hasFocus() || QApplication::focusWidget() == w.box || !w.window.isActiveWindow());
    EXPECT_EQ(w.box->text(), QStringLiteral("0"));
}

TEST(TypedBoxes, ADateTypedOverTheBoxOrAPartOfIt) {
    test::Fixture f;
    OnWindow<widgets::DatePicker> w(QStringLiteral("Departure:"), f.regional);
    auto& box = *w.box;
    box.setValue(QDate(2026, 12, 29));
    EXPECT_EQ(box.text(), QStringLiteral("12/29/2026"));
    box.setText(QStringLiteral("1/15/2027"));
    EXPECT_TRUE(box.commit(f.prompts));
    EXPECT_EQ(box.value(), QDate(2027, 1, 15));
    // The month selected and typed over.
    box.setSelection(0, 1);
    QTest::keyClicks(&box, QStringLiteral("3"));
    EXPECT_EQ(box.text(), QStringLiteral("3/15/2027"));
    EXPECT_EQ(box.value(), QDate(2027, 3, 15));
    box.setText(QStringLiteral("15 Jan 2027"));
    f.prompts.expect(QStringLiteral("The Departure entered is not a date"));
    EXPECT_FALSE(box.commit(f.prompts));
    EXPECT_EQ(box.value(), QDate(2027, 3, 15));
    box.setText(QStringLiteral("1/1/1800"));
    f.prompts.expect(QStringLiteral("The Departure entered is out of range"));
    EXPECT_FALSE(box.commit(f.prompts));
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.value(), QDate(2027, 3, 16));
    // Enter reads a typed date at once, and what hangs on it follows.
    QDate announced;
    QObject::connect(&box, &widgets::DatePicker::dateChanged, [&](const QDate& d) { announced = d; });
    box.setText(QStringLiteral("6/15/2026"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(announced, QDate(2026, 6, 15));
    EXPECT_TRUE(f.prompts.done());
}

TEST(TypedBoxes, ADateBoxFocusedByTabOrItsOpeningSelectsItsDate) {
    // A date typed into the box replaces the one shown, however the focus came, but after a click
    // the cursor stays where it landed, so that a part of the date can be typed over.
    enum class Way { Tab, Backtab, Activation, Code, Click };
    for (const Way way : {Way::Tab, Way::Backtab, Way::Activation, Way::Code, Way::Click}) {
        SCOPED_TRACE(static_cast<int>(way));
        test::Fixture f;
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* box = new widgets::DatePicker(QStringLiteral("dtStart"), f.regional, &window);
        auto* after = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(box), static_cast<QWidget*>(after)})
            layout->addWidget(w);
        box->setValue(QDate(2026, 12, 30));
        // The box that has the focus when its window opens takes it again as the window becomes
        // the active one.
        (way == Way::Activation ? static_cast<QWidget*>(box) : way == Way::Backtab ? after : before)->setFocus();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (way == Way::Tab) QTest::keyClick(before, Qt::Key_Tab);
        if (way == Way::Backtab) QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        if (way == Way::Code) box->setFocus();
        if (way == Way::Click) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("1/5/2027"));
        if (way == Way::Click) EXPECT_NE(box->text(), QStringLiteral("1/5/2027"));
        else EXPECT_EQ(box->text(), QStringLiteral("1/5/2027"));
    }
}

}  // namespace
