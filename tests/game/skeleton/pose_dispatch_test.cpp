/*
 * Drives the melee and ranged pose setters on bare Skeleton values and reads back the target
 * angles in sdir and the step size in sk_anin. The outcome also depends on state the skeleton
 * keeps between calls: the swing kind in tip_bb_ab, the variant in N_anim_R, the kneeling flag
 * sest_akv and the facing razv. Tests set or carry over that state on purpose, so the order of
 * calls within a test matters. Random choices come from seeded generators, which keeps the counted
 * ranges repeatable.
 */
#include "game/skeleton/pose_dispatch.h"

#include <gtest/gtest.h>

#include "game/skeleton/melee_poses.h"
#include "game/skeleton/ranged_poses.h"

namespace holdout {
namespace {

/// A skeleton whose targets are all 1000, so that any written target shows.
Skeleton marked() {
    Skeleton s;
    s.sdir.v.fill(1000);
    // Zero lets a test tell a setter that starts a pose from one that ignores its code.
    s.Akt_Anim = 0;
    return s;
}

TEST(MeleeDispatch, StrikesFollowTheLastWindUp) {
    Skeleton s = marked();
    s_an_bb4(s, 902);
    EXPECT_EQ(s.tip_bb_ab, 2);
    // The wind-up has just written its own targets, so the marks go back in before the refused
    // strike is checked.
    s.sdir.v.fill(1000);
    s_an_bb3(s, 902);  // a side strike after an overhead wind-up sets nothing
    EXPECT_EQ(s.sdir[Bone::torso], 1000);
    s_an_bb5(s, 902);
    EXPECT_EQ(s.sdir.v, melee_pose(MeleePhase::overhead_strike, 902)->at.v);

    s_an_bb2(s, 0);  // no weapon: no pose, but the swing kind changes
    EXPECT_EQ(s.tip_bb_ab, 1);
    s_an_bb3(s, 902);
    EXPECT_EQ(s.sdir[Bone::torso], 15) << "blunt weapons lean back on a side strike";
    EXPECT_EQ(s.sk_anin, 9);
}

TEST(MeleeDispatch, ChainsawsPlayTheBladePosesAndUnknownCodesNothing) {
    for (int phase = 1; phase <= 5; ++phase) {
        Skeleton a = marked(), b = marked();
        // A strike is refused after a wind-up of the other kind: phase 5 needs kind 2, phase 3
        // needs kind 1. The wind-ups in phases 2 and 4 set the kind themselves.
        a.tip_bb_ab = b.tip_bb_ab = phase == 5 ? 2 : 1;
        const auto set = [phase](Skeleton& s, double code) {
            void (*const poses[])(Skeleton&, double) = {s_an_bb1, s_an_bb2, s_an_bb3, s_an_bb4, s_an_bb5};
            poses[phase - 1](s, code);
        };
        set(a, 906);
        set(b, 904);
        EXPECT_EQ(a.sdir.v, b.sdir.v) << phase;
        EXPECT_EQ(a.sk_anin, b.sk_anin) << phase;
        Skeleton none = marked();
        // With the matching swing kind a strike is not refused for its kind, so an untouched
        // Akt_Anim is down to the code 501 alone.
        none.tip_bb_ab = a.tip_bb_ab;
        set(none, 501);
        EXPECT_EQ(none.Akt_Anim, 0) << "a ranged code in the melee slot sets no pose";
    }
    Skeleton left;
    left.razv = -1;
    skst_nog(left, MeleePhase::guard, 901);
    EXPECT_EQ(left.sdir[Bone::item], 125);
}

TEST(RangedPoses, ReadyKeepsItsVariantAndReloadsAlternate) {
    engine::Random random(5);
    Skeleton s;
    s.razv = -1;
    set_ranged_pose(s, RangedPhase::ready, 501, random);
    EXPECT_EQ(s.N_anim_R, 0);
    EXPECT_EQ(s.sdir[Bone::r_forearm], -75);
    EXPECT_EQ(s.sdir[Bone::r_thigh], 5);  // the stance legs, mirrored
    EXPECT_EQ(s.sdir[Bone::l_shin], -5);
    EXPECT_GE(s.sk_anin, 1.6 - 1e-12);
    EXPECT_LE(s.sk_anin, 3.0 + 1e-12);

    s.razv = 1;
    set_ranged_pose(s, RangedPhase::reload, 501, random);
    EXPECT_EQ(s.sdir[Bone::item], -40);  // row 0
    EXPECT_EQ(s.N_anim_R, 1);
    set_ranged_pose(s, RangedPhase::reload, 501, random);
    EXPECT_EQ(s.sdir[Bone::item], -35);  // row 1
    EXPECT_EQ(s.N_anim_R, 0);

    set_ranged_pose(s, RangedPhase::reload, 702, random);
    EXPECT_EQ(s.sk_anin, 2);
    EXPECT_EQ(s.sdir[Bone::r_upper_arm], -20);
}

TEST(RangedPoses, KneelingKeepsTheLegsThroughTheAim) {
    engine::Random random(5);
    Skeleton s;
    s_an_sest(s, random);
    const auto kneel = s.sdir.v;
    // With the flag on, the aim leaves the four leg targets alone. Once it is cleared below, the
    // aim writes its own legs, such as -15 for the right shin.
    s.sest_akv = 1;
    s_an_db2(s, 401, random);
    EXPECT_EQ(s.sk_anin, 6);
    EXPECT_EQ(s.sdir[Bone::r_forearm], 135);
    for (Bone b : {Bone::r_thigh, Bone::r_shin, Bone::l_thigh, Bone::l_shin}) EXPECT_EQ(s.sdir[b], kneel[int(b)]);
    s.sest_akv = 0;
    s_an_db2(s, 602, random);
    EXPECT_EQ(s.sk_anin, 4);
    EXPECT_EQ(s.sdir[Bone::r_shin], -15);
}

TEST(RangedPoses, CyclingWritesOnlyTheUpperBody) {
    engine::Random random(5);
    Skeleton s;
    set_ranged_pose(s, RangedPhase::ready, 601, random);
    s_an_dbop(s, 601, random);
    EXPECT_EQ(s.sk_anin, 5);
    EXPECT_EQ(s.sdir[Bone::l_forearm], 145);
    EXPECT_EQ(s.sdir[Bone::r_thigh], -5) << "the ready pose's legs stay";
    EXPECT_FALSE(set_ranged_pose(s, RangedPhase::ready, 903, random)) << "no ranged stance 903";
}

TEST(RangedDispatch, TheMainSlotReadyPlaysOnRequestOrOnAFlip) {
    engine::Random random(11);
    Skeleton s;
    s_an_db1(s, 301, random);  // the request is on at creation
    EXPECT_EQ(s.aktiv_An, 0);
    int plays = 0, flips = 0;
    for (int i = 0; i < 3000; ++i) {
        const int variant = s.N_anim_R;
        // Cleared before each call, because a pose started earlier would leave 1 behind and be
        // counted again.
        s.Akt_Anim = 0;
        s_an_db1(s, 301, random);
        if (s.Akt_Anim == 1) ++plays;
        if (s.N_anim_R != variant) ++flips;
    }
    EXPECT_EQ(plays, flips);
    // Both bounds exclude their ends, so 11 to 69 flips pass in 3000 calls.
    EXPECT_GT(flips, 10);
    EXPECT_LT(flips, 70);
}

TEST(Cycles, ClimbingBeginsWithTheSecondLadderPoseAndWaitsForEachPose) {
    Skeleton s;
    s.Akt_Anim = 0;
    sk_anim_les(s);
    EXPECT_EQ(s.sdir[Bone::l_upper_arm], 115);  // skst_les_b
    EXPECT_EQ(s.Cik_Go, 1);
    sk_anim_les(s);  // still being reached: nothing starts
    EXPECT_EQ(s.sdir[Bone::l_upper_arm], 115);
    while (s.Akt_Anim == 1) update_person(s, 0, 0, false);
    sk_anim_les(s);
    EXPECT_EQ(s.sdir[Bone::l_upper_arm], 15);  // skst_les_a
    EXPECT_EQ(s.Cik_Go, 0);
}

TEST(Cycles, TheFidgetEndsOnALaterPoseAboutAsOftenAsTheDrawsSay) {
    engine::Random random(2);
    int first = 0;
    for (int i = 0; i < 2000; ++i) {
        Skeleton s;
        s_an_sheld(s, random);
        if (s.sdir[Bone::torso] == -5) ++first;  // only skst_sheld_1 leans the torso back
    }
    // Between 720 and 919 of the 2000 runs may end on the first pose. That margin is over four
    // standard deviations of such a count, about 22 runs each.
    EXPECT_NEAR(first / 2000.0, 0.4096, 0.05);
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(Cycles, AHallFiguresFlourishLayersItsShotgunPoses) {
    engine::Random random(8);
    bool ready_legs = false, aim_legs = false;
    for (int i = 0; i < 200; ++i) {
        Skeleton s;
        hall_weapon_flourish(s, random);
        // Compares two conditions: a flip without the reload's forearm angle fails just as a
        // reload without a flip does.
        EXPECT_EQ(s.N_anim_R == 1, s.sdir[Bone::l_forearm] == 55) << "only a reload flips the variant";
        if (s.sdir[Bone::r_thigh] == -5) ready_legs = true;
        if (s.sdir[Bone::r_thigh] == -10) aim_legs = true;
    }
    EXPECT_TRUE(ready_legs);
    EXPECT_TRUE(aim_legs);
}

}  // namespace
}  // namespace holdout
