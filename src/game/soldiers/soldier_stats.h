#pragma once
// A soldier's fighting and work values: what the stat recompute makes of his class, his
// weapons with their modifications, his skills and the shelter's research. Only the
// recompute writes them; every other rule reads them.

#include <functional>

#include "game/core/code.h"
#include "game/weapons/weapon_record.h"

namespace engine {
class SheetTable;
}

namespace holdout {

class ob_osn_Un_pex;
class ob_sistem;

/// One weapon record as a slot holds it: the record's values, with its two sprites found.
struct WeaponValues : WeaponRecord {
    double rr_osn = 0, rr_dop = 0;  ///< picture sprite, in-hand sprite (grip at its origin)
    WeaponValues() : WeaponRecord{} {}
};

/// Finds the record of a series code; false (and `out` untouched) when none holds it.
using WeaponLookup = std::function<bool(double seria, WeaponValues& out)>;

/// One weapon slot's finished values (`S<w>_*` of the unit) and its bonus percents.
struct WeaponSlotStats {
    WeaponValues v;               ///< the record's values, finished (damage, times and range with bonuses)
    double max_RR = 0;            ///< `max_RR<w>`: magazine size
    double eff_x = 0, eff_y = 0;  ///< muzzle point from the in-hand sprite's origin, y up
    double AT_dop = 100;          ///< damage percent
    double SA_dop = 100;          ///< attack-rate percent: time between shots is divided by it
    double RA_dop = 100;          ///< reload percent
    double DA_dop = 100;          ///< range percent (the main weapon only)
    double OT_dop = 100;          ///< stabilisation percent: how fast recoil settles
    double krit = 100;            ///< critical percent
    Numbered<double, 1, 3> mod;   ///< `mod<w>_<k>`: modification levels bought for this slot
};

/// Everything the recompute writes besides the fields other rules already kept on the unit.
struct SoldierStats {
    Numbered<WeaponSlotStats, 1, 3> S;  ///< `S<w>_*`: 1 melee, 2 secondary, 3 main
    WeaponValues working;               ///< the last record looked up (the main weapon's after a pass)

    double tip_broni = 0;                ///< class code
    double tip_upgor = 0, lvl_bron = 0;  ///< class line 0-7 and level 1-10 (kept over unknown codes)
    Numbered<double, 1, 8> S_tip_nv;     ///< skill codes of the eight skill slots
    Numbered<double, 1, 8> S_lvl_nv;     ///< their levels

    double BR = 0;                          ///< armour, percent
    double Ult_BR = 0;                      ///< 1: hits cause neither bleeding nor infection
    double dbrzv = 0;                       ///< search-level modifier
    double rs_eng = 100;                    ///< stamina, percent: less energy used
    double sp_bol = 0, sp_krv = 0;          ///< resistance to infection and to bleeding
    double sp_rad = 0, sp_raz = 0;          ///< resistance to radiation and to raid damage
    double B_poisk = 100, B_pkmed = 100;    ///< raid gains and medicine found on raids
    double rz_zav = 100;                    ///< debris-clearing speed
    double st_str = 100;                    ///< construction speed of main buildings
    double st_obr_d = 100, st_obr_m = 100;  ///< of wooden and of metal defences
    double st_lov_d = 100, st_lov_m = 100;  ///< of simple and of complex traps

    double dp_opit_dl = 1;  ///< experience factor of the main weapon's class
    double ris_unbr = 0;    ///< skin: frame of the armour sprites
};

/// Serves the unit's recompute request `rasch_or` (1 full, 2 staged) from the global state.
/// `sheets` gives the in-hand sprites' origins for the muzzle points; without it they count
/// from the sprite's corner.
void stat_recompute(ob_osn_Un_pex& u, const ob_sistem& s, const WeaponLookup& find, const engine::SheetTable* sheets);

}  // namespace holdout
