/*
 * Moves a jointed figure from its current angles (dir) to its target angles (sdir) and works out
 * where the joints lie. A pose sets targets and raises Akt_Anim; each update then turns the bones,
 * marks those that arrive in cost, recomputes the joints and lowers Akt_Anim once all have
 * arrived. Clearing cost is a separate step, needed before a new pose because marked bones are
 * skipped. Angles are stored already mirrored by the facing razv, so turning the figure means
 * rewriting them too. The vertical offset dl_y, which keeps the lower foot on the ground, is held
 * apart from the joints.
 */
#include "game/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/instance.h"

namespace holdout {

namespace {

/// A further step of a tween family: its size as a multiple of the step size, and the gap
/// from which it is taken when the angle rises and when it falls.
struct FurtherStep {
    double size;
    double rising;
    double falling;
};

// The steps add up within one call. With a step of 6 and a gap of 100, family B turns 1.5 + 2 + 3
// + 6 + 6 = 18.5.
struct FamilySteps {
    double first;  ///< multiple of the step size
    std::array<FurtherStep, 4> further;
    // Families with fewer than four further steps leave the rest of the array zeroed, and the
    // loops stop here before reaching it.
    int further_count;
};

// The torso and head turn gently, the arms and the held item fast through wide gaps, the
// legs only in small steps. A, B and W take their second step from a gap of 5 rising but 2
// falling.
constexpr FamilySteps family_a{1.0 / 5, {{{1.0 / 4, 5, 2}, {1.0 / 3, 20, 20}}}, 2};
constexpr FamilySteps family_b{1.0 / 4, {{{1.0 / 3, 5, 2}, {1.0 / 2, 15, 15}, {1, 30, 30}, {1, 60, 60}}}, 4};
constexpr FamilySteps family_w{1.0 / 4, {{{1.0 / 3, 5, 2}, {1.0 / 2, 15, 15}, {1, 25, 25}, {2, 45, 45}}}, 4};
constexpr FamilySteps family_c{1.0 / 3, {{{1.0 / 2, 2, 2}, {1.0 / 2, 15, 15}, {1, 30, 30}, {1, 60, 60}}}, 4};
constexpr FamilySteps family_d{1.0 / 3, {{{1.0 / 2, 2, 2}, {1.0 / 2, 15, 15}}}, 2};

const FamilySteps& steps_of(StepFamily f) {
    switch (f) {
        case StepFamily::A:
            return family_a;
        case StepFamily::B:
            return family_b;
        case StepFamily::W:
            return family_w;
        case StepFamily::C:
            return family_c;
        case StepFamily::D:
            break;
    }
    return family_d;
}

// Both tables are indexed by Bone, so their order must follow the enumeration. The left forearm is
// in family C although the other arm bones are in B.
constexpr std::array<int, bone_count> numbers{1, 11, 21, 22, 23, 31, 32, 41, 42, 51, 52};
constexpr std::array<StepFamily, bone_count> families{StepFamily::A, StepFamily::A, StepFamily::B, StepFamily::B,
                                                      StepFamily::W, StepFamily::B, StepFamily::C, StepFamily::D,
                                                      StepFamily::D, StepFamily::D, StepFamily::D};

Bone bone_at(std::size_t i) {
    return static_cast<Bone>(i);
}

bool is_leg(Bone b) {
    return b == Bone::r_thigh || b == Bone::r_shin || b == Bone::l_thigh || b == Bone::l_shin;
}

/// The seven bones an aim turns.
constexpr std::array<Bone, 7> upper_body{Bone::torso, Bone::head,        Bone::r_upper_arm, Bone::r_forearm,
                                         Bone::item,  Bone::l_upper_arm, Bone::l_forearm};

/// The offset of length `length` in direction `direction`.
engine::Point offset(const engine::Point& from, double length, double direction) {
    return {from.x + engine::length_dir_x(length, direction), from.y + engine::length_dir_y(length, direction)};
}

}  // namespace

int bone_number(Bone b) {
    return numbers[static_cast<std::size_t>(b)];
}
StepFamily step_family(Bone b) {
    return families[static_cast<std::size_t>(b)];
}

void skr_an_start(Skeleton& s) {
    // Clearing the flags makes every bone eligible to move again. This does not start the
    // movement: Akt_Anim is left to the pose, and a pose set through set_targets also replaces the
    // speed below.
    s.cost = {};
    s.sk_anin = 1.2 * s.sk / 100;
}

void skr_anm_start(Skeleton& s, double rost_mnst) {
    s.cost = {};
    // A larger rost_mnst gives a slower pose: with sk at 100, 0.6 gives 2.0 and 1.1 gives 1.0.
    s.sk_anin = (1.6 - rost_mnst) * s.sk / 50;
}

void set_targets(Skeleton& s, double speed, const PerBone<double>& targets) {
    s.Akt_Anim = 1;
    s.sk_anin = speed;
    for (std::size_t i = 0; i < bone_count; ++i) {
        // A keep cell is recognised as NaN, which only isnan can detect, since NaN compares
        // unequal even to itself. Other cells are mirrored: a torso target of -7 becomes 7 when
        // facing left.
        if (!std::isnan(targets.v[i])) s.sdir.v[i] = targets.v[i] * s.razv;
    }
}

// Turns one bone by one frame's step and marks it when it is close enough. The gap is a plain
// difference with no wrap at 360, so going from 350 to 10 turns back through 340.
void tween_bone(Skeleton& s, Bone b, double step) {
    const FamilySteps& f = steps_of(step_family(b));
    double& angle = s.dir[b];
    const double target = s.sdir[b];
    const double first = f.first * step;
    if (target - angle > first) {
        angle += first;
        for (int i = 0; i < f.further_count; ++i) {
            // The gap is measured again after each addition, so wide gaps close fast and narrow
            // ones slowly. In family D with a step of 6, an angle of 0 and a target of 30, the
            // angle goes to 2, then 5, then 8.
            if (target - angle >= f.further[i].rising) angle += f.further[i].size * step;
        }
    } else if (target - angle < -first) {
        angle -= first;
        for (int i = 0; i < f.further_count; ++i) {
            if (target - angle <= -f.further[i].falling) angle -= f.further[i].size * step;
        }
    }
    const double gap = target - angle;
    // Arrival means within half a step, and the angle is not snapped to the target: with a step of
    // 6 it may rest up to 3 away. The first step is at most a third of the step, so a bone too
    // close to move is always marked.
    if (gap >= -step / 2 && gap <= step / 2) s.cost[b] = 1;
}

void tween_item(Skeleton& s, double step, bool holds_item) {
    if (holds_item) {
        tween_bone(s, Bone::item, step);
        return;
    }
    // With nothing held there is no turn to show, so the angle jumps to its target. The flag must
    // still be set, or all_reached would never hold and the pose would never end.
    s.dir[Bone::item] = s.sdir[Bone::item];
    s.cost[Bone::item] = 1;
}

// Builds the joints outwards from R1, which sits 50 above the owner's y. The order matters, since
// each limb starts from a joint computed earlier. Adding 90 points a bone up and subtracting 90
// points it down; the small extra angles and shifts carry the facing so that they mirror with the
// figure.
void person_joints(Skeleton& s, double x, double y) {
    Joints& j = s.joints;
    const double r = s.razv;
    j.R1 = {x, y - 50};
    j.R11 = offset(j.R1, s.dl_telo + 4, s.dir[Bone::torso] + 90);
    j.R21 = offset(j.R1, s.dl_telo, s.dir[Bone::torso] + 90 + 20 * r);
    j.R22 = offset(j.R21, s.dl_ruka, s.dir[Bone::r_upper_arm] - 90 - 15 * r);
    j.R23 = offset(j.R22, s.dl_orug, s.dir[Bone::r_forearm] - 90 + 10 * r);
    j.R31 = offset(j.R1, s.dl_telo - 2, s.dir[Bone::torso] + 90 - 10 * r);
    j.R32 = offset(j.R31, s.dl_ruka - 1, s.dir[Bone::l_upper_arm] - 90 + 10 * r);
    j.R41 = {j.R1.x - 5 * r, j.R1.y + 2};
    j.R42 = offset(j.R41, s.dl_noga, s.dir[Bone::r_thigh] - 90 - 5 * r);
    // Only the height of the shin's end is kept, because the ground check needs nothing else.
    j.yyR42St = j.R42.y + engine::length_dir_y(s.dl_ogrn, s.dir[Bone::r_shin] - 90);
    j.R51 = {j.R1.x + 2 * r, j.R1.y};
    j.R52 = offset(j.R51, s.dl_noga, s.dir[Bone::l_thigh] - 90);
    j.yyR52St = j.R52.y + engine::length_dir_y(s.dl_ogrn, s.dir[Bone::l_shin] - 90);
}

void settle_ground(Skeleton& s, double owner_y, double ground_factor) {
    // y grows downwards, so the larger value belongs to the lower foot, the one that should touch
    // the ground.
    const double gap = owner_y - std::max(s.joints.yyR42St, s.joints.yyR52St);
    if (s.dl_y * ground_factor - gap > 0.5) {
        s.dl_y -= 0.5;
        if (s.dl_y * ground_factor - gap > 2) s.dl_y -= 1;
    }
    if (gap - s.dl_y * ground_factor > 0.5) {
        // The offset creeps rather than jumps: with a gap of 4 and a factor of 1, dl_y goes 0,
        // 1.5, 2, 2.5, 3, 3.5 and then rests within 0.5.
        s.dl_y += 0.5;
        if (gap - s.dl_y * ground_factor > 2) s.dl_y += 1;
    }
}

void stand_in_first_pose(Skeleton& s, double x, double y) {
    // The target pose is tried on a copy, so the current angles stay put and the tween still runs.
    // Only the joints and the full ground offset are taken over, which spares the figure the
    // gradual settling.
    Skeleton posed = s;
    posed.dir = posed.sdir;
    person_joints(posed, x, y);
    s.joints = posed.joints;
    s.dl_y = y - std::max(s.joints.yyR42St, s.joints.yyR52St);
}

bool all_reached(const Skeleton& s) {
    return std::all_of(s.cost.v.begin(), s.cost.v.end(), [](int c) { return c == 1; });
}

void update_person(Skeleton& s, double x, double y, bool holds_item) {
    if (s.Akt_Anim != 1) return;
    // This runs before the joints are recomputed, so it settles on the feet of the previous
    // update. An idle figure returns above and does not settle at all.
    settle_ground(s, y);
    const double step = s.sk_anin * s.x_VTM;
    for (std::size_t i = 0; i < bone_count; ++i) {
        const Bone b = bone_at(i);
        if (s.cost[b] != 0) continue;
        if (b == Bone::item) {
            tween_item(s, step, holds_item);
        } else {
            tween_bone(s, b, step);
        }
    }
    person_joints(s, x, y);
    // Lowering the flag lets a two-pose cycle start its next half; the cost marks stay set until
    // the next start call clears them.
    if (all_reached(s)) s.Akt_Anim = 0;
}

void tween_fallen(Skeleton& s, double upper_speed, double leg_speed) {
    if (s.Akt_Anim != 1) return;
    for (std::size_t i = 0; i < bone_count; ++i) {
        const Bone b = bone_at(i);
        if (s.cost[b] != 0) continue;
        if (b == Bone::item) {
            // The step is irrelevant here, because an item that is not held jumps straight to its
            // target.
            tween_item(s, 0, false);
        } else {
            tween_bone(s, b, (is_leg(b) ? leg_speed : upper_speed) * s.x_VTM);
        }
    }
    // Unlike update_person, this leaves the joints and dl_y untouched.
    if (all_reached(s)) s.Akt_Anim = 0;
}

void add_aim(Skeleton& s, double angle) {
    // The angle is added to the stored targets, so it accumulates: two calls with 10 turn the
    // upper body by 20 unless the pose is set again in between.
    for (Bone b : upper_body) s.sdir[b] += angle;
}

void snap_to_aim(Skeleton& s, double angle) {
    // The targets stay without the aim, so repeated calls do not accumulate. A bone not yet marked
    // in cost is still drawn back to its bare target by the next update.
    for (Bone b : upper_body) s.dir[b] = s.sdir[b] + angle;
}

void hash_skeleton(std::uint64_t& hash, const Skeleton& s) {
    for (std::size_t i = 0; i < bone_count; ++i) {
        engine::hash_mix(hash, s.dir.v[i]);
        engine::hash_mix(hash, s.sdir.v[i]);
        engine::hash_mix(hash, s.cost.v[i]);
    }
    // The flags and counters are converted because the braced list needs a single element type.
    for (double v : {double(s.Akt_Anim),
                     s.sk_anin,
                     s.x_VTM,
                     s.razv,
                     s.sk,
                     s.dl_telo,
                     s.dl_ruka,
                     s.dl_orug,
                     s.dl_noga,
                     s.dl_ogrn,
                     s.dl_y,
                     double(s.N_anim_R),
                     double(s.aktiv_An),
                     double(s.tip_bb_ab),
                     double(s.Cik_Go),
                     double(s.sest_akv),
                     double(s.sbros70),
                     s.stpnv,
                     s.stpnn,
                     s.stlnv,
                     s.stlnn}) {
        engine::hash_mix(hash, v);
    }
    const Joints& j = s.joints;
    for (const engine::Point& p : {j.R1, j.R11, j.R21, j.R22, j.R23, j.R31, j.R32, j.R41, j.R42, j.R51, j.R52}) {
        engine::hash_mix(hash, p.x);
        engine::hash_mix(hash, p.y);
    }
    engine::hash_mix(hash, j.yyR42St);
    engine::hash_mix(hash, j.yyR52St);
}

void skst_razv(Skeleton& s, double facing) {
    for (std::size_t i = 0; i < bone_count; ++i) {
        // The sign is flipped whatever the current facing is, so this must be called only when the
        // facing really changes; a second call with the same facing would mirror the pose the
        // wrong way.
        s.sdir.v[i] = -s.sdir.v[i];
        s.dir.v[i] = s.sdir.v[i];
    }
    s.razv = facing;
}

void skst_razv2(Skeleton& s) {
    s.dir = s.sdir;
}

void skst_razv_anim(Skeleton& s) {
    if (s.sbros70 == 1) return;
    s.Akt_Anim = 1;
    s.sk_anin = 6;
    for (std::size_t i = 0; i < bone_count; ++i) {
        // Multiplying by the facing undoes the mirroring: a target of 7 facing left returns to -7.
        // razv may be set to 1 only after the loop, which still needs the old value.
        s.sdir.v[i] *= s.razv;
        s.dir.v[i] = s.sdir.v[i];
    }
    s.razv = 1;
}

engine::Point aim_point(const Skeleton& s) {
    const Joints& j = s.joints;
    // R21 normally lies above R1, so the difference is negative and the point lands about halfway
    // between them: heights of 320 and 350 give 320 + 15 = 335, plus dl_y.
    return {j.R21.x, j.R21.y - std::ceil(j.R21.y - j.R1.y) / 2 + s.dl_y};
}

engine::Point bone_joint(const Joints& j, Bone b) {
    switch (b) {
        case Bone::torso:
            return j.R1;
        case Bone::head:
            return j.R11;
        case Bone::r_upper_arm:
            return j.R21;
        case Bone::r_forearm:
            return j.R22;
        case Bone::item:
            return j.R23;
        case Bone::l_upper_arm:
            return j.R31;
        case Bone::l_forearm:
            return j.R32;
        case Bone::r_thigh:
            return j.R41;
        case Bone::r_shin:
            return j.R42;
        case Bone::l_thigh:
            return j.R51;
        case Bone::l_shin:
            return j.R52;
    }
    // Reached only by a value outside the enumeration, which falls back to the torso's joint.
    return j.R1;
}

}  // namespace holdout
