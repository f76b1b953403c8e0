#pragma once
// What a rendered sheet's cells carry beside their PNG: the game data from the source TOML
// and the cell grid's layout, so that packing reads no source file.

#include <array>
#include <filesystem>
#include <string>

#include "bake/sheet_source.h"

namespace bake {

struct CellMeta {
    std::string name;
    int frames = 1;
    double width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    std::array<double, 4> box{};
    double bake_scale = 1;
    std::string atlas_group;     ///< empty: the pages every scene may draw from
    int cell_w = 0, cell_h = 0;  ///< atlas pixels of one frame
    int columns = 1;             ///< frames a row in the cell PNG
};

CellMeta meta_of(const SheetSource& sheet, int columns);
std::string write_meta(const CellMeta& meta);
CellMeta read_meta(const std::filesystem::path& path);

}  // namespace bake
