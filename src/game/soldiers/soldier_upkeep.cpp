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
        out.Seria = r->Seria;
        out.nm_or = std::string(r->nm_or);
        out.rr_osn = static_cast<double>(sheets.id_of(weapon_picture(r->Seria)));
        out.rr_dop = static_cast<double>(sheets.id_of(weapon_in_hand(r->Seria)));
        out.lvl_or = r->lvl_or;
        out.os_KL = r->os_KL;
        out.tip_pyl = r->tip_pyl;
        out.st_a = r->st_a;
        out.kl_3AT = r->kl_3AT;
        out.DA = r->DA;
        out.RZ = r->RZ;
        out.TH = r->TH;
        out.VL = r->VL;
        out.ST = r->ST;
        out.AT = r->AT;
        out.KL_pyl = r->KL_pyl;
        out.OT = r->OT;
        out.SA = r->SA;
        out.RR = r->RR;
        out.RA = r->RA;
        out.sn_KL = r->sn_KL;
        out.st_DR = r->st_DR;
        out.eff_x = r->eff_x;
        out.eff_y = r->eff_y;
        out.effek = r->effek;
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
