// A recruit at his post with his starting weapons: the rifle's fire and reload cycle, and the
// change to the pistol when a monster comes inside its reach.

#include <gtest/gtest.h>

#include <vector>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/skeleton/ranged_poses.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

namespace st = soldier_state;
constexpr double floor_y = 955;

struct Range {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = make_soldier();

    ob_Unit_A& make_soldier() {
        ob_Unit_A& a = room.w().create<ob_Unit_A>(1000, floor_y);
        a.sold_N = 1;
        a.Cik_Ak = st::arrived;
        a.NV_lvla = 10;  // no level-up resets his experience here
        return a;
    }
    ob_Vrag_A& monster(double x) {
        ob_Vrag_A& m = make_monster(room.w(), x, floor_y, 1, false);
        m.HP_V = 1e9;  // stands through every shot
        return m;
    }
    int bullets() { return static_cast<int>(room.w().count<ob_pyli_Osn>()); }
};

// The recruit's rifle: 3 rounds, 2 s between shots, cycled after each, 7 s to reload.
TEST(SoldierFiring, TheRifleReloadsFiresItsMagazineAndReloadsAgain) {
    Range r;
    ob_Vrag_A& m = r.monster(1600);
    std::vector<int> shots, refills;
    int bullets_seen = 0;
    double last_rr = 0;
    for (int f = 1; f <= 900; ++f) {
        r.room.frames(1);
        bullets_seen += r.bullets();
        if (r.u.S3_RR < last_rr) shots.push_back(f);
        if (r.u.S3_RR > last_rr) refills.push_back(f);
        last_rr = r.u.S3_RR;
    }
    EXPECT_EQ(r.u.max_RR3, 3);
    EXPECT_GE(r.u.S3_DA, 750);  // the recompute may lengthen it
    ASSERT_GE(refills.size(), 2u);
    // A new soldier's magazine starts empty: 30 x 7 frames of reload.
    EXPECT_EQ(refills[0], 210);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_GT(shots[0], refills[0]);
    // Three shots empty it; the next reload takes as long, counted from the last shot.
    EXPECT_LT(shots[2], refills[1]);
    // (The reload's first frame is the frame of the last shot.)
    EXPECT_EQ(refills[1] - shots[2] + 1, 210);
    EXPECT_GE(shots[1] - shots[0], 60);  // at least 30 x 2 frames apart
    EXPECT_GT(bullets_seen, 0);
    EXPECT_EQ(r.u.ak_org, 3);
    EXPECT_EQ(r.u.razv, 1);
    // Every shot earns 1 bullet x 10 damage x the class factor 1, halved, hit or miss.
    EXPECT_DOUBLE_EQ(r.u.NV_opiy, 5.0 * static_cast<double>(shots.size()));
    EXPECT_LT(m.HP_V, 1e9);  // and the bullets hit
}

// Every time he takes the rifle up he shows its ready pose, not only the first time.
TEST(SoldierFiring, EachTakeUpOfTheRifleSetsItsReadyPose) {
    Range r;
    r.monster(1600);
    r.room.frames(1);
    for (int take_up = 1; take_up <= 2; ++take_up) {
        SCOPED_TRACE(take_up);
        // What the fire loop does when no monster is left: back to taking the gun up.
        r.u.Cik_Ak = 61;
        r.u.body.sdir = {};
        r.u.body.Akt_Anim = 0;
        r.room.frames(1);
        Skeleton ready = r.u.body;
        engine::Random unused;
        ASSERT_TRUE(set_ranged_pose(ready, RangedPhase::ready, static_cast<int>(r.u.S3_st_a), unused));
        for (std::size_t i = 0; i < bone_count; ++i) EXPECT_EQ(r.u.body.sdir.v[i], ready.sdir.v[i]) << i;
        EXPECT_EQ(r.u.body.Akt_Anim, 1);
    }
}

TEST(SoldierFiring, BulletsKillAMonsterOnHisFloor) {
    Range r;
    ob_Vrag_A& m = r.monster(1500);
    m.HP_V = 5;
    for (int f = 0; f < 600 && r.room.w().count<ob_Vrag_A>() > 0; ++f) r.room.frames(1);
    EXPECT_EQ(r.room.w().count<ob_Vrag_A>(), 0u);
}

// A rifle without the close-range flag gives way to the pistol once the monster it fires at
// is inside the pistol's reach, 463 px here; outside it he keeps the rifle.
TEST(SoldierFiring, InsideThePistolsReachHeChangesToThePistol) {
    struct Case {
        double gap;
        double held;
    };
    for (const Case c : {Case{470, 3}, Case{455, 2}}) {
        SCOPED_TRACE(c.gap);
        Range r;
        ob_Vrag_A& m = r.monster(1000 + 700);
        r.room.frames(1);  // his weapons are in
        r.u.S2_DA = 463;
        r.u.S2_RR = r.u.max_RR2;
        r.u.S3_RR = r.u.max_RR3;  // both loaded
        int rifle_shots = 0;
        for (int f = 0; f < 300; ++f) {
            const double before = r.u.S3_RR;
            r.room.frames(1);
            if (r.u.S3_RR < before) ++rifle_shots;
            if (rifle_shots > 0) break;
        }
        ASSERT_EQ(rifle_shots, 1) << "the rifle never fired at 700 px";
        m.x += 1000 + c.gap - m.bbox().left;  // the near edge of its box at the gap
        const double pistol_rounds = r.u.S2_RR;
        r.room.frames(300);
        EXPECT_EQ(r.u.ak_org, c.held);
        if (c.held == 2) {
            EXPECT_TRUE(st::with_secondary(r.u.Cik_Ak)) << r.u.Cik_Ak;
            EXPECT_LT(r.u.S2_RR, pistol_rounds);
        } else {
            EXPECT_TRUE(st::with_main(r.u.Cik_Ak)) << r.u.Cik_Ak;
        }
    }
}

// A monster stepping inside the pistol's reach while the rifle's search runs hands the choice
// back; the search still sets its next wait, and an empty rifle goes on with its reload pose.
TEST(SoldierFiring, HandingBackToThePistolStillSetsTheWaitAndTheReloadPose) {
    for (const bool rifle_empty : {true, false}) {
        SCOPED_TRACE(rifle_empty ? "rifle empty" : "rifle loaded");
        Range r;
        ob_Vrag_A& m = r.monster(0);
        r.room.frames(1);  // his weapons are in
        m.x += 1000 + 300 - m.bbox().left;
        r.u.S2_DA = 463;
        r.u.S2_RR = r.u.max_RR2;
        r.u.S3_RR = rifle_empty ? 0 : r.u.max_RR3;
        r.u.tmkt_VR = 0;
        r.u.Cik_Ak = 62;
        r.u.body.Akt_Anim = 0;  // the last pose has finished
        r.room.frames(1);
        EXPECT_EQ(r.u.Cik_Ak, st::arrived);
        EXPECT_GE(r.u.tmkt_VR, 2);
        EXPECT_LE(r.u.tmkt_VR, 4);
        EXPECT_EQ(r.u.body.Akt_Anim, rifle_empty ? 1 : 0);
    }
}

// The soldier with his pistol in hand and both magazines full, a monster 300 px ahead of him.
void aim_the_pistol_at_a_monster(Range& r) {
    ob_Vrag_A& m = r.monster(0);
    r.room.frames(1);
    m.x += 1000 + 300 - m.bbox().left;
    r.u.S2_DA = 463;
    r.u.S2_RR = r.u.max_RR2;
    r.u.S3_RR = r.u.max_RR3;
}

// Explosive rounds loaded into the rifle also go into the pistol's shots until the rifle reloads.
TEST(SoldierFiring, ThePistolFiresTheLoadedExplosiveRounds) {
    Range r;
    aim_the_pistol_at_a_monster(r);
    r.u.razrvn = 1;
    int pistol_bullets = 0, explosive = 0;
    for (int f = 0; f < 300 && pistol_bullets == 0; ++f) {
        r.room.frames(1);
        if (r.u.ak_org != 2) continue;
        for (const ob_pyli_Osn& b : r.room.w().each<ob_pyli_Osn>()) {
            if (b.tip == 0) continue;  // a splinter of an earlier hit
            ++pistol_bullets;
            explosive += b.razrvn == 1;
        }
    }
    ASSERT_GT(pistol_bullets, 0) << "the pistol never fired";
    EXPECT_EQ(explosive, pistol_bullets);
}

// A pistol shot snaps his arms onto the monster; the pistol is not cycled, so nothing starts
// a new transition and the aim holds until the next pose instead of sagging back toward level.
TEST(SoldierFiring, BetweenPistolShotsTheAimHolds) {
    Range r;
    aim_the_pistol_at_a_monster(r);
    bool fired = false;
    for (int f = 0; f < 300 && !fired; ++f) {
        const double before = r.u.S2_RR;
        r.room.frames(1);
        fired = r.u.ak_org == 2 && r.u.S2_RR < before;
    }
    ASSERT_TRUE(fired) << "the pistol never fired";
    ASSERT_EQ(r.u.S2_st_DR, 0);
    ASSERT_NE(r.u.napr_ryki, 0);  // the snap leaves the angles off their targets
    for (std::size_t i = 0; i < bone_count; ++i) EXPECT_EQ(r.u.body.cost.v[i], 1) << i;
    const PerBone<double> at_shot = r.u.body.dir;
    r.room.frames(1);
    for (std::size_t i = 0; i < bone_count; ++i) EXPECT_EQ(r.u.body.dir.v[i], at_shot.v[i]) << i;
    EXPECT_EQ(r.u.body.Akt_Anim, 0);
}

}  // namespace
}  // namespace holdout
