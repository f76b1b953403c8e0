#pragma once
// Text layout without a renderer: glyph advances come from the baked font table, so a
// text's box is the same in the game and in the drive tool. "#" and CR LF break lines,
// a tab is a small indent, and a text given a box wraps, then shrinks, to fit.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/sheet_info.h"

namespace engine {

struct FontInfo {
    std::string name;
    std::string file;        ///< the face's file, relative to the data folder ("fonts/...")
    double size = 0;         ///< pixel size the face was measured at
    double line_height = 0;  ///< pixels between baselines
    double ascent = 0;
    std::unordered_map<char32_t, double> advance;  ///< pixels; a missing glyph counts as `fallback_advance`
    double fallback_advance = 0;
    std::string extra_file;       ///< a second face for the characters in `extra`; empty for none
    std::vector<char32_t> extra;  ///< characters drawn from `extra_file` (measured in `advance` too)
    bool has(char32_t c) const { return advance.count(c) != 0; }
};

/// Every font the game draws with, read from the baked `fonts.toml`.
class FontTable {
public:
    bool load(const std::string& path, std::string& error);
    void add(FontInfo info);
    const FontInfo* get(FontId id) const;
    FontId id_of(std::string_view name) const;
    const std::vector<FontInfo>& all() const { return fonts_; }

private:
    std::vector<FontInfo> fonts_;
};

struct PlacedGlyph {
    char32_t code = 0;
    double x = 0, y = 0;  ///< top-left of the glyph cell, before the block's scale and rotation
};

/// A laid-out text: glyphs relative to the anchor, the scale applied after shrinking, and
/// the box it covers in its space (unrotated).
struct TextBlock {
    FontId font = FontId::none;
    std::vector<PlacedGlyph> glyphs;
    double anchor_x = 0, anchor_y = 0;
    double scale_x = 1, scale_y = 1, angle = 0;
    Rect bounds;  ///< in the request's space
};

struct TextStyle;

/// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string decode_utf8(std::string_view s);

/// Lays a text out about its anchor (x, y): "#", CR LF and LF break lines (a backslash before
/// "#" draws it instead), each line is aligned on its own, and the block is aligned as a whole. With a box, the
/// lines wrap at spaces to its width, then the block shrinks until it fits both sides.
TextBlock layout_text(const FontInfo& font, FontId id, double x, double y, std::string_view utf8,
                      const TextStyle& style);

}  // namespace engine
