/*
 * Checks the poses of soldiers at work and asleep, which set_work_pose fills from a table choice
 * and a random generator. Depending on the pose, the draws touch some targets, the step size or
 * both, so the tests check ranges where a value is drawn and exact numbers where it is fixed.
 */
#include "game/skeleton/work_poses.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(WorkPoses, JitterKeepsItsSignWhenFacingLeft) {
    engine::Random random(9);
    for (int i = 0; i < 50; ++i) {
        Skeleton right, left;
        left.razv = -1;
        set_work_pose(right, WorkPose::skr_str_osnA, random);
        set_work_pose(left, WorkPose::skr_str_osnA, random);
        EXPECT_GE(right.sdir[Bone::torso], -25);
        EXPECT_LE(right.sdir[Bone::torso], -21);
        // The jitter is added after mirroring and keeps its sign. From a base of -20 with a jitter
        // of -5 to -1, facing right gives -25 to -21, and facing left gives 20 - 5 = 15 up to 19.
        EXPECT_GE(left.sdir[Bone::torso], 15);
        EXPECT_LE(left.sdir[Bone::torso], 19);
        EXPECT_GE(left.sdir[Bone::r_upper_arm], -39) << "40 mirrored, plus 1 to 5";
        EXPECT_LE(left.sdir[Bone::r_upper_arm], -35);
        EXPECT_EQ(left.sdir[Bone::r_shin], 85) << "the kneeling legs carry no jitter";
        EXPECT_TRUE(right.sk_anin == 3 || right.sk_anin == 4);
    }
}

TEST(WorkPoses, DebrisPosesAreFixedAndOnlyTheirSpeedIsDrawn) {
    engine::Random random(4);
    Skeleton first;
    set_work_pose(first, WorkPose::skr_lopat_osn, random);
    bool speeds[5] = {};
    for (int i = 0; i < 60; ++i) {
        Skeleton s;
        set_work_pose(s, WorkPose::skr_lopat_osn, random);
        EXPECT_EQ(s.sdir.v, first.sdir.v);
        // The step size serves as the index, marking which of the speeds 2, 3 and 4 have come up.
        speeds[static_cast<int>(s.sk_anin)] = true;
    }
    EXPECT_TRUE(speeds[2] && speeds[3] && speeds[4]);
}

TEST(WorkPoses, BenchPosesDrawEachTargetInItsRange) {
    engine::Random random(4);
    Skeleton a, b;
    set_work_pose(a, WorkPose::skst_verst_b, random);
    set_work_pose(b, WorkPose::skst_verst_b, random);
    EXPECT_NE(a.sdir.v, b.sdir.v);
    for (const Skeleton* s : {&a, &b}) {
        EXPECT_GE(s->sdir[Bone::torso], -7);
        EXPECT_LE(s->sdir[Bone::torso], -3);
        EXPECT_GE(s->sdir[Bone::l_forearm], 101);
        EXPECT_LE(s->sdir[Bone::l_forearm], 120);
        EXPECT_EQ(s->sdir[Bone::l_thigh], 12);
    }
}

TEST(WorkPoses, AsleepEveryBoneLiesAtAboutNinety) {
    engine::Random random(4);
    Skeleton s;
    // A non-zero start shows that the sleeping pose really writes 0 to the item.
    s.sdir[Bone::item] = 40;
    set_work_pose(s, WorkPose::skst_spat_b, random);
    for (std::size_t i = 0; i < bone_count; ++i) {
        if (Bone(i) == Bone::item) {
            EXPECT_EQ(s.sdir.v[i], 0);
        } else {
            EXPECT_NEAR(s.sdir.v[i], 90, 10);
        }
    }
}

}  // namespace
}  // namespace holdout
