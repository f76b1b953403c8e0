/*
 * Checks how a skeleton moves from its current angles in dir to the targets in sdir. A pose setter
 * writes targets and a step size, update_person turns the bones call by call, cost marks the bones
 * that have arrived, and Akt_Anim falls to 0 once the pose is done. A transition has to be opened
 * with skr_an_start, or the flags left from the last pose end the new one at once. Further tests
 * cover what is built on the angles: joints, ground offset, mirroring, aiming, falling and the
 * state hash.
 */
#include "game/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "game/skeleton/melee_poses.h"
#include "game/skeleton/stance_poses.h"

namespace holdout {
namespace {

struct StepCase {
    Bone bone;
    double angle, target;
    double moved;  ///< expected turn in one call at step size 10
    // Expected cost flag after the call; it can be set while the bone is still short of its
    // target.
    bool reached;
};

TEST(SkeletonTween, OneCallTurnsByTheFamilySteps) {
    // A bone takes several partial steps in one call, each needing a wide enough remaining gap.
    // The torso going from 0 to 30 at step size 10 turns 2, then 2.5, then 3.33, ending at 7.83.
    // Going from 0 to 5 it stops at 2, yet counts as reached. The last case turns down from 350 by
    // 33.33, the long way round, because angles are compared as plain numbers.
    const StepCase cases[] = {
        {Bone::torso, 0, 30, 2 + 2.5 + 10.0 / 3, false},  // first step, s/4 from 5, s/3 from 20
        {Bone::r_thigh, 0, 30, 10.0 / 3 + 5 + 5, false},  // legs: s/3, s/2, s/2
        {Bone::r_upper_arm, 0, 90, 2.5 + 10.0 / 3 + 5 + 10 + 10, false},
        {Bone::torso, 5, 0, -4.5, true},                                   // falling: the second step from a gap of 2
        {Bone::torso, 0, 5, 2, true},                                      // rising: not from a gap of 5 - first step
        {Bone::head, 0, 1.5, 0, true},                                     // within the first step: no move, reached
        {Bone::item, 0, 200, 2.5 + 10.0 / 3 + 5 + 10 + 20, false},         // the item's widest step is 2s
        {Bone::l_forearm, 350, 10, -(10.0 / 3 + 5 + 5 + 10 + 10), false},  // never wrapped
    };
    for (const StepCase& c : cases) {
        Skeleton s;
        s.dir[c.bone] = c.angle;
        s.sdir[c.bone] = c.target;
        tween_bone(s, c.bone, 10);
        EXPECT_NEAR(s.dir[c.bone] - c.angle, c.moved, 1e-9) << bone_number(c.bone) << " to " << c.target;
        EXPECT_EQ(s.cost[c.bone], c.reached ? 1 : 0) << bone_number(c.bone) << " to " << c.target;
    }
}

// A step of 0 leaves no tolerance: a gap of 0.001 neither moves the bone nor counts as reached,
// while the head, already at its target, does.
TEST(SkeletonTween, AtStepZeroOnlyAnExactAngleIsReached) {
    Skeleton s;
    s.sdir[Bone::torso] = 0.001;
    tween_bone(s, Bone::torso, 0);
    EXPECT_EQ(s.dir[Bone::torso], 0);
    EXPECT_EQ(s.cost[Bone::torso], 0);
    tween_bone(s, Bone::head, 0);
    EXPECT_EQ(s.cost[Bone::head], 1);
}

TEST(SkeletonTween, APoseIsReachedAndReportedDone) {
    void (*const poses[])(Skeleton&) = {
        skst_les_b,                                                      // wide arm and leg swings
        [](Skeleton& s) { skst_stoi(s, true); },                         // slow
        [](Skeleton& s) { skst_nog(s, MeleePhase::side_windup, 903); },  // the item swings 175
    };
    for (auto pose : poses) {
        Skeleton s;
        s.razv = -1;
        skr_an_start(s);
        pose(s);
        // Read after the pose setter, which is what chooses the step size.
        const double step = s.sk_anin;
        int frames = 0;
        while (s.Akt_Anim == 1 && frames < 500) {
            // The last argument says the hand holds something, so the item is turned gradually
            // like the other bones instead of snapping.
            update_person(s, 100, 500, true);
            ++frames;
        }
        ASSERT_EQ(s.Akt_Anim, 0);
        EXPECT_GT(frames, 3) << "the pose plays over several frames";
        for (std::size_t i = 0; i < bone_count; ++i) {
            // Arriving means coming within half a step, not matching exactly: at step size 4 a
            // bone may rest up to 2 degrees off.
            EXPECT_LE(std::abs(s.sdir.v[i] - s.dir.v[i]), step / 2) << "bone " << bone_number(Bone(i));
            EXPECT_EQ(s.cost.v[i], 1);
        }
        // Idle: a further update changes nothing.
        const Skeleton before = s;
        update_person(s, 100, 500, true);
        EXPECT_EQ(s.dir.v, before.dir.v);
        EXPECT_EQ(s.dl_y, before.dl_y);
    }
}

TEST(SkeletonTween, TheTimeFactorSpeedsThePose) {
    auto frames_at = [](double time_factor) {
        Skeleton s;
        s.x_VTM = time_factor;
        skr_an_start(s);
        skst_les_a(s);
        int n = 0;
        while (s.Akt_Anim == 1 && n < 500) update_person(s, 0, 0, false), ++n;
        return n;
    };
    EXPECT_LT(frames_at(2), frames_at(1));
}

TEST(SkeletonTween, AnEmptyHandSnapsTheItemAndAPoseWithoutAStartEndsAtOnce) {
    Skeleton s;
    s.sdir[Bone::item] = 120;
    update_person(s, 0, 0, false);
    EXPECT_EQ(s.dir[Bone::item], 120);
    EXPECT_EQ(s.cost[Bone::item], 1);

    while (s.Akt_Anim == 1) update_person(s, 0, 0, false);
    skst_les_a(s);  // no transition start: every flag is still 1
    const auto before = s.dir.v;
    update_person(s, 0, 0, false);
    EXPECT_EQ(s.Akt_Anim, 0);
    EXPECT_EQ(s.dir.v, before);
}

TEST(SkeletonGround, TheLowerFootSettlesOnTheGroundLine) {
    Skeleton s;  // every angle 0, facing right
    person_joints(s, 300, 600);
    EXPECT_NEAR(s.joints.yyR42St - 600, 5.905, 0.001);
    EXPECT_NEAR(s.joints.yyR52St - 600, 4, 1e-9);
    for (int i = 0; i < 40; ++i) {
        s.Akt_Anim = 1;  // keep the update running although nothing moves
        update_person(s, 300, 600, false);
    }
    // With y growing downwards, the feet start 5.905 and 4 below the line. The larger figure
    // decides, so the whole body is lifted by about 5.905 over the updates.
    EXPECT_NEAR(s.dl_y, -5.905, 0.5);
}

TEST(SkeletonMirror, RazvNegatesAndSnapsAndTwiceRestores) {
    Skeleton s;
    skst_stoi(s, false);
    const auto targets = s.sdir.v;
    skst_razv(s, -1);
    EXPECT_EQ(s.razv, -1);
    EXPECT_EQ(s.sdir[Bone::r_shin], 7);
    EXPECT_EQ(s.dir.v, s.sdir.v);
    // The argument is the same as before, yet the targets are negated again: each call flips them,
    // whatever the facing already is.
    skst_razv(s, -1);
    EXPECT_EQ(s.sdir.v, targets);
}

TEST(SkeletonMirror, AnimatedTurnFacesRightUnlessHeld) {
    Skeleton left;
    left.razv = -1;
    skst_stoi(left, false);
    skst_razv_anim(left);
    EXPECT_EQ(left.razv, 1);
    EXPECT_EQ(left.sdir[Bone::l_thigh], 10);
    EXPECT_EQ(left.dir[Bone::l_thigh], 10);
    EXPECT_EQ(left.sk_anin, 6);

    Skeleton held;
    held.razv = -1;
    // This flag holds the facing, so the turn leaves razv at -1 and the targets mirrored.
    held.sbros70 = 1;
    skst_stoi(held, false);
    skst_razv_anim(held);
    EXPECT_EQ(held.razv, -1);
    EXPECT_EQ(held.sdir[Bone::l_thigh], -10);
}

TEST(SkeletonMirror, AMirroredFigureHasMirroredJoints) {
    Skeleton right, left;
    left.razv = -1;
    for (Skeleton* s : {&right, &left}) {
        skst_les_b(*s);
        skst_razv2(*s);
        person_joints(*s, 1000, 400);
    }
    // Mirrors about x 1000, where both figures stand: a joint 12 to the right of it on one must be
    // 12 to the left on the other, at the same height.
    auto check = [](const engine::Point& r, const engine::Point& l, const char* what) {
        EXPECT_NEAR(r.x - 1000, 1000 - l.x, 1e-9) << what;
        EXPECT_NEAR(r.y, l.y, 1e-9) << what;
    };
    const Joints& a = right.joints;
    const Joints& b = left.joints;
    check(a.R11, b.R11, "neck");
    check(a.R23, b.R23, "hand");
    check(a.R32, b.R32, "left elbow");
    check(a.R42, b.R42, "right knee");
    check(a.R52, b.R52, "left knee");
    EXPECT_NEAR(a.yyR42St, b.yyR42St, 1e-9);
}

TEST(SkeletonAim, ChestHeightIsHalfwayFromShoulderToHip) {
    Skeleton s;
    person_joints(s, 0, 500);
    // Set after the joints were computed, so the offset can reach the result only through
    // aim_point itself: 15 down to mid-chest, 6 back up, 9 below the shoulder.
    s.dl_y = -6;
    const engine::Point p = aim_point(s);
    EXPECT_EQ(p.x, s.joints.R21.x);
    // shoulder 30.07 above the hip: the difference rounds up to -30
    EXPECT_NEAR(p.y, s.joints.R21.y + 15 - 6, 1e-9);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(SkeletonFallen, UpperBodyAtTheFallSpeedLegsAtTheirOwn) {
    Skeleton s;
    skr_an_start(s);
    s.sdir[Bone::torso] = 90;
    s.sdir[Bone::r_thigh] = 90;
    s.sdir[Bone::item] = 30;
    tween_fallen(s, 20, 5);
    EXPECT_NEAR(s.dir[Bone::torso], 4 + 5 + 20.0 / 3, 1e-9);       // family A at step 20
    EXPECT_NEAR(s.dir[Bone::r_thigh], 5.0 / 3 + 2.5 + 2.5, 1e-9);  // family D at step 5
    EXPECT_EQ(s.dir[Bone::item], 30);
    int frames = 0;
    while (s.Akt_Anim == 1 && frames++ < 300) tween_fallen(s, 20, 5);
    EXPECT_EQ(s.Akt_Anim, 0);
}

TEST(SkeletonAim, TheAimTurnsTheUpperBodyAndAShotSnapsIt) {
    Skeleton s;
    skst_stoi(s, false);
    add_aim(s, -10);
    EXPECT_EQ(s.sdir[Bone::torso], -10);
    EXPECT_EQ(s.sdir[Bone::l_forearm], -5);
    EXPECT_EQ(s.sdir[Bone::r_thigh], 5) << "the legs take no aim";
    // The shot places the torso 4 off its target, at -10 + 4 = -6, and leaves the target alone, so
    // later updates can bring it back. The thigh's current angle stays 0 because legs are not
    // snapped.
    snap_to_aim(s, 4);
    EXPECT_EQ(s.dir[Bone::torso], -6);
    EXPECT_EQ(s.sdir[Bone::torso], -10);
    EXPECT_EQ(s.dir[Bone::r_thigh], 0);
}

TEST(SkeletonHash, EveryPoseFieldCounts) {
    const auto hash_of = [](const Skeleton& s) {
        std::uint64_t h = 0;
        hash_skeleton(h, s);
        return h;
    };
    Skeleton a;
    const std::uint64_t base = hash_of(a);
    Skeleton b = a;
    b.sdir[Bone::l_shin] = 1;
    Skeleton c = a;
    c.N_anim_R = 1;
    Skeleton d = a;
    d.joints.yyR52St = 3;
    EXPECT_NE(hash_of(b), base);
    EXPECT_NE(hash_of(c), base);
    EXPECT_NE(hash_of(d), base);
    // Hashing the untouched skeleton again gives the same value, so the differences above come
    // from the changed fields.
    EXPECT_EQ(hash_of(a), base);
}

}  // namespace
}  // namespace holdout
