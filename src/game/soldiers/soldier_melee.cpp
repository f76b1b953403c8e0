// Melee combat (states 41-47): wind-up, a series of blows on the monster in reach, a pause,
// and again, as long as a monster stands on his line within one and a half reaches.

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/skeleton/pose_dispatch.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_pose.h"
#include "game/soldiers/soldier_states.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

namespace st = soldier_state;

constexpr double start = 41, sizing_up = 42, facing = 43, pausing = 44, striking = 46, blows = 47;
// The first pause after coming to blows is shorter: its counter starts at 28 of the 30.
constexpr double first_pause_head_start = 28, frames_per_second = 30;
// One blow in five is a critical: a draw below 100 above 80.
constexpr double critical_above = 80;
// The blood burst's strength follows the weapon's tier, at most 3.
constexpr double most_blood = 3;

ob_Vrag_A* in_reach(const engine::World& w, double x, double y, double side, double reach) {
    return w.on_segment<ob_Vrag_A>(x, y, x + side * reach, y);
}

double distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace

double ob_osn_Un_pex::blow_experience(double bonus) const {
    // The bonus adds to the base gain of a fifth of the damage, never takes from it.
    return std::ceil(S1_AT / 5 * (1 + bonus / 100));
}

void ob_osn_Un_pex::random_wind_up() {
    skr_an_start(body);
    if (world().random().random(100) < 50)
        s_an_bb4(body, S1_st_a);
    else
        s_an_bb2(body, S1_st_a);
}

void ob_osn_Un_pex::guard_pose() {
    skr_an_start(body);
    s_an_bb1(body, S1_st_a);
}

void ob_osn_Un_pex::melee_blow(ob_Vrag_A& m) {
    engine::World& w = world();
    engine::Random& rnd = w.random();
    S1_RR -= 1;
    if (S1_VL > 0) m.OTdcha += S1_VL;
    if (S1_ST > 0) m.ElekOT += S1_ST;
    double damage = std::ceil(S1_AT + rnd.random(S1_AT * S1_krit / 100));
    if (rnd.random(100) > critical_above) damage += std::ceil(damage * S1_krit / 100);
    const ob_sistem* sis = find_sistem(w);
    NV_opiy += blow_experience(sis ? sis->opt_sold : 0);
    m.HP_V -= damage;

    SoldierShot at = hand_shot();
    at.slot.eff_x = S1_eff_x;
    at.slot.eff_y = S1_eff_y;
    const ShotPoint p = soldier_muzzle(at);
    skr_Ef_krovi(w, p.x, p.y, random_blood_kind(w), std::min(most_blood, std::ceil(S1_lvl_or / 2)));
    if (hears()) find_sistem(w)->Klass_5B = S1_sn_KL;
    dop_tm_bb = S1_SA;
}

void ob_osn_Un_pex::melee_loop() {
    engine::World& w = world();
    const double reach = 1.5 * S1_DA;
    if (Cik_Ak == start) {
        tm_AT1 = first_pause_head_start * S1_RA;
        random_wind_up();
        Cik_Ak = sizing_up;
    }
    if (Cik_Ak == sizing_up && !pose_running(*this)) {
        const bool any = in_reach(w, x, y, -1, reach) || in_reach(w, x, y, 1, reach);
        Cik_Ak = any ? facing : st::arrived;
    }
    if (Cik_Ak == facing) {
        ob_Vrag_A* left = in_reach(w, x, y, -1, reach);
        ob_Vrag_A* right = in_reach(w, x, y, 1, reach);
        if (left || right) {
            const double dl = left ? distance(x, y, left->x, left->y) : 10000;
            const double dr = right ? distance(x, y, right->x, right->y) : 10000;
            face_side(dr > dl ? -1 : 1);
            Cik_Ak = pausing;
        } else {
            guard_pose();
            Cik_Ak = sizing_up;
        }
    }
    if (Cik_Ak == pausing) {
        tm_AT1 += x_VTM;
        if (!pose_running(*this) && (tm_AT1 > frames_per_second * S1_RA || S1_RR > 0)) {
            tm_AT1 = 0;
            S1_RR = max_RR1;
            Cik_Ak = striking;
        }
    }
    const double side = pr_vr == 1 ? -1 : 1;
    if (Cik_Ak == striking) {
        if (!w.exists<ob_Vrag_A>()) {
            guard_pose();
            Cik_Ak = sizing_up;
        } else if (in_reach(w, x, y, side, reach)) {
            // Only the strike that follows the last wind-up moves.
            skr_an_start(body);
            s_an_bb3(body, S1_st_a);
            s_an_bb5(body, S1_st_a);
            Cik_Ak = blows;
        } else {
            Cik_Ak = facing;
        }
    }
    if (Cik_Ak != blows) return;
    if (pose_running(*this) || dop_tm_bb >= 1) {
        dop_tm_bb -= 1;
        return;
    }
    if (!w.exists<ob_Vrag_A>()) {
        guard_pose();
        Cik_Ak = sizing_up;
        return;
    }
    ob_Vrag_A* m = in_reach(w, x, y, side, reach);
    if (m == nullptr) {
        skr_an_start(body);
        s_an_bb2(body, S1_st_a);
        Cik_Ak = facing;
    } else if (S1_RR <= 0) {
        random_wind_up();
        Cik_Ak = pausing;
    } else {
        melee_blow(*m);
    }
}

}  // namespace holdout
