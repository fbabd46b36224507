#include "reports/chart.h"
#include "shell/help_viewer.h"
#include "shell/tip_dialog.h"
#include "support/fixture.h"
#include "widgets/colours.h"
#include "widgets/grid.h"
#include "widgets/svg_icon.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using widgets::contrastRatio;

// The palettes a user may have: the style's own light one, and a dark one as a GNOME desktop
// gives it, whose link colour is a blue that reads on its boxes but not on its windows.
QPalette darkPalette() {
    QPalette p = QApplication::style()->standardPalette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        p.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xec));
        p.setColor(group, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        p.setColor(group, QPalette::Text, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0x1b, 0x4f, 0xa8));
    }
    return p;
}

// Sets the application's palette for the life of a test.
struct Palette {
    explicit Palette(const QPalette& p) : before(QApplication::palette()) { QApplication::setPalette(p); }
    ~Palette() { QApplication::setPalette(before); }
    QPalette before;
};

struct Case {
    const char* name;
    QPalette palette;
};
std::vector<Case> palettes() { return {{"light", QApplication::style()->standardPalette()}, {"dark", darkPalette()}}; }

TEST(Palette, MeaningColoursKeepTheirContrastInLightAndDarkPalettes) {
    for (const auto& c : palettes()) {
        SCOPED_TRACE(c.name);
        const Palette use(c.palette);
        const QPalette& p = c.palette;

        // A cell of a colour of its own: the booked day is yellow; others may be dark.
        widgets::GridModel model;
        model.setColumns(3);
        model.setRows({{{{QStringLiteral("Tour 01"), Qt::AlignLeft, QColor(0xff, 0xff, 0x00)},
                         {QStringLiteral("b"), Qt::AlignLeft, QColor(0x17, 0x2b, 0x4d)},
                         {QStringLiteral("c"), Qt::AlignLeft, QColor(0x80, 0x80, 0x80)}},
                        0}});
        for (int column = 0; column < 3; ++column) {
            const QModelIndex i = model.index(0, column);
            EXPECT_GE(contrastRatio(i.data(Qt::ForegroundRole).value<QBrush>().color(),
                                    i.data(Qt::BackgroundRole).value<QBrush>().color()),
                      widgets::kReadableContrast)
                << column;
        }

        // A label drawn as a link reads on its window.
        QLabel link(QStringLiteral("Email"));
        widgets::showAsLink(&link);
        EXPECT_GE(contrastRatio(link.palette().color(QPalette::WindowText), link.palette().color(QPalette::Window)),
                  widgets::kReadableContrast);
        EXPECT_TRUE(link.font().underline());

        // The chart's paper follows the palette; its figures read on it, and its bars stand out.
        reports::Chart chart;
        const auto colour = reports::chartColours(chart.palette());
        EXPECT_EQ(chart.palette().color(chart.backgroundRole()), colour.paper);
        EXPECT_EQ(colour.paper, p.color(QPalette::Base));
        EXPECT_GE(contrastRatio(colour.text, colour.paper), widgets::kReadableContrast);
        EXPECT_GE(contrastRatio(colour.front, colour.paper), 3.0);
        EXPECT_GT(contrastRatio(colour.grid, colour.paper), 1.2);

        // The tip's paper and its text.
        test::Fixture f;
        shell::TipDialog tip{f.ctx};
        const auto* paper = tip.findChild<QFrame*>(QStringLiteral("TipPaper"));
        ASSERT_NE(paper, nullptr);
        const QColor background = paper->palette().color(paper->backgroundRole());
        EXPECT_EQ(background, p.color(QPalette::Base));
        for (const QLabel* l : {tip.Label1, tip.lblTipText})
            EXPECT_GE(contrastRatio(l->palette().color(l->foregroundRole()), background), widgets::kReadableContrast)
                << l->objectName().toStdString();
    }
}

TEST(Palette, AColourIsMadeReadableKeepingItsHue) {
    const QColor dark(0x35, 0x35, 0x35);
    const QColor light(0xf6, 0xf5, 0xf4);
    struct Row {
        QColor colour, background;
        bool changed;
    };
    for (const Row& r : std::vector<Row>{{Qt::blue, dark, true},
                                         {Qt::blue, light, false},
                                         {QColor(0x9d, 0xb4, 0xe0), light, true},
                                         {Qt::red, dark, true},
                                         {Qt::darkGray, dark, true},
                                         {Qt::white, dark, false}}) {
        SCOPED_TRACE(r.colour.name().toStdString() + " on " + r.background.name().toStdString());
        const QColor made = widgets::readableOn(r.colour, r.background);
        EXPECT_GE(contrastRatio(made, r.background), widgets::kReadableContrast);
        EXPECT_EQ(made != r.colour, r.changed);
        if (r.colour.hslSaturation() > 0) {
            EXPECT_NEAR(made.hslHue(), r.colour.hslHue(), 2);
        }
        // Lighter on dark, darker on light.
        if (r.changed) {
            EXPECT_EQ(made.lightness() > r.colour.lightness(), r.background == dark);
        }
    }
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::gray, Qt::gray), 1.0, 1e-9);
}

// A month calendar's month buttons carry the program's arrows, whatever the icon theme, the
// previous month's pointing back: to the left, or to the right when written right to left.
TEST(Palette, MonthCalendarsShowTheProgramsArrows) {
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    const QImage left = image(QIcon(QStringLiteral(":/icons/arrow-left.svg")));
    const QImage right = image(QIcon(QStringLiteral(":/icons/arrow-right.svg")));
    ASSERT_FALSE(left.isNull());
    ASSERT_NE(left, right);
    // Under the desktop's own style, and under the program's, which gives them from the start.
    const QString desktop = QApplication::style()->name();
    for (const bool program : {false, true})
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            if (program) QApplication::setStyle(new widgets::ReadableIndicatorStyle(desktop));
            {
                QCalendarWidget calendar;
                calendar.setLayoutDirection(direction);
                widgets::ownMonthArrows(&calendar);
                const auto* previous = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
                const auto* next = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
                ASSERT_TRUE(previous && next);
                const bool rtl = direction == Qt::RightToLeft;
                EXPECT_EQ(image(previous->icon()), rtl ? right : left) << rtl << program;
                EXPECT_EQ(image(next->icon()), rtl ? left : right) << rtl << program;
            }
            if (program) QApplication::setStyle(QStyleFactory::create(desktop));
        }
    // Only a calendar is given them.
    widgets::ReadableIndicatorStyle style(desktop);
    QWidget other;
    EXPECT_EQ(image(style.standardIcon(QStyle::SP_ArrowLeft, nullptr, &other)),
              image(QApplication::style()->standardIcon(QStyle::SP_ArrowLeft, nullptr, &other)));
    EXPECT_NE(image(style.standardIcon(QStyle::SP_ArrowLeft, nullptr, &other)), left);
}

// The program's icons are drawn as Qt draws an SVG icon, at every size and in every mode, on a
// plain and a doubled screen; a picture not yet read is measured as Qt measures it.
TEST(Palette, TheProgramsIconsLookAsQtDrawsThem) {
    for (const char* name : {"toolbar-add-reservation.svg", "toolbar-find.svg", "arrow-left.svg", "pellor.svg",
                             "logo-large.svg", "map.svg"}) {
        const QString file = QStringLiteral(":/icons/") + QLatin1String(name);
        const QIcon qt(file);
        ASSERT_FALSE(qt.isNull()) << name;
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(146, 97), QSize(40, 20)}) {
            EXPECT_EQ(widgets::svgIcon(file).actualSize(size), qt.actualSize(size)) << name;
            for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (const qreal ratio : {1.0, 2.0}) {
                    const QIcon ours = widgets::svgIcon(file);
                    const QPixmap drawn = ours.pixmap(size, ratio, mode);
                    ASSERT_FALSE(drawn.isNull()) << name;
                    EXPECT_EQ(drawn.toImage(), qt.pixmap(size, ratio, mode).toImage())
                        << name << " " << size.width() << "x" << size.height() << " mode " << mode << " at " << ratio;
                    EXPECT_EQ(drawn.devicePixelRatio(), qt.pixmap(size, ratio, mode).devicePixelRatio()) << name;
                    // Drawn again, the same.
                    EXPECT_EQ(ours.pixmap(size, ratio, mode).toImage(), drawn.toImage()) << name;
                }
        }
    }
}

// An empty check box or option button keeps an edge that reads on a dark window; on a light
// palette it is drawn as the style draws it.
TEST(Palette, CheckBoxesKeepTheirEdgeOnADarkWindow) {
    const auto draw = [](const QStyle& style, QStyle::PrimitiveElement element, const QPalette& palette) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(palette.color(QPalette::Window));
        QStyleOptionButton option;
        option.rect = QRect(2, 2, 16, 16);
        option.palette = palette;
        option.state = QStyle::State_Enabled | QStyle::State_Off;
        QPainter painter(&image);
        style.drawPrimitive(element, &option, &painter);
        return image;
    };
    const auto sharpest = [](const QImage& image, const QColor& window) {
        double best = 1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) best = std::max(best, contrastRatio(image.pixelColor(x, y), window));
        return best;
    };
    const widgets::ReadableIndicatorStyle style(QStringLiteral("Fusion"));
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto element : {QStyle::PE_IndicatorCheckBox, QStyle::PE_IndicatorRadioButton}) {
        SCOPED_TRACE(element);
        EXPECT_GE(sharpest(draw(style, element, darkPalette()), darkPalette().color(QPalette::Window)), 3.0);
        const QPalette light = QApplication::style()->standardPalette();
        EXPECT_EQ(draw(style, element, light), draw(*plain, element, light));
    }
}

}  // namespace

// The help pages take the dark palette's text and paper, and their headings stay readable on it.
TEST(Palette, HelpPagesFollowADarkPalette) {
    const Palette use(darkPalette());
    test::Fixture f;
    shell::HelpViewer help(QStringLiteral(PELLOR_SOURCE_DIR "/data/help"));
    help.showTopic(1);
    const QString html = help.browser->document()->toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("#202020"))) << "the light page's text colour";
    EXPECT_TRUE(html.contains(darkPalette().color(QPalette::Base).name())) << "the palette's paper";
    const QColor heading = widgets::readableOn(QColor(0x1f, 0x4e, 0x79), darkPalette().color(QPalette::Base));
    EXPECT_GE(contrastRatio(heading, darkPalette().color(QPalette::Base)), widgets::kReadableContrast);
    EXPECT_TRUE(html.contains(heading.name()));
}
