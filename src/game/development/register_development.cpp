/*
 * Adds the five object types of the development screens to the registry it is given; a further
 * type for these screens needs its own line here.
 */
#include "game/development/register_development.h"

#include "engine/type_info.h"
#include "game/development/modification_cards.h"
#include "game/development/promotion_cards.h"
#include "game/development/skill_cards.h"
#include "game/development/weapon_research.h"

namespace holdout {

void register_development_types(engine::TypeRegistry& types) {
    types.add<ob_apg_nav>();
    types.add<ob_apgr_apdw>();
    types.add<ob_osapg_un>();
    types.add<ob_osnor_upg>();
    types.add<ob_osapg_or>();
}

}  // namespace holdout
