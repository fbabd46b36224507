#include "widgets/grid_layout.h"

#include "errors/trap.h"

namespace widgets {

namespace {
QString key(const Grid& grid, int column) {
    return grid.objectName() + QStringLiteral("ColWidth") + QString::number(column);
}
}  // namespace

void SaveGridLayout(const Grid& grid, core::Settings& settings) {
    const errors::Trap trap{"modMain"};
    for (int n = 0; n < grid.cols(); ++n) settings.setWhole(key(grid, n), grid.colWidthTwips(n));
}

void LoadGridLayout(Grid& grid, const core::Settings& settings) {
    const errors::Trap trap{"modMain"};
    for (int n = 0; n < grid.cols(); ++n) {
        const qint64 twips = settings.whole(key(grid, n), -1);
        if (twips > 0 && twips < 1'000'000) grid.setColWidthTwips(n, static_cast<int>(twips));
    }
}

}  // namespace widgets
