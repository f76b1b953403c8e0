/*
 * Adds the exploration classes to the type registry: debris and the pile keeper, then the exit
 * menu, building search and vehicle search, where the shared vehicle base comes before the own
 * vehicle and the seven found kinds.
 */
#include "game/exploration/register_exploration.h"

#include "engine/type_info.h"
#include "game/exploration/building_search.h"
#include "game/exploration/debris.h"
#include "game/exploration/exit_menu.h"
#include "game/exploration/pile_keeper.h"
#include "game/exploration/vehicle_search.h"

namespace holdout {

void register_exploration_types(engine::TypeRegistry& t) {
    t.add<ob_inter_osn>();
    t.add<ob_bonys_res>();
    t.add<ob_BShkaf>();
    t.add<ob_osn_poisk2>();
    t.add<ob_osn_poisk>();
    t.add<mn_poisk_a>();
    t.add<un_poisk_b>();
    t.add<ob_un_poisk>();
    t.add<ob_strpscr>();
    t.add<ob_osn_pskCar>();
    t.add<ob_PSCarOsn>();
    t.add<ob_PCD1_Der>();
    t.add<ob_PCD1_Gor>();
    t.add<ob_PCD1_Meg>();
    t.add<ob_PCD1_Lab>();
    t.add<ob_PCD2_min>();
    t.add<ob_PCD2_max>();
    t.add<ob_PCD2_top>();
    t.add<ob_Bar_Un_Otr>();
}

}  // namespace holdout
