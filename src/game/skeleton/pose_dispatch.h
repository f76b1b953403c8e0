#pragma once
// What the soldier's state machine calls: the melee and ranged phase poses picked by the
// weapon stance code of the slot in use, the kneel, the hall figures' fidget, and the two-pose
// run, walk and climb cycles. The pose state (swing kind, pose variant, ready request, cycle
// step) lives in the skeleton.

#include "engine/random.h"
#include "game/skeleton/skeleton.h"

namespace holdout {

// Melee slot, by its stance code `S1_st_a`; 906 plays 904's poses, other codes nothing.
void s_an_bb1(Skeleton& s, double S1_st_a);  ///< guard
void s_an_bb2(Skeleton& s, double S1_st_a);  ///< side wind-up (swing kind 1)
void s_an_bb3(Skeleton& s, double S1_st_a);  ///< side strike, only after a side wind-up
void s_an_bb4(Skeleton& s, double S1_st_a);  ///< overhead wind-up (swing kind 2)
void s_an_bb5(Skeleton& s, double S1_st_a);  ///< overhead strike, only after an overhead wind-up

// Secondary slot, by `S2_st_a`.
void s_an_sb1(Skeleton& s, double S2_st_a, engine::Random& random);  ///< a fresh variant, then ready
void s_an_sb2(Skeleton& s, double S2_st_a, engine::Random& random);  ///< aim

// Main slot, by `S3_st_a`.
/// Ready, when asked for (`aktiv_An`) or after a variant flip, one call in a hundred.
void s_an_db1(Skeleton& s, double S3_st_a, engine::Random& random);
void s_an_db2(Skeleton& s, double S3_st_a, engine::Random& random);  ///< aim
void s_an_dbop(Skeleton& s, double stance, engine::Random& random);  ///< cycling, of the stance given
void s_an_dbr(Skeleton& s, double S3_st_a, engine::Random& random);  ///< reload

/// The kneeling legs of a soldier firing down from a wall post (legs only, speed 3).
void s_an_sest(Skeleton& s, engine::Random& random);
/// The hall figures' fidget: the first fidget, then each later one with a chance of 20 %.
void s_an_sheld(Skeleton& s, engine::Random& random);

/// A hall figure's flourish with a shotgun: ready, then aim, cycling and reload with a
/// chance of 20 % each, a later pose overwriting what it writes.
void hall_weapon_flourish(Skeleton& s, engine::Random& random);

// Two-pose cycles, called every frame while the figure moves; each pose starts when the
// previous one is reached.
void sk_anim_go(Skeleton& s, bool weak);  ///< the soldier's run
void sk_anim_hodba(Skeleton& s);          ///< the hall figures' walk
void sk_anim_les(Skeleton& s);            ///< climbing a ladder

}  // namespace holdout
