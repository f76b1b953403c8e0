#pragma once
// Puts a sheet's drawings where the renderer can read them. The renderer only follows
// references into a file's own folder, while kits are shared across folders, and palette
// swaps must reach into the kits too. So every drawing a sheet reaches is copied, swapped
// and with its references rewritten, flat into one folder per sheet. The sheet is then
// drawn as layers, in order: the strip, the parts, and each cell's parts in its cell. Each
// layer is drawn straight from vectors at the bake scale (an SVG inside an <image> would be
// drawn at its own size and blurred when scaled).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sheet_source.h"

namespace bake {

/// One drawing pass: a document drawn over the whole strip, or over one cell.
struct SheetLayer {
    std::filesystem::path document;
    int frame = -1;  ///< -1: the whole strip (frames*w by h); else that cell (w by h)
};

struct StagedSheet {
    std::vector<SheetLayer> layers;              ///< drawn in order, each over the ones before
    std::vector<std::filesystem::path> sources;  ///< every source file they read, for the depfile
};

/// Stages `sheet` into `stage_dir` (emptied first).
StagedSheet stage_sheet(const SheetSource& sheet, const std::filesystem::path& art_root,
                        const std::filesystem::path& stage_dir);

/// Replaces each colour of `swaps` (matched without case, whole "#rgb"/"#rrggbb" only) in one pass,
/// so that swapping two colours with each other works.
std::string apply_recolor(std::string_view svg, const Recolor& swaps);

}  // namespace bake
