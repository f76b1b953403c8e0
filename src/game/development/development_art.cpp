// Drawing the development screens' shared pictures.

#include "game/development/development_art.h"

#include <algorithm>
#include <cmath>

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
// A price its stock cannot pay: the promotion's buy plate looked as open with too few details,
// and its tap then did nothing that a newcomer could see.
constexpr engine::Color short_colour = engine::Color::hex(0xff8a7a);
constexpr double icon_scale = 0.7;  ///< stock icons in a price line
constexpr double amount_gap = 22;   ///< from the icon's centre to the amount

}  // namespace

void draw_rank_icon(engine::Draw& d, RankStrip strip, double frame, double x, double y, double scale, double alpha) {
    const double f = std::clamp(std::floor(frame), 0.0, static_cast<double>(rank_frames - 1));
    const double strip_frame = strip == RankStrip::empty ? 0 : f;
    d.sprite(sheets::dev_rank, static_cast<int>(strip) * rank_frames + strip_frame, x, y, scale, scale, 0,
             engine::Color::white(), alpha);
}

void draw_line_emblem(engine::Draw& d, double line, double x, double y, double scale, double alpha) {
    if (line < 0 || line > 7) return;
    d.sprite(sheets::dev_lines, line, x, y, scale, scale, 0, engine::Color::white(), alpha);
}

void draw_dev_icon(engine::Draw& d, DevIcon icon, double x, double y, double scale, double angle, double alpha) {
    d.sprite(sheets::dev_icons, static_cast<int>(icon), x, y, scale, scale, angle, engine::Color::white(), alpha);
}

void draw_weapon_picture(engine::Draw& d, double sheet, double frame, double x, double y, double scale, double angle,
                         engine::Color tint, double alpha) {
    const auto id = static_cast<engine::SheetId>(static_cast<int>(sheet));
    if (id == engine::SheetId::none) return;
    d.sprite(id, frame, x, y, scale, scale, angle, tint, alpha);
}

bool stock_short(const ob_sistem& s, int stock_index, double amount) {
    const double held = stock_index == 1 ? s.rs_mt1 : stock_index == 2 ? s.rs_mt2 : s.rs_mt3;
    return held < amount;
}

void draw_stock_amount(engine::Draw& d, int stock_index, double amount, double x, double y, double alpha,
                       bool short_of) {
    d.sprite(sheets::r_zn_res, stock_index, x, y, icon_scale, icon_scale, 0, engine::Color::white(), alpha);
    engine::TextStyle st;
    st.font = fonts::small_bold;
    st.valign = engine::VAlign::middle;
    st.color = short_of ? short_colour : text_colour;
    st.alpha = alpha;
    d.text(x + amount_gap, y, std::to_string(std::llround(amount)), st);
}

}  // namespace holdout
