/*
 * Turns stance codes and random rolls into pose calls, which set targets for the per-frame update
 * to move the bones towards. Choices carry over between calls in the skeleton: tip_bb_ab links a
 * wind-up to its strike, N_anim_R picks a pose variant and Cik_Go the next half of a cycle. The
 * ranged wrappers drop the result of set_ranged_pose, so a code without poses leaves the old
 * targets standing.
 */
#include "game/skeleton/pose_dispatch.h"

#include <cmath>

#include "game/skeleton/melee_poses.h"
#include "game/skeleton/ranged_poses.h"
#include "game/skeleton/stance_poses.h"

namespace holdout {

namespace {

int code(double stance) {
    return static_cast<int>(std::lround(stance));
}

void melee(Skeleton& s, MeleePhase phase, double S1_st_a) {
    int stance = code(S1_st_a);
    if (stance == 906) stance = 904;  // the big chainsaws swing like blades
    skst_nog(s, phase, stance);
}

void ranged(Skeleton& s, RangedPhase phase, double stance, engine::Random& random) {
    set_ranged_pose(s, phase, code(stance), random);
}

template <class First, class Second>
void two_pose_cycle(Skeleton& s, First first, Second second) {
    // A half starts only once Akt_Anim is back at 0, which update_person does when every bone has
    // arrived. skr_an_start has to run first to clear the reached flags, or bones that finished
    // the last pose would be skipped in this one.
    if (s.Cik_Go == 0 && s.Akt_Anim == 0) {
        skr_an_start(s);
        first();
        s.Cik_Go = 1;
    }
    // Akt_Anim is read afresh, so a first pose that has just raised it holds the second back until
    // a later call.
    if (s.Cik_Go == 1 && s.Akt_Anim == 0) {
        skr_an_start(s);
        second();
        s.Cik_Go = 0;
    }
}

}  // namespace

void s_an_bb1(Skeleton& s, double S1_st_a) {
    melee(s, MeleePhase::guard, S1_st_a);
}
void s_an_bb2(Skeleton& s, double S1_st_a) {
    s.tip_bb_ab = 1;
    melee(s, MeleePhase::side_windup, S1_st_a);
}
void s_an_bb3(Skeleton& s, double S1_st_a) {
    // The strike leaves tip_bb_ab as it is, so further side strikes pass this test until an
    // overhead wind-up changes it.
    if (s.tip_bb_ab == 1) melee(s, MeleePhase::side_strike, S1_st_a);
}
void s_an_bb4(Skeleton& s, double S1_st_a) {
    s.tip_bb_ab = 2;
    melee(s, MeleePhase::overhead_windup, S1_st_a);
}
void s_an_bb5(Skeleton& s, double S1_st_a) {
    if (s.tip_bb_ab == 2) melee(s, MeleePhase::overhead_strike, S1_st_a);
}

void s_an_sb1(Skeleton& s, double S2_st_a, engine::Random& random) {
    s.N_anim_R = random.random(100) > 50 ? 0 : 1;
    ranged(s, RangedPhase::ready, S2_st_a, random);
}
void s_an_sb2(Skeleton& s, double S2_st_a, engine::Random& random) {
    ranged(s, RangedPhase::aim, S2_st_a, random);
}

void s_an_db1(Skeleton& s, double S3_st_a, engine::Random& random) {
    // The flip comes before the pose is set, so the ready pose already uses the new variant.
    if (random.random(100) > 99) {
        s.N_anim_R = s.N_anim_R == 0 ? 1 : 0;
        s.aktiv_An = 1;
    }
    if (s.aktiv_An == 1) {
        ranged(s, RangedPhase::ready, S3_st_a, random);
        s.aktiv_An = 0;
    }
}
void s_an_db2(Skeleton& s, double S3_st_a, engine::Random& random) {
    ranged(s, RangedPhase::aim, S3_st_a, random);
}
void s_an_dbop(Skeleton& s, double stance, engine::Random& random) {
    ranged(s, RangedPhase::cycling, stance, random);
}
void s_an_dbr(Skeleton& s, double S3_st_a, engine::Random& random) {
    ranged(s, RangedPhase::reload, S3_st_a, random);
}

void s_an_sest(Skeleton& s, engine::Random& random) {
    PoseAngles legs;
    legs.v.fill(keep);
    // One roll decides all four angles, so the two legs always form a matching pair. While
    // sest_akv is 1 the aim pose keeps the leg targets, and the kneel survives aiming.
    const bool right_knee_down = random.random(100) < 50;
    legs[Bone::r_thigh] = right_knee_down ? 92 : -5;
    legs[Bone::r_shin] = right_knee_down ? -2 : -85;
    legs[Bone::l_thigh] = right_knee_down ? -7 : 75;
    legs[Bone::l_shin] = right_knee_down ? -90 : 5;
    set_targets(s, 3, legs);
}

void s_an_sheld(Skeleton& s, engine::Random& random) {
    skst_sheld(s, 1);
    for (int n = 2; n <= 5; ++n) {
        if (random.random(100) > 80) skst_sheld(s, n);
    }
}

void hall_weapon_flourish(Skeleton& s, engine::Random& random) {
    constexpr int shotgun = 601;
    set_ranged_pose(s, RangedPhase::ready, shotgun, random);
    for (RangedPhase phase : {RangedPhase::aim, RangedPhase::cycling, RangedPhase::reload}) {
        // Each roll is separate, so ready stands unreplaced in about 51 % of calls (0.8 x 0.8 x
        // 0.8). Cycling and reload write no leg targets, and reload also flips the variant for the
        // next flourish.
        if (random.random(100) > 80) set_ranged_pose(s, phase, shotgun, random);
    }
}

void sk_anim_go(Skeleton& s, bool weak) {
    two_pose_cycle(
        s, [&] { skst_beg_a(s, weak); }, [&] { skst_beg_c(s, weak); });
}
void sk_anim_hodba(Skeleton& s) {
    two_pose_cycle(
        s, [&] { skst_hodba_a(s); }, [&] { skst_hodba_c(s); });
}
void sk_anim_les(Skeleton& s) {
    two_pose_cycle(
        s, [&] { skst_les_b(s); }, [&] { skst_les_a(s); });
}

}  // namespace holdout
