#include "widgets/grid_layout.h"

#include "errors/trap.h"

namespace widgets {

void SaveGridLayout(const Grid& grid, core::Settings& settings) {
    const errors::Trap trap{"modMain"};
    settings.batch([&] {
        for (int n = 0; n < grid.cols(); ++n)
            settings.set(core::setting::gridColumnWidth(grid.objectName(), n), grid.colWidthTwips(n));
    });
}

void LoadGridLayout(Grid& grid, const core::Settings& settings) {
    const errors::Trap trap{"modMain"};
    for (int n = 0; n < grid.cols(); ++n) {
        const qint64 twips = settings.get(core::setting::gridColumnWidth(grid.objectName(), n));
        if (twips > 0 && twips < 1'000'000) grid.setColWidthTwips(n, static_cast<int>(twips));
    }
}

}  // namespace widgets
