#pragma once
// The monster poses: standing, the two halves of the stride, the attack stance and two
// alternating strikes, one row per monster stance code 101-109. Three posture rolls made
// once per monster vary the head, the torso and the arms within a row.

#include "engine/random.h"
#include "game/skeleton/monster_body.h"
#include "game/skeleton/pose_row.h"

namespace holdout {

enum class MonsterPose : std::uint8_t {
    an_mstoi,       ///< standing
    skst_beg_ma,    ///< walk, first half-stride
    skst_beg_mc,    ///< walk, second half-stride
    sk_anim_At_St,  ///< attack stance
    sk_anim_At_A,   ///< attack A
    sk_anim_At_B,   ///< attack B
};

/// Sets the pose for the monster's stance code `Stoi_m` and its posture rolls. Standing and
/// walking go at the speed stat v; the attacks at a base plus a real drawn from 0 up to v.
/// A stance code without a row only sets `Akt_Anim` to 1. Setting a stride of the slow
/// stances (104 and 108 both halves, 103 the first) cuts the walking factor to 0.5.
void set_monster_pose(Skeleton& s, MonsterBody& m, MonsterPose pose, engine::Random& random);

/// `sk_anim_mgo`: the monster's walk cycle, called every frame while it walks; as the second
/// half-stride begins the monster's action state `Cik_Ak` goes back to its decision state 1.
void sk_anim_mgo(Skeleton& s, MonsterBody& m, double& Cik_Ak, engine::Random& random);

}  // namespace holdout
