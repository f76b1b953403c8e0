#pragma once
// What the rules know of a picture sheet: its frames, size, origin and box. These are
// game data and load without the pixels (the drive tool and the tests never decode images).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Names a sheet. Code uses the generated constants in `assets/sheet_ids.h`, never numbers.
enum class SheetId : std::uint16_t { none = 0xFFFF };

/// Names a font face and size, the same way (`assets/font_ids.h`).
enum class FontId : std::uint16_t { none = 0xFFFF };

/// One frame's place in an atlas page.
struct AtlasFrame {
    std::uint16_t page = 0;
    std::uint16_t x = 0, y = 0, w = 0, h = 0;  ///< atlas pixels, which may be `bake_scale` times the drawn size
    /// Where the stored pixels start in the frame, in atlas pixels: the bake keeps only the
    /// part of a frame that shows (and a clear pixel round it), so the rest costs no fill.
    std::uint16_t trim_x = 0, trim_y = 0;
};

struct SheetInfo {
    std::string name;
    int frames = 1;
    double width = 0, height = 0;       ///< drawn size of one frame, in room pixels
    double origin_x = 0, origin_y = 0;  ///< from the frame's top-left
    Rect box;                           ///< collision box relative to the origin
    double bake_scale = 1;              ///< atlas pixels per room pixel
    std::vector<AtlasFrame> atlas;      ///< one per frame; empty when pixels were not baked
};

/// The part of a frame whose pixels are stored, from the sheet's origin, in room pixels
/// before scaling: what a sprite of it covers.
Rect stored_box(const SheetInfo& sheet, const AtlasFrame& frame);

/// The table of every sheet, read from the baked `sheets.toml`.
class SheetTable {
public:
    /// Reads the baked table; on a malformed file returns false and says why in `error`.
    bool load(const std::string& path, std::string& error);
    void add(SheetInfo info);  ///< for tests and tools

    const SheetInfo* get(SheetId id) const;
    const SheetInfo* find(std::string_view name) const;
    SheetId id_of(std::string_view name) const;
    std::size_t size() const { return sheets_.size(); }
    const std::vector<SheetInfo>& all() const { return sheets_; }
    /// The atlas page files, relative to the data folder; `AtlasFrame::page` indexes them.
    const std::vector<std::string>& pages() const { return pages_; }

private:
    std::vector<SheetInfo> sheets_;  ///< indexed by SheetId
    std::vector<std::string> pages_;
    std::unordered_map<std::string, SheetId> by_name_;
};

}  // namespace engine
