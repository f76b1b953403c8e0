#include "game/weapons/register_combat.h"

#include "engine/type_info.h"
#include "game/weapons/explosion_wave.h"
#include "game/weapons/grenade.h"

namespace holdout {

void register_combat_types(engine::TypeRegistry& t) {
    t.add<vzriv_Volna_r150>();
    t.add<vzriv_Volna_r60>();
    t.add<vzriv_Volna_r120>();
    t.add<vzriv_Volna_r300>();
    t.add<ob_granata>();
}

}  // namespace holdout
