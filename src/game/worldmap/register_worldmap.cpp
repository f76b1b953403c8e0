/*
 * Adds the object types of the map and of the shelter's squad hall to the registry the caller
 * passes in, and keeps no state of its own.
 */
#include "game/worldmap/register_worldmap.h"

#include "engine/type_info.h"
#include "game/worldmap/corner_button.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/map_bar.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/new_squad.h"
#include "game/worldmap/squad_hall.h"
#include "game/worldmap/supply_search.h"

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
    t.add<ob_bar_Map>();
    t.add<ob_poisk_map>();
    t.add<ob_map_gpkrd>();
    t.add<ob_Psk_nch>();
    // The family leaves `squad` at 0; the numbered types after it set theirs, 2 to 5, in `create`.
    t.add<ob_plys_otr>();
    t.add<ob_plys_otr2>();
    t.add<ob_plys_otr3>();
    t.add<ob_plys_otr4>();
    t.add<ob_plys_otr5>();
    // Slot 0 lies in neither range that `step` serves, so a plain `ob_Kntr_Bar` puts up nobody.
    t.add<ob_Kntr_Bar>();
    t.add<ob_knbar_ot1>();
    t.add<ob_knbar_ot2>();
    t.add<ob_knbar_ot3>();
    t.add<ob_knbar_ot4>();
    t.add<ob_knbar_ot5>();
    // A giver slot destroys itself once its figure is up, while a squad slot stays to draw its
    // board.
    t.add<ob_knbar_ot101>();
    t.add<ob_knbar_ot102>();
    t.add<ob_knbar_ot103>();
    t.add<ob_knbar_ot104>();
    t.add<ob_knbar_ot105>();
    t.add<ob_knbar_ot106>();
    t.add<ob_knbar_ot107>();
    // Put up by a squad slot whose squad awaits orders; it draws nothing while `n_car` is below 1.
    t.add<ob_Ilyz_Car>();
    t.add<HallMapBoard>();
    t.add<ob_Miss_Un>();
    // Giver slots 102 to 104 count these and wait until at least two leaders stand in the hall.
    t.add<ob_Miss_Un_Otr>();
    t.add<ob_Miss_Un_Zdn>();
}

}  // namespace holdout
