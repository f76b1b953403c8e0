// The weapon slots' finished values, from what the stat recompute made of his weapons, onto
// the fields his firing states read.

#include "game/soldiers/soldier.h"

namespace holdout {

// These are plain copies, so this must run again after each recompute for new stats to reach the
// firing fields. Ammunition left, the magazine sizes and reload times of slots 2 and 3, and the
// reach of slots 1 and 2 are not set here.
void ob_osn_Un_pex::load_slot_weapons() {
    const WeaponSlotStats& s1 = stats.S[1];
    max_RR1 = s1.max_RR, S1_RA = s1.v.RA, S1_SA = s1.v.SA, S1_AT = s1.v.AT, S1_krit = s1.krit;
    S1_VL = s1.v.VL, S1_ST = s1.v.ST, S1_lvl_or = s1.v.lvl_or, S1_sn_KL = s1.v.sn_KL;
    S1_eff_x = s1.eff_x, S1_eff_y = s1.eff_y;
    const WeaponSlotStats& s2 = stats.S[2];
    const WeaponSlotStats& s3 = stats.S[3];
    // Critical chance, recoil recovery and muzzle point come from the slot itself, the other
    // values from its record `v`.
    S2_SA = s2.v.SA, S2_OT = s2.v.OT, S2_OT_dop = s2.OT_dop, S2_AT = s2.v.AT, S2_KL_pyl = s2.v.KL_pyl;
    S2_tip_pyl = s2.v.tip_pyl, S2_sn_KL = s2.v.sn_KL, effek_2 = s2.v.effek;
    S2_TH = s2.v.TH, S2_VL = s2.v.VL, S2_ST = s2.v.ST, S2_krit = s2.krit, S2_RZ = s2.v.RZ;
    S2_eff_x = s2.eff_x, S2_eff_y = s2.eff_y;
    S3_DA = s3.v.DA, S3_SA = s3.v.SA, S3_OT = s3.v.OT, S3_OT_dop = s3.OT_dop, S3_AT = s3.v.AT;
    S3_KL_pyl = s3.v.KL_pyl, S3_tip_pyl = s3.v.tip_pyl, S3_sn_KL = s3.v.sn_KL, effek_3 = s3.v.effek;
    S3_TH = s3.v.TH, S3_VL = s3.v.VL, S3_ST = s3.v.ST, S3_krit = s3.krit, S3_RZ = s3.v.RZ;
    S3_eff_x = s3.eff_x, S3_eff_y = s3.eff_y;
    // `sn_KL` takes the same value as `S3_sn_KL`.
    S3_lvl_or = s3.v.lvl_or, S3_os_KL = s3.v.os_KL, sn_KL = s3.v.sn_KL, dp_opit_dl = stats.dp_opit_dl;
}

}  // namespace holdout
