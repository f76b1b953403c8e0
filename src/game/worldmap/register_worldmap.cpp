#include "game/worldmap/register_worldmap.h"

#include "engine/type_info.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_node.h"

namespace holdout {

void register_worldmap_types(engine::TypeRegistry& t) {
    t.add<ob_load_map>();
    t.add<ob_sis_map>();
    t.add<ob_mm_kntr>();
    t.add<ob_osnmap_a>();
    t.add<ob_map_1a>();
    t.add<ob_map_2a>();
    t.add<ob_map_3a>();
    t.add<ob_map_4a>();
    t.add<ob_map_5a>();
    t.add<ob_map_6a>();
    t.add<ob_map_7a>();
    t.add<ob_map_8a>();
    t.add<ob_map_9a>();
    t.add<ob_map_10a>();
    t.add<ob_map_stamp>();
    t.add<ob_osn_lvlmap>();
    t.add<ob_osn_yarmap>();
    t.add<ob_Osn_temp>();
    t.add<ob_lvlm_1>();
    t.add<ob_lvlm_2>();
    t.add<ob_lvlm_3>();
    t.add<ob_lvlm_4>();
    t.add<ob_lvlm_5>();
    t.add<ob_lvlm_6>();
    t.add<ob_lvlm_7>();
    t.add<ob_lvlm_8>();
    t.add<ob_lvlm_9>();
    t.add<ob_lvlm_10>();
    t.add<ob_yarmap_50>();
    t.add<ob_yarmap_100>();
    t.add<ob_yarmap_150>();
    t.add<ob_yarmap_200>();
    t.add<ob_yarmap_250>();
    t.add<ob_yarmap_300>();
    t.add<ob_yarmap_350>();
    t.add<ob_yarmap_400>();
    t.add<ob_yarmap_450>();
    t.add<ob_yarmap_500>();
    t.add<ob_temp_m40>();
    t.add<ob_temp_m30>();
    t.add<ob_temp_m20>();
    t.add<ob_temp_m10>();
    t.add<ob_temp_pm0>();
    t.add<ob_temp_pl10>();
    t.add<ob_temp_pl20>();
}

}  // namespace holdout
