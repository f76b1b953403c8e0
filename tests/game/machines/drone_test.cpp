// The combat drone: its kits by research level, the look-out, falling back, overheating, the
// rest after a miss, a restored magazine, and running dry.

#include "game/machines/drone.h"

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/machines/machine_room.h"
#include "game/soldiers/combat_actions.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

using testing::floor_y;

// The last two figures are in whole frames and whole shots, while the kit holds a time and a heat
// per shot, so the test converts before it compares.
struct KitCase {
    DroneType type;
    double level;
    double magazine, damage, frames_between, shots_to_overheat;
};

TEST(Drone, KitsFollowTheDroidResearchLevel) {
    const KitCase cases[] = {
        {DroneType::flying, 0, 200, 0.25, 5, 25}, {DroneType::flying, 10, 600, 70.0 / 7.5 / 2, 3, 34},
        {DroneType::gun, 0, 100, 3, 8, 10},       {DroneType::gun, 10, 300, 47, 1, 13},
        {DroneType::rocket, 0, 15, 20, 15, 3},    {DroneType::rocket, 10, 40, 300, 15, 7},
    };
    for (const KitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " level " << c.level);
        const DroneKit k = drone_kit(c.type, c.level);
        EXPECT_EQ(k.bbk_1, c.magazine);
        EXPECT_NEAR(k.atk_1, c.damage, 1e-9);
        // The counter fires once it reaches the interval: whole frames, at least one.
        EXPECT_EQ(std::max(1.0, std::ceil(k.sst_1 * 30 - 1e-9)), c.frames_between);
        // Heat builds up to 100. At 9.6 a shot that is 100 / 9.6 = 10.4, rounded up to 11 shots.
        EXPECT_EQ(std::ceil(100 / k.koff_atak), c.shots_to_overheat);
    }
    EXPECT_EQ(drone_kit(DroneType::rocket, 3).tpl_1, 30);
    EXPECT_EQ(drone_kit(DroneType::flying, 3).tpl_1, 1);
    EXPECT_EQ(drone_kit(DroneType::gun, 0).dal_1, 700);
}

TEST(Drone, TheWeaponLineChoosesTheDroneAndItsPrice) {
    EXPECT_EQ(drone_for_weapon_line(2), DroneType::flying);
    EXPECT_EQ(drone_for_weapon_line(3), DroneType::gun);
    EXPECT_EQ(drone_for_weapon_line(7), DroneType::rocket);
    testing::MachineRoom r;
    ob_Unit_A& u = r.soldier(1000);
    r.s.drd_A1 = 7;
    u.razv = -1;
    EXPECT_EQ(launch_drone(r.w(), r.s, u, num(drone_for_weapon_line(u.stats.tip_upgor))), ActionOutcome::done);
    // The launch costs 5 of the 7, and the drone takes over the soldier's facing.
    EXPECT_EQ(r.s.drd_A1, 2);
    ASSERT_TRUE(r.w().exists<Ob_OsnBot_A>());
    EXPECT_EQ(r.w().first<Ob_OsnBot_A>()->razvor, -1);
    // 50 would pay for another drone, so the refusal comes from the one already out, and it must
    // take nothing.
    r.s.drd_A1 = 50;
    EXPECT_EQ(launch_drone(r.w(), r.s, u, 1), ActionOutcome::already_active);  // one at a time
    EXPECT_EQ(r.s.drd_A1, 50);
}

// Puts a drone on the floor line at 2000 unless told otherwise, so a monster's place reads as a
// distance from 2000.
struct Field : testing::MachineRoom {
    Ob_OsnBot_A& drone(DroneType type, double x = 2000, double facing = 1) {
        return send_drone(w(), x, floor_y, type, facing);
    }
};

TEST(Drone, TheLookOutSeesFartherLeftAndPrefersTheRight) {
    Field right;
    Ob_OsnBot_A& d = right.drone(DroneType::gun);
    right.monster(2000 + 1100);  // beyond the 1000 px it looks to the right
    right.frames(40);
    EXPECT_EQ(d.state(), DroneState::parked);

    // The same 1100 px on the left is within sight: the drone turns that way and starts to deploy.
    Field left;
    Ob_OsnBot_A& l = left.drone(DroneType::gun);
    left.monster(2000 - 1100);
    left.frames(3);
    EXPECT_EQ(l.state(), DroneState::deploying);
    EXPECT_EQ(l.razvor, -1);

    Field both;
    // The drone starts out facing left with a monster at 600 px on either side, so ending up
    // facing right shows a preference and not its starting direction.
    Ob_OsnBot_A& b = both.drone(DroneType::gun, 2000, -1);
    both.monster(2000 - 600);
    both.monster(2000 + 600);
    both.frames(3);
    EXPECT_EQ(b.razvor, 1);
}

TEST(Drone, AFlyingDroneClimbsFightsAndNeverFallsBackPastItsStart) {
    Field f;
    f.s.vig_drod = 5;
    Ob_OsnBot_A& d = f.drone(DroneType::flying);
    ob_Vrag_A& m = f.monster(2000 + 250);  // inside half its range
    for (int i = 0; i < 120 && d.state() != DroneState::fighting; ++i) f.frames(1);
    ASSERT_EQ(d.state(), DroneState::fighting);
    // Height is negative upward, and the drone has climbed past 99 px by the time it starts to
    // fight.
    EXPECT_LT(d.y_vertol, -99);
    d.x = 2100;  // it had advanced: now it falls back toward where it was made
    m.x = 2300;
    for (int i = 0; i < 200; ++i) {
        f.frames(1);
        // The monster is kept 200 px ahead after each frame, so the drone keeps wanting to fall
        // back. From 2100 it may go back to x_str and no farther.
        m.x = d.x + 200;
        EXPECT_GE(d.x, d.x_str);
    }
    EXPECT_EQ(d.x, d.x_str);
}

TEST(Drone, AGunDroidFiresEveryFrameUntilHotThenRests) {
    Field f;
    // The level is set before the drone is made; at this one the gun fires on each frame, which
    // the shot count below depends on.
    f.s.vig_drod = 2;
    Ob_OsnBot_A& d = f.drone(DroneType::gun);
    f.monster(2000 + 600);
    for (int i = 0; i < 120 && d.state() != DroneState::fighting; ++i) f.frames(1);
    ASSERT_EQ(d.state(), DroneState::fighting);
    const double full = d.max_bbk_1;
    double last = d.kit.bbk_1;
    for (int i = 0; i < 100 && d.parm_AT < 100; ++i) {
        f.frames(1);
        EXPECT_EQ(d.kit.bbk_1, last - 1);  // a shot on every frame
        last = d.kit.bbk_1;
    }
    // Ten shots bring the heat to 96, still under 100; the eleventh takes it to 105.6 and silences
    // the guns.
    EXPECT_EQ(full - d.kit.bbk_1, 11);  // 9.6 heat a shot
    f.frames(40);
    EXPECT_EQ(full - d.kit.bbk_1, 11);  // cooling down for 40 frames
    // The rest lasts exactly 40 frames: the next shot comes on the 41st.
    f.frames(1);
    EXPECT_EQ(full - d.kit.bbk_1, 12);
}

TEST(Drone, AShotTimeWithNothingOnTheLineCostsNothingAndRestsTheGuns) {
    Field f;
    Ob_OsnBot_A& d = f.drone(DroneType::gun);
    f.frames(1);
    ob_Vrag_A& m = f.monster(2000 + 600);
    f.frames(2);
    m.y = floor_y - 250;  // up a storey, off its line
    // The fight is forced by hand after the monster has left the line, since the drone would not
    // choose it by itself.
    d.Aktiv_Bot = num(DroneState::fighting);
    d.Aktivation = 1;
    d.tm_pauza = 1000;  // no decision in the way
    const double full = d.kit.bbk_1;
    // At level 0 a gun has 8 frames between shots, so within 12 frames a shot falls due. With
    // nobody on the line the magazine stays as it was, yet tp_gdat rises as a rest.
    f.frames(12);
    EXPECT_EQ(d.kit.bbk_1, full);
    EXPECT_GT(d.tp_gdat, 20);
}

TEST(Drone, ARestoredMagazineIsFullAndAnEmptyOneFadesAndFreesTheSlot) {
    Field f;
    // The battle controller holds the slot for the drone, so it has to exist before the drone's
    // first frame fills id_droid.
    ob_sis_boi& boi = f.w().create<ob_sis_boi>(1200, 500);
    Ob_OsnBot_A& d = f.drone(DroneType::rocket);
    // The recorded count replaces the kit's own magazine on the first frame. The maximum becomes 2
    // as well, so a restored magazine counts as full.
    d.bbk_1s = 2;
    f.frames(1);
    EXPECT_EQ(boi.id_droid.get(), &d);
    EXPECT_EQ(d.kit.bbk_1, 2);
    EXPECT_EQ(d.max_bbk_1, 2);
    f.monster(2000 + 500);
    // Once both rockets are spent the drone leaves the world and the controller's slot is empty
    // again; 600 frames is the limit for that.
    for (int i = 0; i < 600 && f.w().exists<Ob_OsnBot_A>(); ++i) f.frames(1);
    EXPECT_FALSE(f.w().exists<Ob_OsnBot_A>());
    EXPECT_FALSE(boi.id_droid.get());
}

}  // namespace
}  // namespace holdout
