#pragma once
// A picture sheet as the artist writes it: `<name>.toml` beside `<name>.svg` under
// assets/art. The TOML gives the frame grid and the game data (origin, box), and says how
// variants are put together from shared drawings, parts and palette swaps.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bake {

/// Palette swap: every `from` colour in the drawings becomes `to`. Sorted by `from`.
using Recolor = std::vector<std::pair<std::string, std::string>>;

/// A drawing drawn over the sheet: a whole file, or one element of it (`file.svg#id`).
struct PartRef {
    std::filesystem::path file;  ///< absolute
    std::string element;         ///< empty for the whole file
};

/// One frame put together on its own, in that frame's coordinates (0..w, 0..h).
struct CellSource {
    int frame = 0;
    std::vector<PartRef> parts;
    Recolor recolor;  ///< the sheet's swaps with this cell's on top
};

struct SheetSource {
    std::string name;            ///< file stem; also the generated identifier
    std::filesystem::path toml;  ///< absolute
    int frames = 1;
    double width = 0, height = 0;  ///< one cell, in room pixels
    double origin_x = 0, origin_y = 0;
    std::optional<std::array<double, 4>> box;  ///< left, top, right, bottom from the origin
    double bake_scale = 1;
    /// Sheets drawn only in some screens (the world map, the endings) name them here, and
    /// are packed on atlas pages of their own, so that a battle never loads them.
    std::string atlas_group;
    std::optional<std::filesystem::path> svg;  ///< the strip drawing, absolute; none when built from parts only
    Recolor recolor;
    std::vector<PartRef> parts;  ///< drawn over the whole strip, in order
    std::vector<CellSource> cells;

    int cell_pixels_w() const;  ///< width of one cell in atlas pixels
    int cell_pixels_h() const;
    /// The box as the game uses it: the given one, or the whole cell.
    std::array<double, 4> box_or_cell() const;
};

/// Reads a sheet's TOML. `art_root` is assets/art: a reference starting with "/" is taken
/// from there, any other from the TOML's folder, and none may leave the art folder.
/// Throws BakeError naming the file and line of the first problem.
SheetSource read_sheet_source(const std::filesystem::path& toml, const std::filesystem::path& art_root);

/// Same, from text already read (for tests); `toml` names it in errors.
SheetSource parse_sheet_source(const std::string& text, const std::filesystem::path& toml,
                               const std::filesystem::path& art_root);

/// True for a name usable as a C++ identifier in the generated headers.
bool is_identifier(const std::string& name);

}  // namespace bake
