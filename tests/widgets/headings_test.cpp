#include "support/fixture.h"
#include "widgets/elided_label.h"
#include "widgets/grid.h"
#include "widgets/layout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace {

const QString kLong = QStringLiteral("Booking history for Maximiliana Ottavia Fernández-Castellanos de la Vega.");

TEST(ElidedHeadings, ALabelCutAtTheEndNamesItsWholeTextAsToolTip) {
    const struct {
        QString text;
        int width;
        bool cut;
        QString tip;
    } cases[] = {
        {QStringLiteral("Harbour"), 400, false, {}},
        {kLong, 120, true, kLong},
        // A tag in a name is shown as it stands, in the label and in its tool tip.
        {QStringLiteral("<b>Lee</b> & Sons of the Eastern Harbour"), 90, true,
         QStringLiteral("<p style='white-space:pre'>&lt;b&gt;Lee&lt;/b&gt; &amp; Sons of the Eastern Harbour</p>")},
    };
    for (const auto& c : cases) {
        widgets::ElidedLabel label(c.text);
        label.show();
        label.resize(c.width, label.sizeHint().height());
        EXPECT_EQ(label.fullText(), c.text);
        EXPECT_EQ(label.text().endsWith(QChar(0x2026)), c.cut) << c.text.toStdString();
        EXPECT_TRUE(c.text.startsWith(label.text().chopped(c.cut ? 1 : 0))) << label.text().toStdString();
        EXPECT_EQ(label.toolTip(), c.tip) << c.text.toStdString();
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        // Widened again, it shows the whole text and no tool tip.
        label.resize(label.sizeHint().width() + 10, label.height());
        EXPECT_EQ(label.text(), c.text);
        EXPECT_TRUE(label.toolTip().isEmpty());
    }
}

TEST(ElidedHeadings, AGridHeadingTooLongForItsColumn) {
    widgets::Grid grid(QStringLiteral("g"));
    grid.setCols(2);
    grid.grid().setHeader(0, QStringLiteral("The Long Valley and Glacier Lakes Tour"), Qt::AlignHCenter | Qt::AlignTop);
    grid.grid().setHeader(1, QStringLiteral("Min"), Qt::AlignHCenter | Qt::AlignTop);
    grid.resize(600, 300);
    grid.setColumnWidth(0, 60);
    grid.setColumnWidth(1, 200);
    EXPECT_EQ(grid.horizontalHeader()->textElideMode(), Qt::ElideRight);
    EXPECT_EQ(grid.headingToolTip(0), QStringLiteral("The Long Valley and Glacier Lakes Tour"));
    EXPECT_TRUE(grid.headingToolTip(1).isEmpty());
    grid.setColumnWidth(0, 500);
    EXPECT_TRUE(grid.headingToolTip(0).isEmpty());
    // A tip of the grid's own is shown however wide the column.
    grid.grid().setHeaderTip(1, QStringLiteral("Minimum people required on tour"));
    EXPECT_EQ(grid.headingToolTip(1), QStringLiteral("Minimum people required on tour"));
}

TEST(GridHeadings, ColumnsWidenToTheirHeadingsAndNeverNarrow) {
    widgets::Grid grid(QStringLiteral("g"));
    grid.setCols(3);
    const QString headings[] = {QStringLiteral("Max"), QStringLiteral("R"), QStringLiteral("Notes")};
    for (int c = 0; c < 3; ++c) grid.grid().setHeader(c, headings[c], Qt::AlignHCenter | Qt::AlignTop);
    grid.setColumnWidth(0, 4);
    grid.setColumnWidth(1, 4);
    grid.setColumnWidth(2, 300);
    grid.ensureHeadingsFit();
    for (int c = 0; c < 2; ++c) {
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << c;
        EXPECT_GT(grid.columnWidth(c), grid.horizontalHeader()->fontMetrics().horizontalAdvance(headings[c])) << c;
    }
    EXPECT_EQ(grid.columnWidth(2), 300);
}

// The column that takes the spare width gives it back when the grid narrows, down to room for its
// heading and a few words; below that the grid scrolls sideways.
TEST(GridHeadings, TheFittingColumnFollowsTheGridDownToItsLeast) {
    widgets::Grid grid(QStringLiteral("g"));
    grid.setCols(3);
    grid.grid().setHeader(0, QStringLiteral("Tour"), Qt::AlignHCenter | Qt::AlignTop);
    grid.setColumnWidth(1, 150);
    grid.setColumnWidth(2, 150);
    grid.setFitColumn(0);
    grid.resize(1200, 300);
    grid.show();
    const int wide = grid.columnWidth(0);
    EXPECT_EQ(wide, grid.viewport()->width() - 300);
    grid.resize(320, 300);
    const int least = grid.fontMetrics().averageCharWidth() * 16;
    EXPECT_EQ(grid.columnWidth(0), std::max(least, grid.viewport()->width() - 300));
    EXPECT_LT(grid.columnWidth(0), wide);
}

TEST(FixedFrame, StaysCentredOnAnOwnerThatIsStillTakingItsPlace) {
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    QDialog dialog(&owner);
    widgets::fixedFrame(dialog);
    dialog.setFixedSize(200, 100);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    dialog.show();
    EXPECT_EQ(dialog.frameGeometry().center(), owner.frameGeometry().center());
    // The owner is maximised after the dialog opened.
    owner.setGeometry(0, 0, 1600, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.frameGeometry().center(), owner.frameGeometry().center());
    EXPECT_FALSE(dialog.testAttribute(Qt::WA_Moved));
    // Once someone else has moved the dialog, it stays where it was put.
    dialog.move(10, 10);
    owner.setGeometry(50, 50, 800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pos(), QPoint(10, 10));
}

}  // namespace
