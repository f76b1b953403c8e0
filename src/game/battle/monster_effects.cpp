// What hits leave in a monster, turned into its reactions in its own frame: the delayed
// electric discharge, then knockback and stagger, fly-back, electric charge, acid, burning and
// rage. Hits only write the fields; everything here runs inside the monster's step.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/particle_bursts.h"

namespace holdout {

namespace {

using A = MonsterAction;

constexpr double twitch_cue = 155;  ///< `Klass_5`
constexpr double burst_cue = 80;    ///< `Klass_5A`: the delayed discharge goes off
constexpr double roar_cue = 2102;   ///< `Klass_5`: a rage begins
constexpr double second_roar = 2112;
constexpr double discharge_after = 30;

/// A wound roll's part: its bone and how a stagger's bend B turns it.
struct WoundPart {
    Bone bone;
    double bend;   ///< share of -B x facing (1 torso takes +B)
    bool rounded;  ///< the bend is rounded up
};
// Parts 1-10 in the order the rolls number them.
// clang-format off
constexpr std::array<WoundPart, 10> wound_parts{{
    {Bone::torso,       -1,    false},
    {Bone::r_upper_arm,  1,    false},
    {Bone::l_upper_arm,  1,    false},
    {Bone::head,         0.5,  true},
    {Bone::l_thigh,      0.25, true},
    {Bone::r_thigh,      0.25, true},
    {Bone::l_forearm,    0.5,  true},
    {Bone::r_forearm,    0.5,  true},
    {Bone::l_shin,       0.25, true},
    {Bone::r_shin,       0.25, true},
}};
// clang-format on

/// The six bones a twitch or a shock turns.
constexpr std::array<Bone, 6> shock_bones{Bone::torso,       Bone::head,      Bone::r_upper_arm,
                                          Bone::l_upper_arm, Bone::r_forearm, Bone::l_forearm};

void turn_bone(Skeleton& s, Bone b, double by) {
    s.dir[b] += by;
    s.sdir[b] = s.dir[b];
}

/// A draw up to `bound`, which late waves push below 0: the draw then lies between the bound
/// and 0, so that the pause between rages keeps shrinking.
double draw_up_to(engine::Random& rnd, double bound) {
    return bound < 0 ? -rnd.random(-bound) : rnd.random(bound);
}

double wave_number(const engine::World& w) {
    const ob_osn_Gener* g = w.first<ob_osn_Gener>();
    return g ? g->N_volna : 0;
}

}  // namespace

void ob_Vrag_A::wound_part(int part) {
    if (part < 1 || part > 10) return;
    rana[wound_parts[static_cast<std::size_t>(part - 1)].bone] = 1;
}

int ob_Vrag_A::wound_random_part() {
    const int part = world().random().irandom_range(1, 10);
    wound_part(part);
    return part;
}

void ob_Vrag_A::run_delayed_discharge() {
    if (!(Elekt_Del > 0)) return;
    engine::World& w = world();
    engine::Random& rnd = w.random();
    if (HP_V < 1) HP_V = 1;  // it cannot die before its own discharge
    tm_el_del += 1;
    if (!(tm_el_del > discharge_after)) return;
    if (near_view_centre(w, x, y))
        if (ob_sistem* s = find_sistem(w)) s->Klass_5A = burst_cue;
    HP_V = 0;
    OTdcha = 30 + std::ceil(rnd.random(70));
    skr_Ef_krovi(w, x, y, 14, 5);
    WaveLoad load;
    load.AT = Elekt_Del;
    load.ELectr = 2 * Elekt_Del;
    load.OTdcha = 30 + std::ceil(rnd.random(70));
    make_wave(w, x, y, 150, load);
    Elekt_Del = 0;
    tm_el_del = 0;
}

void ob_Vrag_A::run_effects() {
    run_knockback();
    run_flyback();
    run_charge();
    run_acid();
    if (Eff_OSD > 0) Eff_OSD -= 1;  // burning only chars the body it leaves
    run_rage();
}

void ob_Vrag_A::run_knockback() {
    engine::Random& rnd = world().random();
    if (Pls_Otdach > 0 && !(OTdcha > 0)) Pls_Otdach = 0;  // it gathers over consecutive frames only
    const bool deciding_or_walking = between_states(1, 9);
    if (OTdcha > 0 && DZomb != 1 && deciding_or_walking) {
        bool staggers = false;
        if (rnd.random(100 * sprt_fiz) < (OTdcha + Pls_Otdach) * 2) {
            staggers = true;
            Pls_Otdach = 0;
        } else {
            Pls_Otdach += OTdcha;
        }
        if (staggers && sk_sis > 0) {
            const double b = std::min(2.0, std::ceil(OTdcha / sprt_fiz) / 100);
            sk_sis = std::max(0.15, sk_sis - b);
            const int part = wound_random_part();
            const WoundPart& p = wound_parts[static_cast<std::size_t>(part - 1)];
            const double bend = -25 * b * razv * p.bend;
            turn_bone(skel, p.bone, p.rounded ? std::ceil(bend) : bend);
        }
    }
    OTdcha = 0;
}

void ob_Vrag_A::run_flyback() {
    if (between_states(14, 17)) {
        otletai_A = otletai_B = 0;
        return;
    }
    engine::Random& rnd = world().random();
    struct Throw {
        double& speed;
        double side, cap;
    };
    for (Throw t : {Throw{otletai_A, 1, 8}, Throw{otletai_B, -1, 5}}) {
        if (!(t.speed > 0)) continue;
        if (DZomb == 1) {
            t.speed = 0;
            continue;
        }
        if (Cik_Ak > 17) t.speed /= 2;
        if (aktiv_AGR == 1) t.speed /= 5;
        if (t.speed > 1) {
            x += t.speed * t.side;
            t.speed -= 1;
            if (t.speed > 5) t.speed -= 1;
            t.speed = std::min(t.speed, t.cap);
            if (rnd.random(100) > 80) wound_random_part();
        }
        if (t.speed < 1) t.speed = 0;
    }
}

void ob_Vrag_A::run_charge() {
    if (DZomb == 1) ElekOT = 0;
    if (!between_states(1, 9) || !(ElekOT > 0)) return;
    engine::World& w = world();
    engine::Random& rnd = w.random();
    sk_sis -= ElekOT / 300;
    ElekOT -= sprt_bol / 30;
    // Draws in the rule's order, each its own statement: the two sides of a comparison
    // could be evaluated either way round.
    const double twitch_pace = rnd.random(sk_sis * 100);
    const double twitch_charge = rnd.random(ElekOT);
    if (twitch_pace < twitch_charge) {
        if (near_view_centre(w, x, y))
            if (ob_sistem* s = find_sistem(w)) s->Klass_5 = twitch_cue;
        const Bone b = shock_bones[static_cast<std::size_t>(rnd.irandom(5))];
        turn_bone(skel, b, std::ceil(3 - rnd.random(6)));
        sk_sis -= ElekOT / 100;
        ElekOT -= sprt_bol;
    }
    // A drained charge stops at 0: a negative one would speed the walker up.
    if (ElekOT < 0) ElekOT = 0;
    if (sk_sis < 0.25) sk_sis = 0.25;
    if (sprt_bol * 3 + rnd.random(sk_sis * 100 * sprt_bol) < ElekOT) {
        HP_V -= std::ceil(ElekOT * 0.25);
        ElekOT = std::ceil(ElekOT * 0.55);
        sk_sis = 0;
        set_action(A::shock);
    }
}

void ob_Vrag_A::act_shock() {
    if (action() != A::shock) return;
    engine::Random& rnd = world().random();
    for (Bone b : shock_bones) {
        if (!(rnd.random(100) > 50)) continue;
        const double jerk = 15 - rnd.random(30);
        const double side = rnd.irandom(1) == 1 ? 1 : -1;  // drawn after the size
        turn_bone(skel, b, jerk * side);
    }
    set_action(A::recover_start);
}

void ob_Vrag_A::act_recover() {
    if (action() == A::recover_start) {
        start_pose(MonsterPose::an_mstoi);
        set_action(A::recover);
    }
    if (action() == A::recover) {
        if (ElekOT > 0) ElekOT = std::max(0.0, ElekOT - sprt_bol / 30);
        if (pose_done()) set_action(A::decide);
    }
}

void ob_Vrag_A::run_acid() {
    if (!(Kislot > 0)) return;
    KislotAT += Kislot / 5000;
    HP_V -= KislotAT;
    if (sk < 200) sk += 0.1;
    if (koff_hp < 2) koff_hp += DZomb == 1 ? 0.004 : 0.0015;
    if (tm_kis_K == 0) {
        tm_kis_K = 20 + std::ceil(world().random().random(40));
        wound_random_part();
    } else {
        tm_kis_K -= 1;
    }
}

void ob_Vrag_A::run_rage() {
    engine::World& w = world();
    engine::Random& rnd = w.random();
    if (tm_agressB == 0) {
        if (aktiv_AGR == 1) {
            aktiv_AGR = 0;
            sk -= 100;
            koff_hp -= 0.5;
            x_VTM -= 0.5;
        }
        if (tm_agress > 0) {
            tm_agress -= DZomb == 1 ? 2 : 1;
        } else {
            const double wave = wave_number(w);
            if (rnd.random(100) > 50 && near_view_centre(w, x, y))
                if (ob_sistem* s = find_sistem(w)) s->Klass_5 = DZomb == 1 ? second_roar : roar_cue;
            tm_agress = std::max(30.0, std::ceil(300 + draw_up_to(rnd, 900 - 9 * wave)));
            // The base length first, then the wave's share, each its own statement so that
            // the order of the draws does not rest on the compiler.
            const double base = DZomb == 1 ? 150 + rnd.random(150) : 90 + rnd.random(210);
            const double late = rnd.random(9 * wave);
            tm_agressB = std::ceil(base + late);
        }
    }
    if (tm_agressB > 0) {
        tm_agressB -= 1;
        if (aktiv_AGR == 0) {
            aktiv_AGR = 1;
            sk += 100;
            koff_hp += 0.5;
            x_VTM += 0.5;
        }
    }
}

}  // namespace holdout
