#pragma once
// Puts a sheet's drawings where the renderer can read them. The renderer only follows
// references into a file's own folder, while kits are shared across folders, and palette
// swaps must reach into the kits too. So every drawing a sheet reaches is copied, swapped
// and with its references rewritten, flat into one folder per sheet, and one small
// document there draws the strip, the parts and the cells in order.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sheet_source.h"

namespace bake {

struct StagedSheet {
    std::filesystem::path document;              ///< the SVG to render, frames*w by h
    std::vector<std::filesystem::path> sources;  ///< every source file it reads, for the depfile
};

/// Stages `sheet` into `stage_dir` (emptied first).
StagedSheet stage_sheet(const SheetSource& sheet, const std::filesystem::path& art_root,
                        const std::filesystem::path& stage_dir);

/// Replaces each colour of `swaps` (matched without case, whole "#rgb"/"#rrggbb" only) in one pass,
/// so that swapping two colours with each other works.
std::string apply_recolor(std::string_view svg, const Recolor& swaps);

}  // namespace bake
