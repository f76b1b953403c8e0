#pragma once
// The soldier's pose, as his rules ask for it: a named target and a transition that takes a
// few frames, then reports that it is done (`Akt_Anim` 0). The skeleton takes this over;
// until then the figure helper draws a plain figure in each pose.

#include "engine/draw_list.h"

namespace holdout {

class ob_osn_Un_pex;

/// The poses the movement and arrival states ask for.
enum class PoseKind : int { stand, run_a, run_c, climb_a, climb_b, slide, slumped };

/// The pose a soldier is in or turning toward.
struct SoldierPose {
    PoseKind kind = PoseKind::stand;
    int frames_left = 0;  ///< frames the transition still takes
    double Akt_Anim = 1;  ///< 1 while a transition runs, 0 once the pose is reached

    /// Starts a transition toward a pose; one already reached takes a single frame.
    void target(PoseKind k);
    /// Reaches the target at once (every bone set to its target angle).
    void snap();
    /// One frame of the transition; clears `Akt_Anim` once it is over.
    void advance();
    bool running() const { return Akt_Anim != 0; }
};

/// Frames a transition into a new pose takes.
inline constexpr int pose_transition_frames = 6;

/// Draws the soldier's body in his pose, at his position, facing and colour.
void draw_soldier_figure(engine::Draw& d, const ob_osn_Un_pex& u);

}  // namespace holdout
