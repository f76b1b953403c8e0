#pragma once
// The poses the soldier's movement and arrival states ask his skeleton for. Each starts a
// transition (the skeleton's transition start, then the pose) unless it says otherwise.

namespace holdout {

class ob_osn_Un_pex;

/// Standing; the slow variant while he is weak.
void pose_stand(ob_osn_Un_pex& u);
/// The run cycle, called every walking frame: each of its two poses follows the other.
void pose_run(ob_osn_Un_pex& u);
/// Stepping onto a ladder.
void pose_ladder_entry(ob_osn_Un_pex& u);
/// The climb cycle going up, called every frame on the ladder.
void pose_climb(ob_osn_Un_pex& u);
/// Sliding down, set every frame on the ladder.
void pose_slide(ob_osn_Un_pex& u);
/// The slump of a weak soldier's collapse.
void pose_collapse(ob_osn_Un_pex& u);
/// Every bone jumps to its target; the transition completes on the next update.
void pose_snap(ob_osn_Un_pex& u);
/// Whether a pose transition is still running.
bool pose_running(const ob_osn_Un_pex& u);

}  // namespace holdout
