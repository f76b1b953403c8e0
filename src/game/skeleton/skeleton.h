#pragma once
// The eleven-bone skeleton that every person and monster on screen is drawn with. Each bone
// is a sprite turned about its joint; a pose only names target angles and a speed, and the
// tween here turns the bones toward them frame by frame. Soldiers, monsters, their dead
// bodies and the hall figures all hold one `Skeleton` and run its update in their step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "engine/geometry.h"

namespace holdout {

/// The bones, in the order the tween visits them. The comment gives the bone's number,
/// which the angle fields carry (`dir_1` torso .. `dir_52` left shin).
enum class Bone : std::uint8_t {
    torso,        ///< 1
    head,         ///< 11
    r_upper_arm,  ///< 21
    r_forearm,    ///< 22
    item,         ///< 23, the held weapon or tool
    l_upper_arm,  ///< 31
    l_forearm,    ///< 32
    r_thigh,      ///< 41
    r_shin,       ///< 42
    l_thigh,      ///< 51
    l_shin,       ///< 52
};
inline constexpr std::size_t bone_count = 11;

/// One value per bone, indexed by `Bone`.
template <class T>
struct PerBone {
    std::array<T, bone_count> v{};
    T& operator[](Bone b) { return v[static_cast<std::size_t>(b)]; }
    const T& operator[](Bone b) const { return v[static_cast<std::size_t>(b)]; }
};

/// The bone's own number (1, 11, 21, ... 52), as the angle fields are named.
int bone_number(Bone b);

/// The joint points, recomputed by every active update. Room pixels, without `dl_y`.
struct Joints {
    engine::Point R1;    ///< hip (`xxR1`, `yyR1`)
    engine::Point R11;   ///< neck
    engine::Point R21;   ///< right shoulder
    engine::Point R22;   ///< right elbow
    engine::Point R23;   ///< hand point (people only)
    engine::Point R31;   ///< left shoulder
    engine::Point R32;   ///< left elbow
    engine::Point R41;   ///< right hip joint
    engine::Point R42;   ///< right knee
    engine::Point R51;   ///< left hip joint
    engine::Point R52;   ///< left knee
    double yyR42St = 0;  ///< right foot height
    double yyR52St = 0;  ///< left foot height
};

/// The joint a body part is drawn about: the hip for the torso, the neck for the head, each
/// limb's upper joint, and the hand for the held item. Monsters and bodies use it as people do.
engine::Point bone_joint(const Joints& j, Bone b);

/// A figure's skeleton: angles, targets, reached flags, proportions and the pose state that
/// the dispatch and the pose library keep between calls.
struct Skeleton {
    PerBone<double> dir;   ///< absolute angles, degrees, counterclockwise, y down; never wrapped
    PerBone<double> sdir;  ///< target angles
    PerBone<int> cost;     ///< reached flags (`cost_1` .. `cost_11`)

    int Akt_Anim = 1;      ///< 1 while a transition runs, 0 once every bone has reached its target
    double sk_anin = 1.2;  ///< pose speed
    double x_VTM = 1;      ///< the owner's time factor, multiplies the pose speed
    double razv = 1;       ///< facing: 1 right, -1 left
    double sk = 100;       ///< speed stat in percent; scales the default pose speed

    double dl_telo = 32;  ///< hip to shoulders
    double dl_ruka = 18;  ///< upper arm
    double dl_orug = 20;  ///< forearm, elbow to hand point
    double dl_noga = 25;  ///< thigh
    double dl_ogrn = 29;  ///< shin, knee to foot
    double dl_y = 0;      ///< ground offset added to the y of every drawn bone

    Joints joints;

    // Pose state of people (the dispatch and the ranged and melee poses).
    int N_anim_R = 0;   ///< pose variant of the ready and reload poses (0 or 1)
    int aktiv_An = 1;   ///< 1 makes the next main-slot ready call set its pose
    int tip_bb_ab = 1;  ///< swing kind: 1 after a side wind-up, 2 after an overhead one
    int Cik_Go = 0;     ///< which pose of a two-pose cycle comes next: 0 the first, 1 the second
    int sest_akv = 0;   ///< kneeling to fire down from a wall post: aim poses keep the legs
    int sbros70 = 0;    ///< idle shuffle at a panel: the animated turn to the right is held
    double stpnv = -5, stpnn = -7, stlnv = 10, stlnn = 5;  ///< stance leg angles: r thigh, r shin, l thigh, l shin
};

/// The tween families: each bone turns by a first step and then by further steps taken while
/// the gap is still wide enough.
enum class StepFamily : std::uint8_t { A, B, W, C, D };
StepFamily step_family(Bone b);

// --- transitions ---------------------------------------------------------------------------

/// Transition start for people (`skr_an_start`): clears the reached flags, default speed.
void skr_an_start(Skeleton& s);
/// Transition start for monsters (`skr_anm_start`), with the monster's size factor.
void skr_anm_start(Skeleton& s, double rost_mnst);

/// Writes a pose's speed and targets: each given target times the facing; a `keep` cell
/// leaves its target as it is. Sets `Akt_Anim` to 1.
void set_targets(Skeleton& s, double speed, const PerBone<double>& targets);

/// A table cell that leaves its target unchanged.
inline constexpr double keep = std::numeric_limits<double>::quiet_NaN();

// --- tweening ------------------------------------------------------------------------------

/// One tween step of one bone at step size `step` (the pose speed times the time factor, and
/// for a walking monster its walking factor). Sets the reached flag when within step/2.
void tween_bone(Skeleton& s, Bone b, double step);
/// The held item: tweens while something is held, otherwise snaps to its target.
void tween_item(Skeleton& s, double step, bool holds_item);

/// The people's joint chain from the owner's position.
void person_joints(Skeleton& s, double x, double y);

/// Moves `dl_y` toward the ground gap of the last joints; `ground_factor` is 1 for people.
void settle_ground(Skeleton& s, double owner_y, double ground_factor = 1);

/// Puts a person just made into the pose he was given: the joints as that pose will hold them
/// and the ground offset on them, so that his first update finds him standing on his floor.
/// Without it the first update would measure the ground from joints still at the room's corner,
/// and a pose that comes to rest at once would keep him sunk into the floor.
void stand_in_first_pose(Skeleton& s, double x, double y);

/// The per-frame update of people: ground offset, tween, joints, completion. Does nothing
/// while `Akt_Anim` is 0.
void update_person(Skeleton& s, double x, double y, bool holds_item);

/// The tween of a dead body: the torso, head and arms at `upper_speed`, the legs at
/// `leg_speed` (both times the time factor); the held item snaps. Ends the transition once
/// every bone is reached. The body keeps its own ground rule and computes its joints itself.
void tween_fallen(Skeleton& s, double upper_speed, double leg_speed);

/// True once every reached flag is 1.
bool all_reached(const Skeleton& s);

// --- mirroring and snapping ----------------------------------------------------------------

/// `skst_razv`: mirrors the pose at once and takes the new facing.
void skst_razv(Skeleton& s, double facing);
/// `skst_razv2`: every angle jumps to its target.
void skst_razv2(Skeleton& s);
/// `skst_razv_anim`: turns the figure to face right at once, unless `sbros70` holds turns.
void skst_razv_anim(Skeleton& s);

/// Adds an aim angle to the targets of the torso, head, arms and held item.
void add_aim(Skeleton& s, double angle);
/// At a shot: the torso, head, arm and item angles jump to their targets plus the aim angle;
/// the targets stay without it.
void snap_to_aim(Skeleton& s, double angle);

/// Folds the skeleton into a state hash.
void hash_skeleton(std::uint64_t& hash, const Skeleton& s);

/// Where shooters aim at a figure: its right shoulder's x, and its chest height.
engine::Point aim_point(const Skeleton& s);

}  // namespace holdout
