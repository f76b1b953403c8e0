// The monster's look: its ten body parts posed by its skeleton, spiked forearms and shins
// where its mutation has them, dark on a ladder; then its health bar and marks.

#include <algorithm>
#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "game/battle/monster.h"
#include "game/skeleton/person_drawing.h"
#include "game/skeleton/shaft_shade.h"

namespace holdout {

namespace {

using engine::Color;

constexpr int monster_bar_frame = 2;             ///< the machine bars' frame drawn for monsters
constexpr int electric_mark = 0, acid_mark = 1;  ///< frames of the marks over a figure

}  // namespace

MonsterPartSet monster_part_set(const engine::SheetTable& sheets) {
    MonsterPartSet set;
    set.own = body_part_sheets(sheets, "r_mn_");
    set.risen = body_part_sheets(sheets, "r_vst_");
    set.wounded = body_part_sheets(sheets, "r_mn_", "_w");
    set.spike_r = sheets.id_of("r_mn_ship_p");
    set.spike_r_hurt = sheets.id_of("r_mn_ship_p_w");
    set.spike_l = sheets.id_of("r_mn_ship_l");
    set.spike_l_hurt = sheets.id_of("r_mn_ship_l_w");
    return set;
}

MonsterSheets monster_part_sheets(const engine::SheetTable& sheets, const PerBone<double>& rana, double ryki_kolia,
                                  double nogi_kolia, double skin, bool risen) {
    return monster_part_sheets(monster_part_set(sheets), rana, ryki_kolia, nogi_kolia, skin, risen);
}

MonsterSheets monster_part_sheets(const MonsterPartSet& names, const PerBone<double>& rana, double ryki_kolia,
                                  double nogi_kolia, double skin, bool risen) {
    // A risen soldier wears his own body, in his own outfit's frame; any part that is hit, and
    // every spike, is the monsters' own image, in a monster skin.
    const double own_skin = std::fmod(std::max(skin, 0.0), monster_skin_count);
    MonsterSheets out{risen ? names.risen : names.own, {}};
    out.frame.v.fill(risen ? skin : own_skin);
    for (std::size_t i = 0; i < bone_count; ++i) {
        if (rana.v[i] != 1) continue;
        out.part.v[i] = names.wounded.v[i];
        out.frame.v[i] = own_skin;
    }
    const auto spike = [&](Bone b, bool right) {
        const bool hurt = rana[b] == 1;
        out.part[b] = right ? (hurt ? names.spike_r_hurt : names.spike_r) : (hurt ? names.spike_l_hurt : names.spike_l);
        out.frame[b] = own_skin;
    };
    if (ryki_kolia == 1) {
        spike(Bone::r_forearm, true);
        spike(Bone::l_forearm, false);
    }
    if (nogi_kolia == 1) {
        spike(Bone::r_shin, true);
        spike(Bone::l_shin, false);
    }
    return out;
}

namespace {

void draw_health_bar(engine::Draw& d, const ob_Vrag_A& m) {
    if (!(m.HP_V > 0 && m.HP_V < m.maxHP_V)) return;
    const double share = m.HP_V / m.maxHP_V;
    Color c{121, 187, 126};
    if (share < 0.5) c = {230, 200, 79};
    if (share < 0.25) c = {247, 62, 62};
    const double left = m.x - 24, top = m.y - 175;
    d.rect({left, top, left + 48 * share, top + 6}, c);
    d.sprite(sheets::r_tab_RR, monster_bar_frame, m.x, top);
    if (m.Kislot > 0) d.sprite(sheets::ris_shtraf, acid_mark, m.x - 10, m.y - 190);
    if (m.ElekOT > 0) d.sprite(sheets::ris_shtraf, electric_mark, m.x + 10, m.y - 190);
}

}  // namespace

void draw_monster_figure(engine::Draw& d, const ob_Vrag_A& m) {
    draw_monster(
        d, m.skel, m.body,
        monster_part_sheets(m.part_set, m.rana, m.ryki_kolia, m.nogi_kolia, m.body.tip_broni, m.soldat_vstal == 1),
        drawn_tint(m.on_ladder == 1 ? shaft_shade : Color::white()));
    draw_health_bar(d, m);
}

}  // namespace holdout
