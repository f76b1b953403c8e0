/*
 * Builds the centred text style and reuses it for outlined labels, so outline and fill align on
 * the same point.
 */
#include "game/core/centred_text.h"

namespace holdout {

engine::TextStyle centred_style(engine::FontId font, engine::Color c) {
    engine::TextStyle st;
    st.font = font;
    st.halign = engine::HAlign::center;
    st.valign = engine::VAlign::middle;
    st.color = c;
    return st;
}

void draw_outlined_text(engine::Draw& d, double x, double y, std::string_view text, engine::FontId font,
                        engine::Color c) {
    const engine::TextStyle black = centred_style(font, engine::Color::black());
    // Four black copies, each shifted by one pixel, form the outline; the coloured text must come
    // last to cover their middle.
    d.text(x, y - 1, text, black);
    d.text(x, y + 1, text, black);
    d.text(x + 1, y, text, black);
    d.text(x - 1, y, text, black);
    d.text(x, y, text, centred_style(font, c));
}

}  // namespace holdout
