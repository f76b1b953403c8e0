/*
 * Sets up two car stands and checks the cars they make: place, facing, and that the stands are
 * gone a frame later.
 */
#include "game/battle/scene_markers.h"

#include <gtest/gtest.h>

#include "game/battle/battle_room.h"
#include "game/shelter/light.h"

namespace holdout {
namespace {

TEST(CarStands, PlaceTheCarOnItsStandFacingTheirSideAndGo) {
    testing::BattleRoom r;
    r.w().create<ob_sis_Svet>(0, 0);
    r.w().create<ob_kr_CAR_L>(1875, 850);
    r.w().create<ob_kr_CAR_R>(600, 850);
    std::vector<ob_Car_Osn*> cars;
    for (auto& c : r.w().each<ob_Car_Osn>()) cars.push_back(&c);
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0]->x, 1875);
    // The car stands 95 below its stand: 850 + 95 = 945.
    EXPECT_EQ(cars[0]->y, 945);
    EXPECT_EQ(cars[0]->razvor, -1);
    EXPECT_EQ(cars[1]->razvor, 1);
    r.frames(1);
    EXPECT_FALSE(r.w().exists<osn_kont_rym>());
    EXPECT_EQ(r.w().first<ob_sis_Svet>()->n_rym, 0);  // a car stand is no dark room
}

}  // namespace
}  // namespace holdout
