#pragma once
// The poses of a soldier at work and at rest: building, the three kinds of debris, panels,
// benches, the bed, the collapse from weakness and the grenade throw.

#include "engine/random.h"
#include "game/skeleton/skeleton.h"

namespace holdout {

/// The work and rest poses, by their established names.
enum class WorkPose : std::uint8_t {
    skr_str_osn,    ///< building: kneel
    skr_str_osnA,   ///< building: tool raised
    skr_str_osnB,   ///< building: blow
    skr_str_slab,   ///< collapse from weakness
    skr_lopat_osn,  ///< digging: start
    skr_lopat_A,    ///< digging: thrust
    skr_lopat_B,    ///< digging: lift
    skr_topor_osn,  ///< chopping: start
    skr_topor_A,    ///< chopping: tool raised
    skr_topor_B,    ///< chopping: blow
    skr_fort_osn,   ///< fortify: start
    skr_fort_osnA,  ///< fortify: pose A
    skr_fort_osnB,  ///< fortify: pose B
    skst_stoi_b,    ///< panel: pose B
    skst_stoi_c,    ///< panel: pose C
    skst_verst_b,   ///< bench: pose B
    skst_verst_c,   ///< bench: pose C
    skst_spat_a,    ///< bed: lying down, getting up
    skst_spat_b,    ///< bed: asleep
    skst_spat_c,    ///< bed: standing up
    skst_RG,        ///< grenade: wind-up
    skst_RG2,       ///< grenade: throw
};

/// Sets the pose. Ranged cells draw a whole number in their range, jittered cells add a
/// whole 1 to 5 after the facing (so the jitter keeps its sign facing left), and a pose with
/// several speeds draws one of them.
void set_work_pose(Skeleton& s, WorkPose pose, engine::Random& random);

}  // namespace holdout
