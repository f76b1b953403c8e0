// The monster's first step: growth, the mutation table, reach and resistances.

#include <array>
#include <cmath>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/wave_composition.h"

namespace holdout {

namespace {

/// A row of the mutation table: 0 for `kind` means any kind; a factor of 1 keeps the value,
/// a reach of 0 keeps the default.
struct MutationRow {
    int mytant, kind;
    double reach, body_type, speed, health, damage;
    bool spiked_arms, spiked_legs;
    double foot_planting;
};

constexpr std::array<MutationRow, 8> mutation_table{{
    {1, 1, 65, 107, 1, 1, 1, false, false, 1},
    {1, 2, 0, 101, 1, 1, 1, false, false, 1},
    {1, 3, 65, 108, 1, 1, 1, false, false, 1},
    {2, 1, 70, 102, 1.2, 0.7, 1, false, false, 1},
    {2, 2, 75, 103, 1.1, 0.75, 1.35, true, false, 1},
    {2, 3, 65, 104, 0.7, 1.25, 1, false, false, 1},
    {3, 0, 70, 105, 1.3, 1.5, 1.5, true, true, 30},
    {4, 0, 70, 106, 0.5, 2, 1.5, true, true, 30},
}};

const MutationRow* mutation_row(double mytant, double kind) {
    for (const MutationRow& r : mutation_table)
        if (r.mytant == static_cast<int>(mytant) && (r.kind == 0 || r.kind == static_cast<int>(kind))) return &r;
    return nullptr;
}

// "ceil" columns of the table: a changed health or damage is rounded up.
double scaled(double value, double factor) {
    return factor == 1 ? value : std::ceil(value * factor);
}

}  // namespace

void ob_Vrag_A::set_up() {
    engine::Random& rnd = world().random();
    tip_broni = BR_V;
    const double growth = rost_mnst;
    body.rost_mnst = growth;
    setup_monster(skel, body, BR_V);  // the skin's proportions, scaled by the growth
    double scale = 1;
    rost_mnst_hp = 1;
    if (growth > 100) {
        dpth_osn = 88 + std::ceil(growth / 100);
        rost_mnst_hp = 1 + growth / 125;
        scale = 1 + growth / 1000;
    }
    rost_mnst = scale;
    if (pm_tip_un == 3) sk_dles = 1.5;
    SK_V *= scale;
    HP_V *= rost_mnst_hp;
    AT_V *= scale;
    sprt_fiz = 0.1 + HP_V / 2000;
    sprt_bol = 1 + AT_V / 20;
    tipan_A = static_cast<double>(rnd.irandom_range(1, 3));
    tipan_B = static_cast<double>(rnd.irandom_range(1, 3));
    tipan_C = static_cast<double>(rnd.irandom_range(1, 3));
    tipan_D = static_cast<double>(rnd.irandom_range(1, 3));
    if (const MutationRow* r = mutation_row(mytant, pm_tip_un)) {
        if (r->reach > 0) dlin_atak = r->reach;
        Stoi_m = r->body_type;
        SK_V *= r->speed;
        HP_V = scaled(HP_V, r->health);
        AT_V = scaled(AT_V, r->damage);
        ryki_kolia = r->spiked_arms ? 1 : 0;
        nogi_kolia = r->spiked_legs ? 1 : 0;
        koff_Pol = r->foot_planting;
        if (mytant == static_cast<int>(Mutation::brute) && rnd.random(100) > 70) {
            mytant = static_cast<int>(Mutation::crawler);
            Stoi_m = 109;
            koff_Pol = tipan_B == 2 ? 3 : 22;
        }
    }
    max_sk = SK_V;
    kof_rst = (scale - 1) * 10;
    dlin_atak = std::ceil(dlin_atak * scale);
    maxHP_V = HP_V;
    depth = -dpth_osn;
    body.mytant = mytant;
    body.Stoi_m = Stoi_m;
    body.koff_Pol = koff_Pol;
    body.tipan_A = tipan_A;
    body.tipan_B = tipan_B;
    body.tipan_C = tipan_C;
    body.SK_V = SK_V;
    // Its standing pose, taken at once: a new monster faces right and simply stands. A risen
    // soldier keeps the pose of his own facing as his targets, so one facing left turns into it
    // during his first tween.
    skel.razv = razv;
    start_pose(MonsterPose::an_mstoi);
    for (std::size_t i = 0; i < bone_count; ++i) {
        skel.dir.v[i] = skel.sdir.v[i] * razv;
        if (soldat_vstal != 1) skel.sdir.v[i] = skel.dir.v[i];
    }
    monster_joints(skel, body, x, y);
    rasch_or = 0;
}

}  // namespace holdout
