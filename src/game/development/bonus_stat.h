#pragma once
// The soldier values that skills and weapon modifications raise, named as on the soldier unit.

namespace holdout {

enum class BonusStat {
    rs_eng,
    sk,
    BR,
    sp_raz,
    sp_bol,
    sp_krv,
    B_poisk,
    st_lov_d,
    st_lov_m,
    st_obr_d,
    st_obr_m,
    S1_AT_dop,
    S2_AT_dop,
    S3_AT_dop,
    S1_SA_dop,
    S2_SA_dop,
    S3_SA_dop,
    S2_RA_dop,
    S3_RA_dop,
    S2_OT_dop,
    S3_OT_dop,
    S3_DA_dop,
    S1_krit,
    S2_krit,
    S3_krit,
    S2_TH,  ///< accuracy points, raised directly
    S3_TH,
    st_str,    ///< construction speed of main buildings
    B_pkmed,   ///< medicine found on raids
    rz_zav,    ///< debris-clearing speed
    magazine,  ///< the slot's magazine size, raised by ceil(size x 2 x level / 100)
    charge,    ///< the main weapon's electric charge `S3_ST`, raised the same way
};

}  // namespace holdout
