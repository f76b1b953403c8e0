#pragma once
// How many lines a dialogue text takes in the game's own font, for tests that hold a page to
// the line count it reserves.

#include <set>
#include <string>

#include <assets/font_ids.h>

#include "engine/text_layout.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/real_game.h"

namespace holdout::testing {

/// Lines a text wraps to in a page bubble (or, given a narrower half width, an answer button),
/// in the body font at its own size: the box never shrinks it, so every line counts.
inline int wrapped_lines(const std::string& text, double half_width = bubble_layout::bubble_half_width) {
    const engine::FontInfo* font = baked_data().fonts.get(fonts::body);
    if (font == nullptr) return 0;
    engine::TextStyle st;
    st.font = fonts::body;
    // the text box of a page bubble, or of an answer button
    st.box_width = 2 * half_width - (half_width == bubble_layout::bubble_half_width ? bubble_layout::bubble_text_room
                                                                                    : bubble_layout::button_text_room);
    st.box_height = 1e6;
    const engine::TextBlock block = engine::layout_text(*font, fonts::body, 0, 0, bubble_text(text), st);
    std::set<double> rows;
    for (const engine::PlacedGlyph& g : block.glyphs) rows.insert(g.y);
    return static_cast<int>(rows.size());
}

}  // namespace holdout::testing
