#pragma once
// The ranged weapon poses of soldiers: ready, aim, cycling and reload for each ranged stance
// (`skst_pst<phase>_201` for pistols, `skst_rug<phase>_<stance>` for the rest).

#include "engine/random.h"
#include "game/skeleton/pose_row.h"

namespace holdout {

enum class RangedPhase : std::uint8_t {
    ready = 1,    ///< held while waiting for a target; two variants
    aim = 2,      ///< aiming and firing
    cycling = 3,  ///< working the action after a shot
    reload = 4,   ///< reloading the main slot; its two variants alternate
};

/// Sets the phase's pose of the stance; false, setting nothing, for a code without poses.
/// The ready pose takes the row of the pose variant `N_anim_R` and the stance leg angles;
/// the aim pose leaves the legs alone while kneeling; the reload pose alternates its rows.
bool set_ranged_pose(Skeleton& s, RangedPhase phase, int stance, engine::Random& random);

}  // namespace holdout
