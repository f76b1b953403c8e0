/*
 * Creates the car, then stores the facing in `razvor` as given, without a range check.
 */
#include "game/battle/scene_markers.h"

#include "engine/world.h"
#include "game/machines/battle_car.h"

namespace holdout {

void place_battle_car(engine::World& world, double x, double y, double facing) {
    world.create<ob_Car_Osn>(x, y).razvor = facing;
}

}  // namespace holdout
