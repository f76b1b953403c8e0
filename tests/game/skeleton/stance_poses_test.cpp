/*
 * Pins the target angles and step sizes of the standing, running, walking, lying and fidget poses.
 * Each setter is called on a fresh skeleton and its result read from sdir and sk_anin without
 * playing the motion. The inputs that vary are the facing razv, the speed stat sk and the weak
 * flag; lying down also depends on the pose set before it.
 */
#include "game/skeleton/stance_poses.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(StancePoses, StandingFacingLeftIsNegatedAndWeakIsSlow) {
    Skeleton s;
    s.razv = -1;
    skst_stoi(s, false);
    EXPECT_EQ(s.Akt_Anim, 1);
    EXPECT_EQ(s.sk_anin, 10);
    EXPECT_EQ(s.sdir[Bone::r_shin], 7);
    EXPECT_EQ(s.sdir[Bone::l_shin], 4);
    EXPECT_EQ(s.sdir[Bone::l_forearm], -5);
    skst_stoi(s, true);
    EXPECT_EQ(s.sk_anin, 3);
}

struct RunCase {
    double sk;
    bool weak;
    double speed;
    double torso;  ///< `skst_beg_a` torso target facing right
    double l_shin;
};

TEST(StancePoses, RunPosesFollowTheSpeedStat) {
    // The divisor changes at a stat of 120, so the swing drops back there: 119 gives 119/100 =
    // 1.19, 120 gives 120/120 = 1, and 150 gives 1.25. A weak runner keeps speed 3.6, and his
    // divisors rise from 130 and 150 to 140 and 160 at 120.
    const RunCase cases[] = {
        {100, false, 4, -8, -75},
        {119, false, 4.76, -8 * 1.19, -75 * 1.19},
        {120, false, 4, -8, -75},
        {150, false, 5, -8 * 1.25, -75 * 1.25},
        {100, true, 3.6, -25 * 100.0 / 130, -75 * 100.0 / 150},
        {120, true, 3.6, -25 * 120.0 / 140, -75 * 120.0 / 160},
    };
    for (const RunCase& c : cases) {
        Skeleton s;
        s.sk = c.sk;
        skst_beg_a(s, c.weak);
        EXPECT_NEAR(s.sk_anin, c.speed, 1e-9) << c.sk << (c.weak ? " weak" : "");
        EXPECT_NEAR(s.sdir[Bone::torso], c.torso, 1e-9) << c.sk << (c.weak ? " weak" : "");
        EXPECT_NEAR(s.sdir[Bone::l_shin], c.l_shin, 1e-9) << c.sk << (c.weak ? " weak" : "");
    }
    Skeleton weak_c;
    skst_beg_c(weak_c, true);
    EXPECT_NEAR(weak_c.sdir[Bone::r_shin], -65 * 100.0 / 150, 1e-9);
    EXPECT_NEAR(weak_c.sdir[Bone::l_shin], 25 * 100.0 / 130, 1e-9);
}

TEST(StancePoses, HallFiguresWalkWithTwoThirdsOfTheSwing) {
    Skeleton s;
    skst_hodba_a(s);
    EXPECT_EQ(s.sk_anin, 3);
    EXPECT_NEAR(s.sdir[Bone::r_thigh], 35 * 100.0 / 150, 1e-9);
}

TEST(StancePoses, LyingKeepsTheFallsShins) {
    engine::Random random(3);
    int forward = 0;
    for (int i = 0; i < 40; ++i) {
        Skeleton s;
        // The fall must come first: lying down writes no shin targets, so -95 and -105 are what
        // the fall left.
        skst_D2(s, 3);
        skst_D2b2(s, 2, random);
        EXPECT_EQ(s.sk_anin, 2);
        EXPECT_EQ(s.sdir[Bone::r_shin], -95);
        EXPECT_EQ(s.sdir[Bone::l_shin], -105);
        EXPECT_EQ(s.sdir[Bone::r_thigh], 90);
        EXPECT_EQ(std::abs(s.sdir[Bone::torso]), 90);
        if (s.sdir[Bone::torso] < 0) ++forward;
    }
    EXPECT_GT(forward, 0);
    // The torso's side is drawn at random, and both sides must turn up within the 40 runs.
    EXPECT_LT(forward, 40);
}

TEST(StancePoses, FixedPosesSetTheirAngles) {
    struct Case {
        void (*pose)(Skeleton&);
        double speed;
        PoseAngles at;
    };
    const Case cases[] = {
        {skst_stoi2, 4, {{0, 0, 0, 5, 0, 0, 5, 5, -5, 0, -10}}},
        {skst_les_a, 4, {{2, 5, 125, 140, 0, 15, 140, 95, 5, 15, 10}}},
        {skst_les_dop, 6, {{2, 5, 125, 140, 0, 110, 125, 95, 5, 75, 10}}},
        {skst_stoi_sheld, 2, {{0, 0, 0, 5, 0, 0, 5, -3, -7, 7, 2}}},
    };
    for (const Case& c : cases) {
        Skeleton s;
        c.pose(s);
        EXPECT_EQ(s.sk_anin, c.speed);
        // Compares the whole array, so a stray change to any bone fails, not just the ones a pose
        // is known for.
        EXPECT_EQ(s.sdir.v, c.at.v);
    }
    Skeleton fidget;
    skst_sheld(fidget, 2);
    EXPECT_EQ(fidget.sdir[Bone::l_forearm], 225);
    skst_sheld(fidget, 6);  // no such fidget: nothing changes
    EXPECT_EQ(fidget.sdir[Bone::l_forearm], 225);
}

}  // namespace
}  // namespace holdout
