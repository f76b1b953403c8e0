// His three weapons, read from his slot record of the global state. The stat recompute will
// take this over, with the modifications, skills and class bonuses on top.

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/weapons/weapon_record.h"

namespace holdout {

namespace {

// The record's spread is twenty times the spread the spawner works with.
constexpr double spread_scale = 20;

}  // namespace

void ob_osn_Un_pex::load_slot_weapons() {
    const ob_sistem* s = find_sistem(world());
    if (!s || sold_N < 1 || sold_N > 8) return;
    const SoldierSlot& slot = s->S[static_cast<int>(sold_N)];
    WeaponRecord r{};
    if (load_weapon(static_cast<int>(slot.ser[1]), r)) {
        S1_DA = r.DA;
        S1_st_a = r.st_a;
    }
    if (load_weapon(static_cast<int>(slot.ser[2]), r)) {
        S2_DA = r.DA, S2_SA = r.SA, S2_RA = r.RA, max_RR2 = r.RR;
        S2_OT = r.OT, S2_AT = r.AT, S2_KL_pyl = r.KL_pyl, S2_tip_pyl = r.tip_pyl;
        S2_st_DR = r.st_DR, S2_st_a = r.st_a, S2_sn_KL = r.sn_KL, effek_2 = r.effek;
        S2_TH = r.TH, S2_VL = r.VL, S2_ST = r.ST, S2_RZ = r.RZ / spread_scale;
        S2_eff_x = r.eff_x, S2_eff_y = r.eff_y;
    }
    if (load_weapon(static_cast<int>(slot.ser[3]), r)) {
        S3_DA = r.DA, S3_SA = r.SA, S3_RA = r.RA, max_RR3 = r.RR;
        S3_OT = r.OT, S3_AT = r.AT, S3_KL_pyl = r.KL_pyl, S3_tip_pyl = r.tip_pyl;
        S3_st_DR = r.st_DR, S3_st_a = r.st_a, S3_sn_KL = r.sn_KL, effek_3 = r.effek;
        S3_TH = r.TH, S3_VL = r.VL, S3_ST = r.ST, S3_RZ = r.RZ / spread_scale;
        S3_eff_x = r.eff_x, S3_eff_y = r.eff_y;
        S3_kl_3 = r.kl_3AT, S3_os_KL = r.os_KL, sn_KL = r.sn_KL;
    }
}

}  // namespace holdout
