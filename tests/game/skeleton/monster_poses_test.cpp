/*
 * Checks the target angles and speeds that monster poses write for the numbered stances, and the
 * walk cycle built on them. A pose depends on the stance, the speed stat, the facing, the growth
 * term and three rolls that pick a variant of torso, head and arms. Poses fill sdir, the angles to
 * reach, and update_monster later turns the bones towards them. Most tests therefore compare
 * targets without running a frame.
 */
#include "game/skeleton/monster_poses.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

struct Monster {
    Skeleton s;
    MonsterBody m;
    // The fixed seed makes the drawn strike speeds the same on every run.
    engine::Random random{3};

    // The torso roll comes before the head roll here, although they go to tipan_B and tipan_A, so
    // take care with the order of the arguments.
    Monster(int stance, double v, double torso_roll = 1, double head_roll = 1, double arm_roll = 1) {
        m.Stoi_m = stance;
        m.SK_V = v;
        m.tipan_A = head_roll;
        m.tipan_B = torso_roll;
        m.tipan_C = arm_roll;
    }
    Monster& set(MonsterPose pose) {
        set_monster_pose(s, m, pose, random);
        return *this;
    }
    // Reads the targets in sdir, not the current angles in dir, in the order right thigh, right
    // shin, left thigh, left shin.
    std::array<double, 4> legs() const {
        return {s.sdir[Bone::r_thigh], s.sdir[Bone::r_shin], s.sdir[Bone::l_thigh], s.sdir[Bone::l_shin]};
    }
};

TEST(MonsterPoses, StrideLegsFollowTheSpeedStat) {
    Monster a(101, 2);
    a.set(MonsterPose::skst_beg_ma);
    // In the first stride the right leg leads with 35 and 13. In the second the left leg takes
    // those same values, but the trailing leg gets its own, -6 and -25 instead of -16 and -35.
    EXPECT_EQ(a.legs(), (std::array<double, 4>{35, 13, -16, -35}));
    EXPECT_EQ(a.s.sk_anin, 2);
    a.set(MonsterPose::skst_beg_mc);
    EXPECT_EQ(a.legs(), (std::array<double, 4>{-6, -25, 35, 13}));

    Monster left(101, 2);
    left.s.razv = -1;
    left.set(MonsterPose::skst_beg_ma);
    // Facing left negates each leg angle of the same stride.
    EXPECT_EQ(left.legs(), (std::array<double, 4>{-35, -13, 16, 35}));
}

TEST(MonsterPoses, AttacksGrowWithTheGrowthTermAndDrawTheirSpeed) {
    const double torsos[] = {-37.5, -27.5, -22.5};
    for (int roll = 1; roll <= 3; ++roll) {
        Monster big(101, 2, roll);
        // The growth term is set directly, without setup_monster, to the value that a growth of
        // 250 gives.
        big.m.kof_rst = 2.5;
        big.set(MonsterPose::sk_anim_At_A);
        EXPECT_EQ(big.s.sdir[Bone::torso], torsos[roll - 1]);
        EXPECT_GE(big.s.sk_anin, 4);
        EXPECT_LT(big.s.sk_anin, 6);
    }
    Monster plain(108, 1);
    plain.set(MonsterPose::sk_anim_At_St);
    EXPECT_EQ(plain.s.sdir[Bone::r_forearm], 125) << "growth term 0 leaves the constants";

    Monster m(103, 3);
    m.set(MonsterPose::sk_anim_At_A);
    const double first = m.s.sk_anin;
    bool differs = false;
    // Two draws could happen to match, so up to ten strikes are tried and one different speed is
    // enough.
    for (int i = 0; i < 10 && !differs; ++i) differs = m.set(MonsterPose::sk_anim_At_A).s.sk_anin != first;
    EXPECT_TRUE(differs) << "each strike draws its speed anew";
    EXPECT_GE(first, 3);
}

TEST(MonsterPoses, AttackStancesLeaveWhatTheyDoNotName) {
    Monster m(109, 1, 2);
    m.set(MonsterPose::an_mstoi);
    // A copy, so that the bones the attack does not name can be compared after the skeleton has
    // changed.
    const Skeleton standing = m.s;
    m.set(MonsterPose::sk_anim_At_St);
    for (Bone b : {Bone::torso, Bone::head, Bone::r_thigh, Bone::r_shin, Bone::l_thigh, Bone::l_shin}) {
        EXPECT_EQ(m.s.sdir[b], standing.sdir[b]) << bone_number(b);
    }
    EXPECT_EQ(m.s.sdir[Bone::r_upper_arm], 125);
    m.set(MonsterPose::sk_anim_At_A);
    EXPECT_EQ(m.s.sdir[Bone::l_forearm], 55) << "torso roll 2 of stance 109";
    // Angles are not wrapped into one turn, so 380 stays 380.
    EXPECT_EQ(m.legs(), (std::array<double, 4>{285, 335, 265, 380}));
    m.set(MonsterPose::sk_anim_At_B);
    EXPECT_EQ(m.s.sdir[Bone::r_forearm], 60);

    Monster none(110, 1);
    // The 7 marks untouched bones: this stance has no angles for the attack, yet the pose still
    // starts the animation by setting Akt_Anim.
    none.s.sdir.v.fill(7);
    none.s.Akt_Anim = 0;
    none.set(MonsterPose::sk_anim_At_B);
    EXPECT_EQ(none.s.Akt_Anim, 1);
    EXPECT_EQ(none.s.sdir.v, (std::array<double, 11>{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}));
}

TEST(MonsterPoses, AnUpturnedTorsoCarriesItsHeadUpsideDown) {
    const struct {
        MonsterPose pose;
        double torso, head;
    } cases[] = {{MonsterPose::skst_beg_ma, 175, -185},
                 {MonsterPose::an_mstoi, 180, -180},
                 {MonsterPose::skst_beg_mc, 185, -175}};
    for (const auto& c : cases) {
        for (int head_roll = 1; head_roll <= 3; ++head_roll) {
            Monster m(106, 1, 3, head_roll);
            m.set(c.pose);
            EXPECT_EQ(m.s.sdir[Bone::torso], c.torso);
            // The head target is the torso angle less a full turn, for example 175 - 360 = -185,
            // whatever the head roll is.
            EXPECT_EQ(m.s.sdir[Bone::head], c.head);
        }
    }
    Monster rocking(102, 1, 1, 1, 2);
    rocking.set(MonsterPose::skst_beg_ma);
    // The torso rocks 10 degrees to either side of -90 from one stride to the other.
    EXPECT_EQ(rocking.s.sdir[Bone::torso], -80);
    rocking.set(MonsterPose::skst_beg_mc);
    EXPECT_EQ(rocking.s.sdir[Bone::torso], -100);
}

TEST(MonsterPoses, SlowStancesCapTheWalkingFactorAsAStrideBegins) {
    const struct {
        int stance;
        double after_first, after_second;
    } cases[] = {{104, 0.5, 0.5}, {108, 0.5, 0.5}, {103, 0.5, 0.9}, {101, 0.9, 0.9}};
    for (const auto& c : cases) {
        Monster m(c.stance, 1);
        m.m.sk_sis = 0.9;
        m.set(MonsterPose::skst_beg_ma);
        EXPECT_EQ(m.m.sk_sis, c.after_first) << c.stance;
        // Restored to 0.9 so that the second stride is judged on its own and not on what the first
        // one left.
        m.m.sk_sis = 0.9;
        m.set(MonsterPose::skst_beg_mc);
        EXPECT_EQ(m.m.sk_sis, c.after_second) << c.stance;
    }
}

TEST(MonsterPoses, TheWalkCycleReturnsToTheDecisionStateEachStride) {
    Monster m(101, 2);
    m.s.Akt_Anim = 0;
    double Cik_Ak = 5;
    sk_anim_mgo(m.s, m.m, Cik_Ak, m.random);
    EXPECT_EQ(m.s.Cik_Go, 1);
    EXPECT_EQ(Cik_Ak, 5);
    EXPECT_EQ(m.s.sdir[Bone::r_thigh], 35);
    m.m.sk_sis = 1;
    // Bounds the wait for the pose to be reached, so a pose that never finishes fails the checks
    // below instead of hanging the test.
    int frames = 0;
    while (m.s.Akt_Anim == 1 && frames++ < 200) update_monster(m.s, m.m, 0, 0, true);
    sk_anim_mgo(m.s, m.m, Cik_Ak, m.random);
    // Only the call after the finished stride sets the caller's state to 1. The call that began
    // the stride left it at 5.
    EXPECT_EQ(Cik_Ak, 1);
    EXPECT_EQ(m.s.Cik_Go, 0);
    EXPECT_EQ(m.s.sdir[Bone::r_thigh], -6);
}

}  // namespace
}  // namespace holdout
