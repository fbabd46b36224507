#pragma once
// The column widths of a grid, kept in the settings under the grid's name, "ColWidth" and the
// column's number, in twips.

#include "core/settings.h"
#include "widgets/grid.h"

namespace widgets {

void SaveGridLayout(const Grid& grid, core::Settings& settings);
// A width that is missing, not a number, 0 or negative leaves the column as it is.
void LoadGridLayout(Grid& grid, const core::Settings& settings);

}  // namespace widgets
