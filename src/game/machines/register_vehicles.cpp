/*
 * Adds the object types of the car, garage, robot and drone to the caller's registry; the four
 * robot markers are separate instances of one template, so each needs its own line.
 */
#include "game/machines/register_vehicles.h"

#include "engine/type_info.h"
#include "game/machines/battle_car.h"
#include "game/machines/drone.h"
#include "game/machines/garage.h"
#include "game/machines/robot.h"

namespace holdout {

void register_vehicle_types(engine::TypeRegistry& types) {
    types.add<ob_Car_Osn>();
    types.add<ob_cont_car>();
    types.add<str_Avto_L>();
    types.add<str_Avto_R>();
    types.add<ob_k_garage>();
    types.add<Ob_OsnRobt>();
    types.add<ob_kr_Robot_A1>();
    types.add<ob_kr_Robot_A2>();
    types.add<ob_kr_Robot_A3>();
    types.add<ob_kr_Robot_A4>();
    types.add<Ob_OsnBot_A>();
}

}  // namespace holdout
