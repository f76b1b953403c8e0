/*
 * Enters the building types into the registry one by one, so that each is known there as a type of
 * its own.
 */
#include "game/shelter/register_buildings.h"

#include "engine/type_info.h"
#include "game/shelter/building.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/stove.h"
#include "game/shelter/trap_site.h"
#include "game/shelter/unique_buildings.h"
#include "game/shelter/workshops.h"

namespace holdout {

// Each add names the type itself, so a new building needs its header included above as well as a
// line here. The cycle buildings are entered singly, not through their shared template.
void register_building_types(engine::TypeRegistry& types) {
    types.add<str_sklad>();
    types.add<str_energ>();
    types.add<str_komand>();
    types.add<str_pechk>();
    types.add<str_kyhnia>();
    types.add<str_krovat>();
    types.add<str_filtri>();
    types.add<str_verstak>();
    types.add<str_medic>();
    types.add<str_orugen>();
    types.add<str_teplic>();
    types.add<ob_str_Kolia>();
    types.add<ob_str_provol>();
    types.add<ob_str_kapkan>();
    types.add<ob_str_mina>();
    types.add<ob_str_kislot>();
    types.add<ob_str_elektr>();
    types.add<ob_k_str>();
    types.add<ob_osn_lov>();
}

}  // namespace holdout
