// The first two blocks of the soldier's frame: his stat recompute when it is asked for, and
// his needs cycle.

#include "engine/world.h"
#include "game/battle/wave_generator.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/weapons/weapon_record.h"

namespace holdout {

namespace {

// The weapon lookup by series code, with the record's two sprites found by name.
WeaponLookup weapon_lookup(const engine::SheetTable& sheets) {
    return [&sheets](double seria, WeaponValues& out) {
        const WeaponRecord* r = find_weapon(static_cast<int>(seria));
        if (!r) return false;
        static_cast<WeaponRecord&>(out) = *r;
        out.rr_osn = static_cast<double>(sheets.id_of(weapon_picture(r->Seria)));
        out.rr_dop = static_cast<double>(sheets.id_of(weapon_in_hand(r->Seria)));
        return true;
    };
}

}  // namespace

void ob_osn_Un_pex::recompute_stats() {
    if (rasch_or == 0) return;
    const ob_sistem* s = find_sistem(world());
    if (!s) return;
    const engine::SheetTable& sheets = world().sheets();
    stat_recompute(*this, *s, weapon_lookup(sheets), &sheets);
}

void ob_osn_Un_pex::needs_cycle_step() {
    ob_sistem* s = find_sistem(world());
    if (!s) return;
    needs_step(*this, *s, world().exists<ob_tichina>());
}

}  // namespace holdout
