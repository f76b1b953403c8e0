// The vehicle tables and the garage upgrades: what a model and its upgrade levels come to.

#include "game/machines/vehicle_tables.h"

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

namespace holdout {
namespace {

VehicleFigures model(double type, double n) {
    VehicleFigures v;
    v.tip_car = type;
    v.n_car = n;
    skr_car_tip1(v);
    skr_car_tip2(v);
    return v;
}

struct UpgradeCase {
    double type, n;
    VehicleUpgrades up;
    double speed, armour, fuel, hours;
};

TEST(VehicleTables, UpgradesReplaceEachOtherAndStackAcrossKinds) {
    const UpgradeCase cases[] = {
        // light 7, turbine II: 240 + 60 mph, 6 - 2 hours, fuel untouched
        {1, 7, {0, 0, 0, 2, 0}, 300, 1400, 28, 4},
        // light 1, plating II alone: speed down to 0 (no floor here), hours 14, armour doubled
        {1, 1, {0, 0, 2, 0, 0}, 0, 1200, 16, 14},
        // armoured 8, frame I and plating I: +75 %
        {2, 8, {0, 1, 1, 0, 0}, 90, 9800 * 1.75, 36, 11},
        // light 3, engine II: fuel 15 - 6
        {1, 3, {2, 0, 0, 0, 0}, 120, 1250, 9, 10},
        // the second frame gives the 50 % it is sold for, not the first one's 25 %
        {1, 1, {0, 2, 0, 0, 0}, 60, 900, 16, 12},
        // the gun kit changes none of these
        {2, 3, {0, 0, 0, 0, 5}, 60, 4000, 28, 12},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " model " << c.n);
        VehicleFigures v = model(c.type, c.n);
        apply_vehicle_upgrades(v, c.up);
        EXPECT_DOUBLE_EQ(v.skor_car, c.speed);
        EXPECT_DOUBLE_EQ(v.bron_car, c.armour);
        EXPECT_DOUBLE_EQ(v.topl_car, c.fuel);
        EXPECT_DOUBLE_EQ(v.taim_car, c.hours);
    }
}

TEST(VehicleTables, UnknownModelsWriteOnlyThePictureAndOtherTypesNothing) {
    VehicleFigures v;
    v.tip_car = 2;
    v.n_car = 9;
    v.skor_car = 7;
    skr_car_tip1(v);
    skr_car_tip2(v);
    EXPECT_EQ(v.ris_car, sheets::r_car_armoured);
    EXPECT_EQ(v.skor_car, 7);

    VehicleFigures none;
    none.tip_car = 0;
    none.n_car = 1;
    none.bron_car = 5;
    skr_car_tip1(none);
    skr_car_tip2(none);
    EXPECT_EQ(none.ris_car, engine::SheetId::none);
    EXPECT_EQ(none.bron_car, 5);
}

TEST(VehicleTables, AxlesAndTheirFlagsFollowTheArmouredRows) {
    VehicleFigures two;
    two.x_col_c = -1;  // a caller's own value stays on a two-axle vehicle
    two.tip_car = 2;
    two.n_car = 1;
    skr_car_tip2(two);
    EXPECT_EQ(two.x_col_a, 274);
    EXPECT_EQ(two.x_col_b, 86);
    EXPECT_EQ(two.x_col_c, -1);
    EXPECT_EQ(two.coles_x3 + two.coles_x4, 0);

    const VehicleFigures three = model(2, 3);
    EXPECT_EQ(three.coles_x3, 1);
    EXPECT_EQ(three.coles_x4, 0);
    EXPECT_EQ(three.x_col_c, 87);
    EXPECT_EQ(three.sverh, 0);

    const VehicleFigures four = model(2, 2);
    EXPECT_EQ(four.coles_x4, 1);
    EXPECT_EQ(four.x_col_c, 150);
    EXPECT_EQ(four.x_col_d, 235);

    const VehicleFigures car = model(1, 12);
    EXPECT_EQ(car.ris_car, sheets::r_car_light);
    EXPECT_EQ(car.x_pyl1, 209);
    EXPECT_EQ(car.y_pyl2, 89);
    EXPECT_EQ(car.coles_x3 + car.coles_x4, 0);
}

TEST(VehicleTables, EngineSoundClasses) {
    EXPECT_EQ(engine_class(1, 1), 1);
    EXPECT_EQ(engine_class(1, 8), 1);
    EXPECT_EQ(engine_class(1, 7), 2);
    EXPECT_EQ(engine_class(1, 9), 3);
    EXPECT_EQ(engine_class(2, 1), 3);
    EXPECT_EQ(engine_class(2, 4), 4);
    EXPECT_EQ(engine_class(2, 5), 5);
}

}  // namespace
}  // namespace holdout
