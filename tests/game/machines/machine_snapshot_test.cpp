// What the battle snapshot keeps of the car and the drone.

#include "game/machines/machine_snapshot.h"

#include <gtest/gtest.h>

#include "game/battle/battle_controller.h"
#include "game/machines/battle_car.h"
#include "game/machines/drone.h"
#include "game/machines/machine_room.h"

namespace holdout {
namespace {

using testing::floor_y;

TEST(MachineSnapshot, KeepsTheCarsRechargeAndTheDroneNamedByTheBattle) {
    testing::MachineRoom r;
    r.w().create<ob_sis_boi>(1200, 500);
    ob_Car_Osn& car = r.w().create<ob_Car_Osn>(2000, floor_y - 5);
    Ob_OsnBot_A& drone = send_drone(r.w(), 1500, floor_y, DroneType::gun, 1);
    r.frames(1);
    car.Akt_Car = 0;
    car.tm_dop = 2500;
    drone.kit.bbk_1 = 17;
    record_machines(r.s);
    EXPECT_EQ(r.s.Car_tm_dop, 2500);
    EXPECT_EQ(r.s.Car_Akt_Car, 0);
    EXPECT_TRUE(r.s.sozd_droid == DroidRecord::recorded);
    EXPECT_EQ(r.s.svbots_bbk_1, 17);
    EXPECT_EQ(r.s.svbots_TIP_bot, 2);
    EXPECT_EQ(r.s.svbots_x, 1500);

    // Without a drone the record stays as the snapshot cleared it.
    drone.destroy();
    r.s.sozd_droid = DroidRecord::none;
    record_machines(r.s);
    EXPECT_TRUE(r.s.sozd_droid == DroidRecord::none);

    // A scene without a car keeps no recharge of an earlier battle's car.
    car.destroy();
    r.frames(1);
    record_machines(r.s);
    EXPECT_EQ(r.s.Car_tm_dop, 0);
    EXPECT_EQ(r.s.Car_Akt_Car, 0);
}

}  // namespace
}  // namespace holdout
