#pragma once
// Draws a staged sheet into its cells: a grid of frames, each `size * bake_scale` atlas
// pixels, left to right and then down, as wide as a picture can comfortably be.

#include <filesystem>

#include "bake/image.h"
#include "bake/sheet_source.h"
#include "bake/svg_stage.h"

namespace bake {

struct RenderedCells {
    Image pixels;
    int columns = 1;  ///< frames a row in `pixels`
};

/// Draws the staged layers at the sheet's bake scale. A strip drawing whose size is not
/// frames*w by h is an error naming it: its frames would not line up.
RenderedCells render_cells(const SheetSource& sheet, const StagedSheet& staged);

/// The widest row of cells the grid uses, in pixels.
inline constexpr int max_cell_row_pixels = 8192;

}  // namespace bake
