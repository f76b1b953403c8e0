#pragma once
// The melee poses of soldiers: five phases for each melee weapon stance.

#include "game/skeleton/pose_row.h"

namespace holdout {

/// The melee phases, by their numbers in the pose names (`skst_nog<phase>_<stance>`).
enum class MeleePhase : std::uint8_t {
    guard = 1,            ///< held while no monster is within reach
    side_windup = 2,      ///< right arm drawn back
    side_strike = 3,      ///< the blow after a side wind-up
    overhead_windup = 4,  ///< right arm raised over the head
    overhead_strike = 5,  ///< the blow after an overhead wind-up
};

/// The pose `skst_nog<phase>_<stance>` for a melee stance code 901-905 or 907 (906 has no
/// poses of its own: the dispatch gives it 904's). Null for any other code.
const PoseRow* melee_pose(MeleePhase phase, int stance);

/// Sets `skst_nog<phase>_<stance>`; false, setting nothing, when there is no such pose.
bool skst_nog(Skeleton& s, MeleePhase phase, int stance);

}  // namespace holdout
