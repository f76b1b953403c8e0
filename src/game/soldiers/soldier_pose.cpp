/*
 * Passes a soldier's `body` and weakness to the skeleton's pose functions, and tells the state
 * code whether an animation is still running.
 */
#include "game/soldiers/soldier_pose.h"

#include "engine/world.h"
#include "game/skeleton/pose_dispatch.h"
#include "game/skeleton/stance_poses.h"
#include "game/skeleton/work_poses.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

// Read afresh on each call, because every needs cycle clears `slabost` and may set it again.
bool weak(const ob_osn_Un_pex& u) {
    return u.slabost == 1;
}

}  // namespace

void pose_stand(ob_osn_Un_pex& u) {
    skr_an_start(u.body);
    skst_stoi(u.body, weak(u));
}

// Repeated on each frame of walking, without the `skr_an_start` call that standing makes first.
void pose_run(ob_osn_Un_pex& u) {
    sk_anim_go(u.body, weak(u));
}

void pose_ladder_entry(ob_osn_Un_pex& u) {
    skr_an_start(u.body);
    skst_les_a(u.body);
}

void pose_climb(ob_osn_Un_pex& u) {
    sk_anim_les(u.body);
}

void pose_slide(ob_osn_Un_pex& u) {
    skr_an_start(u.body);
    skst_les_dop(u.body);
}

void pose_collapse(ob_osn_Un_pex& u) {
    skr_an_start(u.body);
    set_work_pose(u.body, WorkPose::skr_str_slab, u.world().random());
}

void pose_snap(ob_osn_Un_pex& u) {
    skst_razv2(u.body);
}

// Leg choice, stepping off a ladder and readiness return early while this is true, so he stays in
// that state until `Akt_Anim` is 0.
bool pose_running(const ob_osn_Un_pex& u) {
    return u.body.Akt_Anim != 0;
}

}  // namespace holdout
