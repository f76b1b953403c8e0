#include "game/exploration/register_exploration.h"

#include "engine/type_info.h"
#include "game/exploration/debris.h"
#include "game/exploration/pile_keeper.h"

namespace holdout {

void register_exploration_types(engine::TypeRegistry& t) {
    t.add<ob_inter_osn>();
    t.add<ob_bonys_res>();
    t.add<ob_BShkaf>();
}

}  // namespace holdout
