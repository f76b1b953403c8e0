#include "game/soldiers/soldier_pose.h"

namespace holdout {

void SoldierPose::target(PoseKind k) {
    frames_left = (k == kind && Akt_Anim == 0) ? 1 : pose_transition_frames;
    kind = k;
    Akt_Anim = 1;
}

void SoldierPose::snap() {
    frames_left = 0;
    Akt_Anim = 0;
}

void SoldierPose::advance() {
    if (frames_left > 0) --frames_left;
    if (frames_left == 0) Akt_Anim = 0;
}

}  // namespace holdout
