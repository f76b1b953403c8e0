/*
 * Adds the object types of the walls, turrets, traps and mine fields to the registry the caller
 * passes in, keeping no state of its own; `MineField` is added along with the three kinds derived
 * from it.
 */
#include "game/machines/register_machines.h"

#include "engine/type_info.h"
#include "game/machines/mine_field.h"
#include "game/machines/traps.h"
#include "game/machines/turret.h"
#include "game/machines/wall.h"
#include "game/machines/wall_site.h"

namespace holdout {

void register_machine_types(engine::TypeRegistry& t) {
    t.add<str_Ten_stena>();
    t.add<str_Not_Zabor>();
    t.add<ob_osn_obr>();
    t.add<str_stena_L>();
    t.add<str_stena_R>();
    t.add<ob_TyrOsn>();
    t.add<ob_cont_tyr>();
    t.add<ob_Stat_Pyl>();
    t.add<ob_kolia_A>();
    t.add<ob_prov_A>();
    t.add<ob_kapkan>();
    t.add<MineField>();
    t.add<ob_mina_A>();
    t.add<ob_kisl_A>();
    t.add<ob_tesl_A>();
    t.add<ob_TyrStvol>();
}

}  // namespace holdout
