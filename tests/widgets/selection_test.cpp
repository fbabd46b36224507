#include "errors/trap.h"
#include "support/fixture.h"
#include "widgets/grid.h"
#include "widgets/grid_layout.h"
#include "widgets/selection.h"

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

}  // namespace
