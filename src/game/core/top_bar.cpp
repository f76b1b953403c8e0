#include "game/core/top_bar.h"

#include <fmt/format.h>

#include <cmath>

#include "assets/font_ids.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr double bar_height = 44;
constexpr double text_y = 8;
constexpr double thousands_from = 10000;
constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color edge = engine::Color::hex(0xffc46b);
constexpr engine::Color text_colour = engine::Color::hex(0xf2efe6);
constexpr engine::Color bonus_colour{238, 166, 45};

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

/// A battle bonus: its text x from the left edge, or from the right edge when `from_right`.
struct BonusColumn {
    double ob_sistem::*field;
    double x;
    bool from_right;
};
constexpr BonusColumn bonus_columns[] = {
    {&ob_sistem::proiz_mt, 35, false},  {&ob_sistem::proiz_lD, 135, false}, {&ob_sistem::proiz_sD, 235, false},
    {&ob_sistem::proiz_tD, 335, false}, {&ob_sistem::skor_isd, 435, false}, {&ob_sistem::atk_vzrv, 485, true},
    {&ob_sistem::atk_strl, 385, true},  {&ob_sistem::atk_ogon, 285, true},  {&ob_sistem::atk_pyli, 185, true},
    {&ob_sistem::opt_sold, 85, true},
};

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
    const auto day = static_cast<long long>(s.day);
    try {
        return fmt::format(fmt::runtime(s.tr("Day {}")), day);
    } catch (const fmt::format_error&) {
        return fmt::format("Day {}", day);  // a broken translation must not stop the game
    }
}

}  // namespace

std::string stock_text(double count, bool in_thousands_when_large) {
    if (in_thousands_when_large && count >= thousands_from)
        return fmt::format("{}k", static_cast<long long>(std::floor(count / 1000)));
    return fmt::format("{}", static_cast<long long>(std::floor(count)));
}

void draw_top_bar(ob_sistem& s, engine::Draw& d) {
    engine::World& w = s.world();
    if (s.N_otr <= 0 || dialogue_open(w)) return;
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const double W = w.camera().aspect * engine::Camera::rest_height;
    d.rect({0, 0, W, bar_height}, plate, 0.9);
    d.rect({0, bar_height - 3, W, bar_height}, edge, 0.9);

    if (battle_room(w)) {
        d.text(60, text_y, fmt::format("{}°C", static_cast<long long>(std::ceil(s.rs_tmp))), bar_style(text_colour));
        for (const BonusColumn& b : bonus_columns) {
            const double v = s.*b.field;
            if (v <= 0) continue;
            const double x = b.from_right ? W - b.x : b.x;
            d.text(x, bar_height + 6, fmt::format("+{}%", static_cast<long long>(std::floor(v))),
                   bar_style(bonus_colour));
        }
    } else {
        d.text(30, text_y, day_text(s), bar_style(text_colour));
    }
    for (const StockColumn& c : stock_columns)
        d.text(c.x, text_y, stock_text(s.*c.field, c.thousands), bar_style(text_colour));
    d.set_space(before);
}

}  // namespace holdout
