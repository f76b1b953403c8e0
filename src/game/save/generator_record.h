#pragma once
// The wave generator record "gener.btl": the generator's whole state at a snapshotting end of
// a wave group, so that a resumed battle goes on with the same waves, slots and budgets.

#include "game/core/code.h"

namespace holdout {

/// The wave generator's saved state, with the full budgets that are set from the saved ones.
/// The generator holds these fields; spawn slots 1-4 are indexed by their numbers.
struct GeneratorFields {
    double cena_LM = 0, cena_SM = 0, cena_TM = 0;               ///< price of a light, medium, heavy monster
    double Kont_HP = 0;                                         ///< monster health factor
    double golos_odi = 0;                                       ///< the next wave is the first of a group
    double golos_nb = 0;                                        ///< the group's warning has yet to play
    double xvtm = 0, yvtm = 0;                                  ///< view at the last drawing
    double load_orda = 0;                                       ///< horde: 2, 3 starting, 1 running, 0 none
    double balans_tm = 0;                                       ///< spawn balance counter
    double start_load = 0;                                      ///< always 1
    double HP_Osn = 0, AT_Osn = 0, SK_Osn = 0, BR_Osn = 0;      ///< monster being composed
    double radiat_map = 0;                                      ///< radiation location
    double priz_gener = 0;                                      ///< prize level: monster level at the start
    double aktv_volna = 0;                                      ///< always 0
    double tm_volna = 0;                                        ///< pause before the next wave, seconds
    double Start_V = 0;                                         ///< wave phase 0-4
    double tm_vn = 0;                                           ///< pause countdown, frames
    Numbered<double, 1, 4> Akt_V;                               ///< `Akt_V<k>`: slot k in use
    Numbered<double, 1, 4> Stop_V;                              ///< `Stop_V<k>`: always 0
    Numbered<double, 1, 4> Stop_E;                              ///< `Stop_E<k>`: slot k finished the wave
    Numbered<double, 1, 4> akt_x, akt_y;                        ///< `akt<k>_x`, `akt<k>_y`: spawn point
    Numbered<double, 1, 4> Sila_V;                              ///< `Sila_V<k>`: strength 1-4
    double rasch_genr = 0;                                      ///< next slot a spawner claims (5: all taken)
    Numbered<double, 1, 4> x_pgr;                               ///< `x_pgr<k>`: warning sign offset
    double VHP_Osn = 0, VAT_Osn = 0, VSK_Osn = 0, VBR_Osn = 0;  ///< the special monster
    double vopros_Stop = 0;                                     ///< wave-composition marker
    double knt_Sd_Vr = 0;                                       ///< spawn counter of the placement
    double devzombi = 0;                                        ///< level of a pending special monster
    double tm_vnBB = 0;                                         ///< always 0
    double tip_gen = 0;                                         ///< size class being composed
    double vopros = 0;                                          ///< wave-composition step
    double rs_max = 0, mx_max = 0;                              ///< budget left and full, for drawing
    double akt_maxmon = 0, kntr_vopr = 0;                       ///< wave-composition flag and control
    double prc_LZ = 0, prc_SZ = 0, prc_TZ = 0, prc_SMES = 0;    ///< shares of the monster sizes
    double tip_volni = 0;                                       ///< wave type
    double prc_un_bos = 0, prc_un_max = 0;                      ///< boss chance and its ceiling
    double tip_boss = 0;                                        ///< boss type
    double mytant = 0;                                          ///< mutant flag
    double vedmy = 0, vedm_Akt = 0;                             ///< special-wave counter and flag
    double stand_A = 0, stand_B = 0, standart = 0;              ///< standard wave shares and flag
    double pm_lvl_un = 0;                                       ///< level being composed, 1-3
    double res_kntr = 0;                                        ///< budget unit
    double res_mn = 0;                                          ///< budget of the slot being served
    double pm_tip_un = 0;                                       ///< type being composed
    double cena_monst = 0;                                      ///< its price
    double rost_mnst = 0;                                       ///< its size growth
    double orda_sg_a = 0, orda_sg_b = 0;                        ///< horde sign pulse
    double zerk_b = 0, zerk_a = 0;                              ///< spawn sign pulse
    Numbered<double, 1, 4> tm_vsm;                              ///< `tm_vsm<k>`: spawn delay, frames
    double Agress = 0;                                          ///< aggression added at a group end
    double gol_genert = 0;                                      ///< its reduction by heads on spades
    double bonys_tmvln = 0;                                     ///< always 0
    double N_volna = 0;                                         ///< number of the next wave
    double Max_Vol = 0;                                         ///< last wave of the current group
    double Max_Vol2 = 0;                                        ///< waves after which the exit opens
    double tm_volna_dop = 0;                                    ///< pause after a group, seconds
    double tm_volna_min = 0;                                    ///< pause between waves, seconds
    Numbered<double, 1, 4> res_mn_slot;                         ///< `res_mn<k>`: budget of slot k
    Numbered<double, 1, 4> mx_res;                              ///< `mx_res<k>`: full budget; not saved
};

struct GeneratorRecord {
    static constexpr int length = 106;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        f(s.cena_LM);
        f(s.cena_SM);
        f(s.cena_TM);
        f(s.Kont_HP);
        f(s.golos_odi);
        f(s.golos_nb);
        f(s.xvtm);
        f(s.yvtm);
        f(s.load_orda);
        f(s.balans_tm);
        f(s.start_load);
        f(s.HP_Osn);
        f(s.AT_Osn);
        f(s.SK_Osn);
        f(s.BR_Osn);
        f(s.radiat_map);
        f(s.priz_gener);  // again at 96; the later place stands
        f(s.aktv_volna);
        f(s.tm_volna);  // again at 100
        f(s.Start_V);
        f(s.tm_vn);
        for (int k = 1; k <= 4; ++k) f(s.Akt_V[k]);
        for (int k = 1; k <= 4; ++k) f(s.Stop_V[k]);
        for (int k = 1; k <= 4; ++k) f(s.Stop_E[k]);
        for (int k = 1; k <= 4; ++k) {
            f(s.akt_x[k]);
            f(s.akt_y[k]);
        }
        for (int k = 1; k <= 4; ++k) f(s.Sila_V[k]);
        f(s.rasch_genr);
        for (int k = 1; k <= 4; ++k) f(s.x_pgr[k]);
        f(s.VHP_Osn);
        f(s.VAT_Osn);
        f(s.VSK_Osn);
        f(s.VBR_Osn);
        f(s.vopros_Stop);
        f(s.knt_Sd_Vr);
        f(s.devzombi);
        f(s.tm_vnBB);
        f(s.tip_gen);
        f(s.vopros);
        f(s.rs_max);
        f(s.mx_max);
        f(s.akt_maxmon);
        f(s.kntr_vopr);
        f(s.prc_LZ);
        f(s.prc_SZ);
        f(s.prc_TZ);
        f(s.prc_SMES);
        f(s.tip_volni);
        f(s.prc_un_bos);
        f(s.prc_un_max);
        f(s.tip_boss);
        f(s.mytant);
        f(s.vedmy);
        f(s.vedm_Akt);
        f(s.stand_A);
        f(s.stand_B);
        f(s.standart);
        f(s.pm_lvl_un);
        f(s.res_kntr);
        f(s.res_mn);
        f(s.pm_tip_un);
        f(s.cena_monst);
        f(s.rost_mnst);
        f(s.orda_sg_a);
        f(s.orda_sg_b);
        f(s.zerk_b);
        f(s.zerk_a);
        for (int k = 1; k <= 4; ++k) f(s.tm_vsm[k]);
        f(s.Agress);
        f(s.gol_genert);
        f(s.bonys_tmvln);
        f(s.priz_gener);
        f(s.N_volna);
        f(s.Max_Vol);
        f(s.Max_Vol2);
        f(s.tm_volna);
        f(s.tm_volna_dop);
        f(s.tm_volna_min);
        for (int k = 1; k <= 4; ++k) f(s.res_mn_slot[k]);
    }
};

}  // namespace holdout
