// The combat robot: boarding, the blows it takes for its driver and its repair, getting out
// on its floor and on another, the wreck, a driver lost inside, and its guns.

#include "game/machines/robot.h"

#include <gtest/gtest.h>

#include "game/machines/machine_room.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

using testing::floor_y;

struct Hangar : testing::MachineRoom {
    Ob_OsnRobt& robot = make_robot();
    ob_Unit_A& driver = soldier(1500);

    Ob_OsnRobt& make_robot(int type = 1) {
        place_robot(w(), 1500, floor_y, type);
        return *w().first<Ob_OsnRobt>();
    }
    /// Boards and waits until the robot is driven.
    void climb_in() {
        frames(1);
        ASSERT_TRUE(robot.holds(driver));
        ASSERT_TRUE(robot.board(driver));
        for (int f = 0; f < 200 && robot.state() != RobotState::driven; ++f) frames(1);
        ASSERT_EQ(robot.state(), RobotState::driven);
        driver.ftgo_x = robot.x;
        driver.ftgo_y = robot.y;
    }
    void run_until(RobotState st, int limit) {
        const engine::Handle<Ob_OsnRobt> held(robot);
        for (int f = 0; f < limit && held.get() && robot.state() != st; ++f) frames(1);
    }
};

TEST(Robot, ItClimbsInTakesTheDriversBlowsAndRepairsSlowly) {
    Hangar h;
    h.frames(1);
    EXPECT_EQ(h.robot.max_HP, 150);
    EXPECT_FALSE(h.robot.get_out());  // nobody inside yet
    h.climb_in();
    EXPECT_EQ(h.driver.Cik_Ak, soldier_state::in_robot);
    EXPECT_EQ(h.robot.Aktivation, 1);
    EXPECT_EQ(h.robot.depth, Ob_OsnRobt::depth_boarded);
    EXPECT_FALSE(h.robot.board(h.driver));  // a second boarding reaches nothing

    const double health = h.driver.HP;
    h.driver.yron_sis = 40;
    h.frames(1);
    EXPECT_EQ(h.robot.HP, 110);
    EXPECT_EQ(h.driver.yron_sis, 0);
    EXPECT_EQ(h.driver.HP, health);
    // Repair starts at nothing after the blow and grows by 0.01 a frame.
    h.frames(50);
    EXPECT_NEAR(h.robot.HP, 110 + 0.01 * (50 * 51) / 2, 0.01);
    // Near the top it may end above its maximum by less than one frame's repair.
    h.frames(200);
    EXPECT_GE(h.robot.HP, h.robot.max_HP);
    EXPECT_LT(h.robot.HP, h.robot.max_HP + 2);
}

TEST(Robot, GettingOutOnItsFloorRepairsItAndAnotherFloorLeavesItHurt) {
    Hangar h;
    h.climb_in();
    h.driver.yron_sis = 60;
    h.frames(1);
    ASSERT_TRUE(h.robot.get_out());
    h.run_until(RobotState::empty, 200);
    EXPECT_EQ(h.robot.HP, h.robot.max_HP);
    EXPECT_GE(h.driver.Cik_Ak, soldier_state::arrived);
    EXPECT_LT(h.driver.Cik_Ak, soldier_state::in_car);
    EXPECT_EQ(h.robot.depth, Ob_OsnRobt::depth_left);

    Hangar up;
    up.climb_in();
    up.driver.yron_sis = 60;
    up.frames(1);
    up.driver.ftgo_y = floor_y - 250;  // sent upstairs
    up.run_until(RobotState::empty, 200);
    EXPECT_EQ(up.robot.state(), RobotState::empty);
    EXPECT_LT(up.robot.HP, up.robot.max_HP);
    EXPECT_NE(up.driver.Cik_Ak, soldier_state::in_robot);
}

TEST(Robot, ItWalksTowardItsDriversDestinationAndTurnsAboutOnRequest) {
    Hangar h;
    h.climb_in();
    h.driver.ftgo_x = h.robot.x + 400;
    h.frames(60);
    EXPECT_GT(h.robot.x, 1500 + 100);
    EXPECT_EQ(h.robot.Djostik, num(RobotWalk::right));
    EXPECT_EQ(h.driver.x, h.robot.x);
    h.frames(200);
    EXPECT_EQ(h.robot.Djostik, num(RobotWalk::stand));
    EXPECT_NEAR(h.robot.x, h.driver.ftgo_x, 15);
    ASSERT_TRUE(h.robot.turn_about());
    h.run_until(RobotState::driven, 300);
    EXPECT_EQ(h.robot.razvor, -1);
    EXPECT_EQ(h.driver.Cik_Ak, soldier_state::in_robot);
}

TEST(Robot, WalkingRightIntoAMonsterWearsItAndShovesTheMonster) {
    Hangar h;
    h.climb_in();
    ob_Vrag_A& m = h.monster(h.robot.x + 20);
    m.AT_V = 10;
    m.max_sk = 2;
    h.robot.skor_bot = 3;
    m.razv = -1;  // coming at the robot
    double mx = m.x;
    h.robot.on_collision(m);
    EXPECT_EQ(h.robot.HP, h.robot.max_HP - 2);
    EXPECT_EQ(m.x, mx + 6) << "shoved back by its top speed times the robot's";
    m.razv = 1;  // walking away in front of it
    mx = m.x;
    h.robot.on_collision(m);
    EXPECT_EQ(m.x, mx - 6) << "the shove goes against the monster's facing";
    h.robot.skor_bot = -3;  // backing off to the left wears nothing
    mx = m.x;
    h.robot.on_collision(m);
    EXPECT_EQ(h.robot.HP, h.robot.max_HP - 4);
    EXPECT_EQ(m.x, mx);
}

TEST(Robot, AWreckToppleLetsTheDriverOutUnhurtAndFadesAway) {
    Hangar h;
    h.climb_in();
    const double health = h.driver.HP;
    h.driver.yron_sis = 1000;
    h.frames(1);
    EXPECT_EQ(h.robot.state(), RobotState::wrecked);
    // A blow that reaches him while it topples is neither the wreck's nor his yet.
    h.driver.yron_sis = 7;
    h.frames(1);
    EXPECT_EQ(h.driver.yron_sis, 7);
    h.driver.yron_sis = 0;
    h.run_until(RobotState::fading, 400);
    EXPECT_EQ(h.robot.state(), RobotState::fading);
    EXPECT_GT(h.robot.dir_ydar, 85);
    EXPECT_NE(h.driver.Cik_Ak, soldier_state::in_robot);
    EXPECT_EQ(h.driver.HP, health);
    h.frames(200);
    EXPECT_FALSE(h.w().exists<Ob_OsnRobt>());
}

TEST(Robot, ADriverLostInsideIsNoLongerReadAndTheRobotStandsEmpty) {
    Hangar h;
    h.climb_in();
    h.driver.destroy();
    h.frames(1);
    EXPECT_EQ(h.robot.Aktivation, 0);
    h.run_until(RobotState::empty, 200);
    EXPECT_EQ(h.robot.state(), RobotState::empty);
    EXPECT_FALSE(h.robot.vodila.get());
    // It can take a new driver.
    ob_Unit_A& next = h.soldier(h.robot.x);
    h.frames(1);
    EXPECT_TRUE(h.robot.board(next));
}

TEST(Robot, ItsGunIsTheDriversMainWeaponChangedByItsType) {
    testing::MachineRoom r;
    ob_Unit_A& d = r.soldier(100);
    d.S3_AT = 15;
    d.S3_DA = 701;
    d.S3_SA = 2;
    d.S3_RZ = 3;
    d.S3_sn_KL = 404;
    const RobotGun one = robot_gun_from(d, 1);
    EXPECT_EQ(one.dal_1, 1052);  // 701 x 1.5 rounded up
    EXPECT_EQ(one.atk_1, 15);
    EXPECT_EQ(one.raz_1, 5);  // 3 x 1.4 rounded up
    const RobotGun three = robot_gun_from(d, 3);
    EXPECT_EQ(three.atk_1, 30);
    EXPECT_EQ(three.sst_1, 1.5);
    EXPECT_EQ(robot_gun_from(d, 4).atk_1, 45);
    EXPECT_EQ(robot_gun_from(d, 2).atk_1, 23);  // 22.5 rounded up
    EXPECT_EQ(three.sndrb1, 404);
}

TEST(Robot, AVolleyCostsOneCartridgeAndFiresFromBothGuns) {
    Hangar h;
    h.monster(h.robot.x + 400);
    h.climb_in();
    h.driver.S3_RR = 5;
    h.driver.S3_SA = 1;
    h.driver.S3_DA = 800;
    h.driver.S3_KL_pyl = 1;
    h.driver.S3_tip_pyl = 3;
    h.driver.S3_TH = 100;
    h.driver.S3_AT = 1;
    h.robot.kontr_BBK = 1;
    h.robot.tm_ata = 0;
    int shots = 0, frames = 0;
    // From the first volley up to just before the next: two shots, one cartridge.
    while (h.driver.S3_RR == 5 && frames < 100) {
        const int before = static_cast<int>(h.w().count<ob_pyli_Osn>());
        h.frames(1);
        ++frames;
        if (h.w().count<ob_pyli_Osn>() > before) ++shots;
    }
    for (int f = 0; f < 25; ++f) {
        const int before = static_cast<int>(h.w().count<ob_pyli_Osn>());
        h.frames(1);
        if (h.w().count<ob_pyli_Osn>() > before) ++shots;
    }
    // Type 1 changes only the range: one volley every 30 frames, its second shot 15 later.
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(h.driver.S3_RR, 4);
}

}  // namespace
}  // namespace holdout
