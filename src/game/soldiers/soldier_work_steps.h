#pragma once
// What the soldier's work blocks share: the pose they wait for, the tools' poses, stopping,
// and the sounds a working soldier makes where he can be heard.

#include "game/skeleton/work_poses.h"

namespace engine {
class World;
}

namespace holdout {

class ob_osn_Un_pex;
class ob_osn_str;
class ob_osn_intr;
class ob_osn_rabot;

/// Whether the pose he waits for has been reached.
bool work_pose_reached(const ob_osn_Un_pex& u);
/// Starts a work pose.
void work_pose(ob_osn_Un_pex& u, WorkPose p);
/// Starts the standing pose.
void stand_pose(ob_osn_Un_pex& u);
/// Starts the idle shuffle.
void idle_shuffle(ob_osn_Un_pex& u);
/// Turns him to a facing at once.
void turn_to(ob_osn_Un_pex& u, double facing);
/// Turns him about.
void turn_around(ob_osn_Un_pex& u);
/// Stops work: work flag 0, back to his post's arrival state, nothing in hand.
void stop_work(ob_osn_Un_pex& u);
/// A work sound, where he can be heard.
void work_sound(ob_osn_Un_pex& u, double cue);
/// The building-family member, or the debris pile, that covers a point.
ob_osn_str* building_at(engine::World& w, double x, double y);
ob_osn_intr* debris_at(engine::World& w, double x, double y);
/// The work place that takes work where he stands (the bar's work toggle), or null.
ob_osn_rabot* work_place_here(engine::World& w, double x, double y);

}  // namespace holdout
