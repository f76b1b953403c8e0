/*
 * Adds the combat object types to the registry the caller passes in, one call per type and with no
 * state kept here. The shared base ob_ospyl_Osn goes in ahead of the nine round types derived from
 * it.
 */
#include "game/weapons/register_combat.h"

#include "engine/type_info.h"
#include "game/soldiers/downed_soldier.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/grenade.h"
#include "game/weapons/special_rounds.h"

namespace holdout {

void register_combat_types(engine::TypeRegistry& t) {
    t.add<vzriv_Volna_r150>();
    t.add<vzriv_Volna_r60>();
    t.add<vzriv_Volna_r120>();
    t.add<vzriv_Volna_r300>();
    t.add<ob_granata>();
    t.add<ob_Unit_D>();
    t.add<ob_ospyl_Osn>();
    t.add<ob_ospyl_Lazr>();
    t.add<ob_ospyl_Kisl>();
    t.add<ob_ospyl_minR>();
    t.add<ob_ospyl_maxR>();
    t.add<ob_ospyl_ultrR>();
    t.add<ob_ospyl_GranEl>();
    t.add<ob_ospyl_Electr>();
    t.add<ob_ospyl_Ognem>();
    t.add<ob_ospyl_LzStrel>();
}

}  // namespace holdout
