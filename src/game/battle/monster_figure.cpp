// The monster's look: its ten body parts posed by its skeleton, spiked forearms and shins
// where its mutation has them, dark on a ladder; then its health bar and marks.

#include "engine/draw_list.h"
#include "game/battle/monster.h"
#include "game/skeleton/person_drawing.h"

namespace holdout {

namespace {

using engine::Color;

constexpr Color ladder_tint{21, 21, 21};
constexpr Color electric_mark{120, 190, 255};

MonsterSheets sheets_of(const engine::SheetTable& sheets, const ob_Vrag_A& m) {
    MonsterSheets out{body_part_sheets(sheets, "r_mn_")};
    const engine::SheetId right_spike = sheets.id_of("r_mn_ship_p"), left_spike = sheets.id_of("r_mn_ship_l");
    if (m.ryki_kolia == 1) {
        out.part[Bone::r_forearm] = right_spike;
        out.part[Bone::l_forearm] = left_spike;
    }
    if (m.nogi_kolia == 1) {
        out.part[Bone::r_shin] = right_spike;
        out.part[Bone::l_shin] = left_spike;
    }
    return out;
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
    // The electric mark; the acid mark comes with the acid's effects.
    if (m.ElekOT > 0) d.rect({m.x + 6, m.y - 194, m.x + 14, m.y - 186}, electric_mark);
}

}  // namespace

void draw_monster_figure(engine::Draw& d, const ob_Vrag_A& m) {
    draw_monster(d, m.skel, m.body, sheets_of(d.sheets(), m), m.on_ladder == 1 ? ladder_tint : Color::white());
    draw_health_bar(d, m);
}

}  // namespace holdout
