#pragma once
// Packs every sheet's frames into atlas pages and writes the table the game reads.
// Each frame keeps a padding ring copied from its own edge, so filtering at any scale
// never pulls in a neighbour. Frames that are pixel for pixel the same share one place, and
// only the part of a frame that shows is stored, so clear margins cost neither memory nor fill.

#include <string>
#include <vector>

#include "bake/cell_meta.h"
#include "bake/image.h"

namespace bake {

struct SheetCells {
    CellMeta meta;
    Image cells;  ///< the grid written by the sheet step
};

struct PlacedFrame {
    int page = 0, x = 0, y = 0, w = 0, h = 0;  ///< inside the padding
    int trim_x = 0, trim_y = 0;                ///< where the stored part starts in the frame
};

struct Atlas {
    std::vector<Image> pages;
    std::vector<std::vector<PlacedFrame>> frames;  ///< per sheet, per frame
};

inline constexpr int atlas_padding = 2;

/// `sheets` sorted by name. A frame that cannot fit a page is an error naming its sheet.
Atlas pack_atlas(const std::vector<SheetCells>& sheets, int page_size, int padding = atlas_padding);

/// The baked sheet table; the id of each sheet is its place in `sheets`.
std::string sheets_table(const std::vector<SheetCells>& sheets, const Atlas& atlas,
                         const std::vector<std::string>& page_files);

}  // namespace bake
