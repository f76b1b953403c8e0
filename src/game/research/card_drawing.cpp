#include "game/research/card_drawing.h"

#include <cmath>

#include <fmt/format.h>

#include <assets/sheet_ids.h>

namespace holdout {

engine::TextStyle text_style(engine::FontId font, engine::HAlign h, engine::VAlign v, engine::Color c, double alpha) {
    engine::TextStyle st;
    st.font = font;
    st.halign = h;
    st.valign = v;
    st.color = c;
    st.alpha = alpha;
    return st;
}

void draw_stock_icon(engine::Draw& d, double icon, double x, double y, double scale, double alpha, engine::Color tint) {
    d.sprite(sheets::r_zn_res, icon, x, y, scale, scale, 0, tint, alpha);
}

void draw_figure(engine::Draw& d, double x, double y, std::string_view text, engine::FontId font, engine::HAlign h,
                 double alpha, engine::Color c) {
    d.text(x + 2, y + 2, text, text_style(font, h, engine::VAlign::middle, palette::night, alpha));
    d.text(x, y, text, text_style(font, h, engine::VAlign::middle, c, alpha));
}

std::string whole_text(double v) {
    return fmt::format("{}", static_cast<long long>(std::llround(v)));
}

}  // namespace holdout
