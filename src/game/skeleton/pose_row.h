#pragma once
// A pose as a table row: its speed and a target per bone for a figure facing right.

#include "game/skeleton/skeleton.h"

namespace holdout {

/// Targets in the bones' column order: torso 1, head 11, right upper arm 21, right forearm
/// 22, held item 23, left upper arm 31, left forearm 32, right thigh 41, right shin 42, left
/// thigh 51, left shin 52. A `keep` cell leaves that target alone.
using PoseAngles = PerBone<double>;

struct PoseRow {
    double speed;
    PoseAngles at;
};

/// Sets the row on the figure: `Akt_Anim` 1, the row's speed, its targets times the facing.
inline void set_pose(Skeleton& s, const PoseRow& row) {
    set_targets(s, row.speed, row.at);
}

}  // namespace holdout
