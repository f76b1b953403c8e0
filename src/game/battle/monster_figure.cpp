// The monster's look: a plain figure of limbs drawn as thick lines, coloured by kind and
// mutation, until the skeleton's body parts replace it; and its health bar.

#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "game/battle/monster.h"

namespace holdout {

namespace {

using engine::Color;

/// Skin colours by kind (light, medium, heavy); mutants are redder.
constexpr std::array<Color, 3> plain_skin{{{128, 140, 118}, {112, 120, 104}, {92, 98, 88}}};
constexpr std::array<Color, 3> mutant_skin{{{150, 112, 100}, {140, 96, 88}, {120, 82, 76}}};
constexpr Color ladder_tint{21, 21, 21};

Color skin_of(const ob_Vrag_A& m) {
    const auto kind = static_cast<std::size_t>(std::clamp(static_cast<int>(m.pm_tip_un), 1, 3) - 1);
    Color c = m.mytant >= 2 ? mutant_skin[kind] : plain_skin[kind];
    if (m.on_ladder == 1) {
        // dark grey while behind the ladder, as the body parts are tinted
        c = {static_cast<std::uint8_t>(c.r * ladder_tint.r / 255 + 30),
             static_cast<std::uint8_t>(c.g * ladder_tint.g / 255 + 30),
             static_cast<std::uint8_t>(c.b * ladder_tint.b / 255 + 30)};
    }
    return c;
}

Color darker(Color c) {
    return {static_cast<std::uint8_t>(c.r * 3 / 5), static_cast<std::uint8_t>(c.g * 3 / 5),
            static_cast<std::uint8_t>(c.b * 3 / 5)};
}

void limb(engine::Draw& d, double x1, double y1, double x2, double y2, double w, Color c) {
    d.line(x1, y1, x2, y2, w, c, c);
}

void draw_health_bar(engine::Draw& d, const ob_Vrag_A& m) {
    if (!(m.HP_V > 0 && m.HP_V < m.maxHP_V)) return;
    const double share = m.HP_V / m.maxHP_V;
    Color c{121, 187, 126};
    if (share < 0.5) c = {230, 200, 79};
    if (share < 0.25) c = {247, 62, 62};
    const double left = m.x - 24, top = m.y - 175;
    d.rect({left, top, left + 48 * share, top + 6}, c);
    d.rect({left - 1, top - 1, left + 49, top + 7}, Color::black(), 0.8, true);
    if (m.ElekOT > 0) d.rect({m.x + 6, m.y - 194, m.x + 14, m.y - 186}, {120, 190, 255});
}

}  // namespace

void draw_monster_figure(engine::Draw& d, const ob_Vrag_A& m) {
    const double s = m.rost_mnst > 0 ? m.rost_mnst : 1;
    const double f = m.razv;
    const Color skin = skin_of(m), back = darker(skin);
    const double hip_x = m.x, hip_y = m.y - 50 * s;
    const bool walking = m.Cik_Ak >= 1 && m.Cik_Ak <= 9;
    const double swing = walking ? std::sin(m.Cik_Go / 16 * std::numbers::pi * 2) * 14 * s : 0;
    const bool hunched = m.mytant >= 4;
    const double neck_x = hip_x + (hunched ? 16 : 6) * s * f, neck_y = hip_y - (hunched ? 34 : 42) * s;
    // far side first, then the body, then the near side
    limb(d, hip_x, hip_y, hip_x - swing, m.y, 9 * s, back);
    const bool striking = m.Cik_Ak == 45;
    const double reach = (striking ? 34 : m.Cik_Ak >= 40 ? 22 : 14) * s;
    limb(d, neck_x, neck_y + 4 * s, neck_x + reach * f, neck_y + (striking ? 6 : 18) * s, 7 * s, back);
    limb(d, hip_x, hip_y, neck_x, neck_y, 16 * s, skin);
    d.rect({neck_x + (4 * f - 7) * s, neck_y - 20 * s, neck_x + (4 * f + 7) * s, neck_y - 4 * s}, skin);
    d.rect({neck_x + (8 * f - 2) * s, neck_y - 15 * s, neck_x + (8 * f + 2) * s, neck_y - 12 * s}, {200, 40, 30});
    limb(d, hip_x, hip_y, hip_x + swing, m.y, 9 * s, skin);
    limb(d, neck_x, neck_y + 4 * s, neck_x + (reach + 6 * s) * f, neck_y + (striking ? 2 : 14) * s, 7 * s, skin);
    if (m.ryki_kolia == 1)
        limb(d, neck_x + (reach + 6 * s) * f, neck_y + 14 * s, neck_x + (reach + 18 * s) * f, neck_y + 8 * s, 3 * s,
             {220, 214, 200});
    draw_health_bar(d, m);
}

}  // namespace holdout
