#include "game/battle/scene_markers.h"

#include "engine/world.h"
#include "game/battle/named_types.h"

namespace holdout {

void place_battle_car(engine::World& world, double x, double y, double facing) {
    if (engine::Instance* car = create_named_type(world, "ob_Car_Osn", x, y)) car->set_field("razvor", facing);
}

}  // namespace holdout
