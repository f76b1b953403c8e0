/*
 * Draws the icons, shadowed figures and branch tabs of the research screens and builds the text
 * styles they need. The functions keep no state: everything arrives as parameters, and the drawing
 * goes out as calls on the engine::Draw passed in. draw_branch_tab combines several of them,
 * layering plate, tint, icon and caption, so the order of its calls decides what covers what.
 */
#include "game/research/card_drawing.h"

#include <cmath>

#include <fmt/format.h>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "game/core/cancel_cards.h"
#include "game/core/menu_card.h"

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
    // The shadow goes first so that the figure covers it; both use the same alpha and so fade
    // together.
    d.text(x + 2, y + 2, text, text_style(font, h, engine::VAlign::middle, palette::night, alpha));
    d.text(x, y, text, text_style(font, h, engine::VAlign::middle, c, alpha));
}

std::string whole_text(double v) {
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". The value must be finite and
    // fit a long long.
    return fmt::format("{}", static_cast<long long>(std::llround(v)));
}

void draw_research_icon(engine::Draw& d, const ResearchIcon& icon, double x, double y, double scale, double alpha,
                        engine::Color tint) {
    if (icon.sheet == engine::SheetId::none) return;
    d.sprite(icon.sheet, icon.frame, x, y, scale, scale, 0, tint, alpha);
}

void draw_branch_tab(engine::Draw& d, double x, double y, double half_w, double half_h, int code, bool marked,
                     std::string_view caption, double alpha) {
    const engine::Rect r{x - half_w, y - half_h, x + half_w, y + half_h};
    const bool cancel = code == static_cast<int>(ResearchTab::cancel);
    draw_card_plate(d, r, cancel ? CardLook::refused : CardLook::normal, alpha);
    if (marked) d.rect(r, palette::tab_marked, alpha * 0.6);
    draw_research_icon(d, tab_icon(code), r.left + 48, y, 0.7, card_plate_alpha(alpha));
    if (cancel) draw_cancel_mark(d, r.left + 48, y, 30, alpha);
    // The knowledge base passes an empty caption while a tab is still sliding in.
    if (caption.empty()) return;
    // The branch's name keeps to the tab right of its icon.
    engine::TextStyle name = text_style(fonts::body_bold, engine::HAlign::left, engine::VAlign::middle,
                                        marked ? palette::night : palette::text, alpha);
    // With the knowledge base's half sizes of 150 and 48, the caption gets 300 - 14 - 96 = 190 px
    // of width and 96 - 12 = 84 px of height.
    name.box_width = r.right - 14 - (r.left + 96);
    name.box_height = r.height() - 12;
    d.text(r.left + 96, y, caption, name);
}

}  // namespace holdout
