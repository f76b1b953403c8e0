// The first two blocks of the soldier's frame: his stat recompute when it is asked for, and
// his needs cycle.

#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"

namespace holdout {

void ob_osn_Un_pex::recompute_stats() {
    if (rasch_or == 0) return;
    const ob_sistem* s = find_sistem(world());
    if (!s) return;
    // The weapon records join here: the lookup by series code fills each slot.
    const WeaponLookup no_records;
    stat_recompute(*this, *s, no_records, &world().sheets());
}

void ob_osn_Un_pex::needs_cycle_step() {
    ob_sistem* s = find_sistem(world());
    if (!s) return;
    needs_step(*this, *s, world().exists<ob_tichina>());
}

}  // namespace holdout
