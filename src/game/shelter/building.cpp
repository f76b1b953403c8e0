#include "game/shelter/building.h"

#include "engine/world.h"

namespace holdout {

ob_osn_rabot* work_place_at(engine::World& world, double x, double y) {
    for (ob_osn_rabot* place : world.all_in_rect<ob_osn_rabot>({x, y, x, y}))
        if (place->takes_work()) return place;
    return nullptr;
}

}  // namespace holdout
