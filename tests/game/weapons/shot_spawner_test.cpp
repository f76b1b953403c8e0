// Shot spawners: where a shot leaves the weapon, the shot record each bullet gets, and the flash.
#include <gtest/gtest.h>

#include <set>

#include "game/test_room.h"
#include "game/weapons/bullet.h"
#include "game/weapons/shot_spawner.h"

namespace holdout {
namespace {

SoldierShot rifle_shot() {
    SoldierShot s;
    s.ak_org = 3;
    s.xxR23 = 500, s.yyR23 = 400, s.dl_y = 5;
    s.y = 450, s.target_y = 460, s.dlst = 600, s.Napr_Or = 0;
    s.slot = ShotSlot{60, 4, 70, 25, 8, 0, 50, 2, 600};
    return s;
}

TEST(ShotSpawner, TheMuzzlePointTurnsWithTheBoneAndMirrorsWithTheFacing) {
    SoldierShot s = rifle_shot();
    ShotPoint p = soldier_muzzle(s);
    EXPECT_DOUBLE_EQ(p.x, 560);
    EXPECT_DOUBLE_EQ(p.y, 400 - 4 + 5);
    s.razv = -1;
    p = soldier_muzzle(s);
    EXPECT_DOUBLE_EQ(p.x, 440);
    EXPECT_DOUBLE_EQ(p.y, 401);
    s.razv = 1, s.dir_23 = 90;  // pointing up: the length goes up, the side offset no longer moves y
    p = soldier_muzzle(s);
    EXPECT_NEAR(p.x, 500, 1e-9);
    EXPECT_NEAR(p.y, 400 - 60 + 5, 1e-9);
}

TEST(ShotSpawner, EachBulletGetsTheSlotsShotRecordAndItsOwnHeading) {
    testing::TestRoom room;
    SoldierShot s = rifle_shot();
    auto pellets = skr_atak_pyli(room.w(), s, 6, 1);
    ASSERT_EQ(pellets.size(), 6u);
    std::set<double> headings;
    for (ob_pyli_Osn* b : pellets) {
        EXPECT_EQ(b->tip, 1);
        EXPECT_EQ(b->AT, 25);
        EXPECT_EQ(b->Toch_AT, 70);
        EXPECT_EQ(b->OTdcha, 8);
        EXPECT_EQ(b->krit, 50);
        EXPECT_EQ(b->ytoDA_y, 1);        // level with the target
        EXPECT_LE(std::abs(b->Dir), 4);  // RZ 2 at full range: 4 degrees to each side
        headings.insert(b->Dir);
    }
    EXPECT_GT(headings.size(), 1u);

    s.ak_org = 2;  // the secondary weapon aims half as well again
    s.y = 800;     // below the target: no floor line
    s.dlst = 150;  // a quarter of the range: four times the spread
    auto pistol = skr_atak_pyli(room.w(), s, 1, 1);
    EXPECT_EQ(pistol[0]->Toch_AT, 105);
    EXPECT_EQ(pistol[0]->ytoDA_y, 0);
    EXPECT_EQ(spread_half_width(2, 150, 600), 16);

    s.dlst = 0;  // a target at the muzzle: no spread, and the bullet's range counts 1
    EXPECT_EQ(skr_atak_pyli(room.w(), s, 1, 2)[0]->Dir, 0);
    EXPECT_TRUE(skr_atak_pyli(room.w(), s, 1, 0).empty());  // melee fires nothing
}

TEST(ShotSpawner, MachinesShootWithFullCriticalsAndAFloorLineEitherWay) {
    testing::TestRoom room;
    MachineShot g{100, 200, 300, 200, 500, 10, 80, 40, 5, 30, 0};
    auto shots = machine_shot(room.w(), g, 2, 30);
    ASSERT_EQ(shots.size(), 2u);
    for (ob_pyli_Osn* b : shots) {
        EXPECT_EQ(b->mini_rok, 1);
        EXPECT_EQ(b->tip, 6);
        EXPECT_EQ(b->krit, 100);
        EXPECT_EQ(b->ytoDA_y, -1);  // the machine stands below its target
        EXPECT_LE(std::abs(b->Dir - 10), 3);
    }
}

TEST(MuzzleFlash, EachFlashingKindPicksItsFramesAndTheOthersNone) {
    engine::Random rnd(3);
    const std::set<double> rifle_frames{3, 4, 5, 10};
    for (int i = 0; i < 50; ++i) {
        const MuzzleFlash f = skr_eff_atak(3, rnd);
        EXPECT_TRUE(rifle_frames.count(f.N_eff)) << f.N_eff;
        EXPECT_TRUE(f.zasvet >= 21 && f.zasvet <= 60);
        EXPECT_TRUE(f.zasvet2 >= 11 && f.zasvet2 <= 40);
        EXPECT_TRUE(f.vspich >= 0.51 && f.vspich <= 1.0);
    }
    for (double none : {0.0, 5.0, 6.0, 8.0, 9.0}) EXPECT_EQ(skr_eff_atak(none, rnd).N_eff, 0) << none;
    EXPECT_EQ(skr_eff_atak(7, rnd).N_eff >= 13, true);
}

}  // namespace
}  // namespace holdout
