#include "game/core/top_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "assets/font_ids.h"
#include "assets/sheet_ids.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"

namespace holdout {

namespace {

constexpr double text_y = 8;
constexpr double icon_y = 22;       // the strip's and the icons' middle
constexpr double icon_scale = 0.8;  // icons in the strip's wells
constexpr double icon_left = 26;    // a stock's icon centre, left of its count
/// The day's text starts here and keeps inside the first well, which ends at 140.
constexpr double day_x = 60, day_w = 78, day_h = 30;
constexpr double strip_alpha = 0.9;
constexpr double strip_h = 44;  // the strip's drawn height, its lip included
constexpr engine::Color strip_backing = engine::Color::hex(0x0e141b);
constexpr double first_piece_w = 1600, piece_w = 400;
constexpr int plain_piece = 0, end_piece = 1;  // frames of the wide strip's sheet
constexpr double thousands_from = 10000;
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr engine::Color bonus_colour{238, 166, 45};
constexpr engine::Color bonus_plate = engine::Color::hex(0x0e141b);
constexpr double bonus_icon_y = 64, bonus_text_y = 50;
constexpr double bonus_icon_half = 20;  // half the drawn width of a bonus icon, and a little
// From a bonus icon's centre to its text: the group at the right edge stands a little wider.
constexpr double bonus_text_gap_left = 10, bonus_text_gap_right = 15;

struct StockColumn {
    double ob_sistem::*field;
    double x;
    bool thousands;
};
constexpr StockColumn stock_columns[] = {
    {&ob_sistem::rs_mt0, 200, true},   {&ob_sistem::rs_mt1, 330, false},  {&ob_sistem::rs_mt2, 460, false},
    {&ob_sistem::rs_mt3, 590, false},  {&ob_sistem::rs_xl0, 770, true},   {&ob_sistem::rs_xl1, 900, false},
    {&ob_sistem::rs_xl2, 1030, false}, {&ob_sistem::rs_tp0, 1210, false}, {&ob_sistem::rs_ed1, 1340, false},
    {&ob_sistem::rs_vd1, 1470, false},
};

/// A battle bonus: its icon frame and the icon's x from the left edge, or from the right edge
/// when `from_right`.
struct BonusColumn {
    double ob_sistem::*field;
    int icon;
    double x;
    bool from_right;
};
constexpr int icon(StockIcon i) {
    return static_cast<int>(i);
}
constexpr BonusColumn bonus_columns[] = {
    {&ob_sistem::proiz_mt, 0, 25, false},
    {&ob_sistem::proiz_lD, 1, 125, false},
    {&ob_sistem::proiz_sD, 2, 225, false},
    {&ob_sistem::proiz_tD, 3, 325, false},
    {&ob_sistem::skor_isd, icon(StockIcon::research_speed), 425, false},
    {&ob_sistem::atk_vzrv, icon(StockIcon::explosion_attack), 500, true},
    {&ob_sistem::atk_strl, icon(StockIcon::arrow_attack), 400, true},
    {&ob_sistem::atk_ogon, icon(StockIcon::fire_attack), 300, true},
    {&ob_sistem::atk_pyli, icon(StockIcon::bullet_attack), 200, true},
    {&ob_sistem::opt_sold, icon(StockIcon::experience), 100, true},
};

/// A number as the bar shows it, whole: a value beyond what the bar can show stops at the
/// largest it can, rather than turning into nonsense on the way.
long long shown_whole(double v) {
    constexpr double largest = 9e18;
    return static_cast<long long>(std::clamp(v, -largest, largest));
}

/// The icon frame of a stock's count.
int stock_icon(double ob_sistem::*field) {
    for (const StockEntry& e : stock_table)
        if (e.field == field) return e.icon;
    return 0;
}

// The steel strip: the first piece with its wells, then plain pieces out to the view's edge,
// and the bar's end bolts on that edge, so that a wide bar ends as a plate rather than trail
// off past its last count. The strip's steel is a little see-through, so it lies on a solid
// backing of its own size: what stands in the room behind the bar (a car, a crate) never
// shows through it.
void draw_strip(engine::Draw& d, double view_w) {
    d.rect({0, icon_y - strip_h / 2, view_w, icon_y + strip_h / 2}, strip_backing, 1);
    d.sprite(sheets::r_verx_ressB, 0, 0, icon_y, 1, 1, 0, engine::Color::white(), strip_alpha);
    for (double x = first_piece_w; x < view_w; x += piece_w)
        d.sprite(sheets::r_verx_ressB2, plain_piece, x, icon_y, 1, 1, 0, engine::Color::white(), strip_alpha);
    d.sprite(sheets::r_verx_ressB2, end_piece, view_w - piece_w, icon_y, 1, 1, 0, engine::Color::white(), strip_alpha);
}

void draw_icon(engine::Draw& d, engine::SheetId sheet, double frame, double x, double y, double scale) {
    d.sprite(sheet, frame, x, y, scale, scale);
}

engine::TextStyle bar_style(engine::Color c) {
    engine::TextStyle st;
    st.font = fonts::body;
    st.color = c;
    return st;
}

// The battle controller is what makes a room a battle room; the bar knows it by name so
// that it needs none of the battle's headers.
bool battle_room(const engine::World& w) {
    return any_named(w, "ob_sis_boi");
}

// The dialogue runner hides the bar while it is open, paused or not.
bool dialogue_open(const engine::World& w) {
    return any_named(w, "ob_osn_chat", false);
}

std::string day_text(const ob_sistem& s) {
    const long long day = shown_whole(std::floor(s.day));
    try {
        return fmt::format(fmt::runtime(s.tr("Day {}")), day);
    } catch (const fmt::format_error&) {
        return fmt::format("Day {}", day);  // a broken translation must not stop the game
    }
}

// One bonus: its icon and its "+n%" close beside it, over the icon's edge. The row hangs over
// the room, so icon and text share a dark backing to stay readable on any backdrop.
void draw_bonus(engine::Draw& d, int frame, double x, double text_gap, long long percent) {
    const std::string text = fmt::format("+{}%", percent);
    const engine::TextStyle st = bar_style(bonus_colour);
    const double tx = x + text_gap;
    if (const engine::FontInfo* font = d.fonts().get(st.font)) {
        const engine::Rect r = engine::layout_text(*font, st.font, tx, bonus_text_y, text, st).bounds;
        d.rect({x - bonus_icon_half, r.top - 2, r.right + 6, r.bottom + 2}, bonus_plate, 0.7);
    }
    draw_icon(d, sheets::r_zn_res, frame, x, bonus_icon_y, icon_scale);
    d.text(tx, bonus_text_y, text, st);
}

}  // namespace

std::string stock_text(double count, bool in_thousands_when_large) {
    if (in_thousands_when_large && count >= thousands_from)
        return fmt::format("{}k", shown_whole(std::floor(count / 1000)));
    return fmt::format("{}", shown_whole(std::floor(count)));
}

void draw_top_bar(ob_sistem& s, engine::Draw& d) {
    engine::World& w = s.world();
    // Under the loading screen of a launch the fields still hold a new game's defaults: day 1
    // and empty stocks, which would show through it before the player's own are read.
    if (!s.holds_campaign() || s.N_otr <= 0 || dialogue_open(w)) return;
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const double W = w.camera().aspect * engine::Camera::rest_height;
    draw_strip(d, W);

    if (battle_room(w)) {
        draw_icon(d, sheets::r_zn_tem, s.n_tmp, 30, icon_y, icon_scale);
        d.text(60, text_y, fmt::format("{}°C", shown_whole(std::ceil(s.rs_tmp))), bar_style(text_colour));
        for (const BonusColumn& b : bonus_columns) {
            const double v = s.*b.field;
            if (v <= 0) continue;
            const double x = b.from_right ? W - b.x : b.x;
            draw_bonus(d, b.icon, x, b.from_right ? bonus_text_gap_right : bonus_text_gap_left,
                       shown_whole(std::floor(v)));
        }
    } else {
        draw_icon(d, sheets::r_zn_res, icon(StockIcon::day), 30, icon_y, icon_scale);
        // A long word for the day shrinks rather than run into the next well.
        engine::TextStyle st = bar_style(text_colour);
        st.box_width = day_w;
        st.box_height = day_h;
        d.text(day_x, text_y, day_text(s), st);
    }
    for (const StockColumn& c : stock_columns) {
        draw_icon(d, sheets::r_zn_res, stock_icon(c.field), c.x - icon_left, icon_y, icon_scale);
        d.text(c.x, text_y, stock_text(s.*c.field, c.thousands), bar_style(text_colour));
    }
    d.set_space(before);
}

}  // namespace holdout
