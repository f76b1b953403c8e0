#pragma once
// Records of the battle snapshot that the global state writes besides the campaign records:
// the location extras ("sdop.btl") and one soldier battle record per soldier number
// ("sl1d.btl" .. "sl8d.btl").

#include <limits>
#include <string>

#include "game/core/code.h"
#include "game/save/record.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {

/// The current location, the battle bonuses and the defences at the snapshot, then the
/// combat droid and whether the prize cards were still to be chosen. A file of the first 49
/// values is whole too: it has no droid; one of the first 54 has no cards waiting.
struct ExtrasRecord {
    static constexpr int length = 55;
    static constexpr int length_without_droid = 49;
    static constexpr int length_without_prize = 54;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        // current location
        f(s.rs_tmp);
        f(s.rs_tmp_osn);
        f(s.razn_tm);
        f(s.n_tmp);
        f(s.agres);
        f(s.yrovg);
        f(s.ob_tip_st);
        f(s.res_gor);
        f(s.n_intrf);
        for (int n = 1; n <= 7; ++n) f(s.intr[n]);
        f(s.aktv_exit_map);
        // battle bonuses
        f(s.proiz_mt);
        f(s.proiz_lD);
        f(s.proiz_sD);
        f(s.proiz_tD);
        f(s.skor_isd);
        f(s.atk_pyli);
        f(s.atk_strl);
        f(s.atk_ogon);
        f(s.atk_vzrv);
        f(s.opt_sold);
        // defences: turret slots in registration order, the car, then the first armed trap
        // of each charged kind
        for (int n = 1; n <= 7; ++n) {
            f(s.Tyr[n].tm_dop);
            f(s.Tyr[n].Akt_Car);
        }
        f(s.Car_tm_dop);
        f(s.Car_Akt_Car);
        f(s.load_mina_kisl);
        f(s.tm_ldmn_kisl);
        f(s.load_mina_mina);
        f(s.tm_ldmn_mina);
        f(s.load_mina_tesl);
        f(s.tm_ldmn_tesl);
        // the combat droid
        f(s.sozd_droid);
        f(s.svbots_TIP_bot);
        f(s.svbots_bbk_1);
        f(s.svbots_x);
        f(s.svbots_y);
        // the prize cards offered at this wave-group end and not yet chosen
        f(s.ojid_priz);
    }
    /// The location's level, type and temperature band pick rows and pictures.
    template <class S>
    static void settle(S& s) {
        keep_within(s.yrovg, 1, 10);
        keep_within(s.ob_tip_st, 1, 10);
        keep_within(s.n_tmp, 0, 5);
    }
};

/// One soldier's place and weapon state in the fight, then his needs cycle and his stimulant,
/// staged in the global state's `SB_` fields before it is written and read into the start
/// marker's before his unit is made. A file of the first 14 values is whole too: the needs
/// cycle starts again from nothing and no stimulant runs, as before they were kept.
struct SoldierBattleRecord {
    static constexpr int length = 26;
    static constexpr int length_without_needs = 14;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        f(s.SB_cor_x);
        f(s.SB_cor_y);
        f(s.SB_aktgo);
        f(s.SB_zavl);
        f(s.SB_osob_atak);
        f(s.SB_gotov_rr);
        f(s.SB_S2_RR);
        f(s.SB_S3_RR);
        f(s.SB_tm_ra2);
        f(s.SB_tm_ra3);
        f(s.SB_Aktiv_RGA);
        f(s.SB_dop_bkrr);
        f(s.SB_osob_pyl);
        f(s.SB_razrvn);
        // the needs cycle: each vital's gathered units in the vitals' order (health, energy,
        // food, water, infection, bleeding, radiation), the cycle's count, eating and drinking
        for (int k = 1; k <= 7; ++k) f(s.SB_min[k]);
        f(s.SB_tm_cikl_1);
        f(s.SB_AvtAkt_ED);
        f(s.SB_AvtAkt_VD);
        // the stimulant: its time left and its whole time, frames
        f(s.SB_tm_VTM);
        f(s.SB_m_tm_VTM);
    }
    /// The reload timers count up from 0 to the weapon's reload time: one far below 0 would
    /// keep his weapon from ever reloading. A bucket holds less than a point, and the cycle's
    /// count runs up to the cycle: one far out would move a vital a point every cycle, or stop
    /// the cycle for good. The stimulant has no more time left than it had in all.
    template <class S>
    static void settle(S& s) {
        keep_within(s.SB_tm_ra2, 0, std::numeric_limits<double>::max());
        keep_within(s.SB_tm_ra3, 0, std::numeric_limits<double>::max());
        for (int k = 1; k <= 7; ++k) keep_within(s.SB_min[k], 0, needs_point_units(needs_scale));
        keep_within(s.SB_tm_cikl_1, 0, needs_cycle_frames);
        keep_within(s.SB_m_tm_VTM, 0, std::numeric_limits<double>::max());
        keep_within(s.SB_tm_VTM, 0, s.SB_m_tm_VTM);
    }
};

/// The soldier battle record as the start marker holds it.
struct SoldierBattleFields {
    double SB_cor_x = 0, SB_cor_y = 0;    ///< where he stands and walks to, room px
    double SB_aktgo = 0;                  ///< his order kind (control point kind)
    double SB_zavl = 0;                   ///< his order is a debris pile to clear
    double SB_osob_atak = 0;              ///< special-bullet charges
    double SB_gotov_rr = 0;               ///< rapid-reload charge
    double SB_S2_RR = 0, SB_S3_RR = 0;    ///< rounds in the second and the main weapon
    double SB_tm_ra2 = 0, SB_tm_ra3 = 0;  ///< their reload timers, frames
    double SB_Aktiv_RGA = 0;              ///< grenade throw armed
    double SB_dop_bkrr = 0;               ///< stored rapid reloads
    double SB_osob_pyl = 0;               ///< special rounds left
    double SB_razrvn = 0;                 ///< explosive rounds loaded
    Numbered<double, 1, 7> SB_min;        ///< the needs cycle's bucket of each vital, units
    double SB_tm_cikl_1 = 0;              ///< the needs cycle's count, frames
    double SB_AvtAkt_ED = 0;              ///< eating by himself is on
    double SB_AvtAkt_VD = 0;              ///< drinking by himself is on
    double SB_tm_VTM = 0;                 ///< the stimulant's time left, frames
    double SB_m_tm_VTM = 0;               ///< its whole time, frames
};

/// The battle file of soldier n ("sl3d.btl"), or empty when n is not 1-8.
std::string soldier_battle_file(double n);

}  // namespace holdout
