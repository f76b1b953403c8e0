#pragma once
// The four records of the global state's own campaign files: settings, resources, research
// and the campaign record. The battle snapshot writes the last three again, unchanged in
// layout, into its own files.

#include "game/core/code.h"
#include "game/core/codes.h"
#include "game/save/ranges.h"
#include "game/save/record.h"

namespace holdout {

/// The player's choices, the resume code and the battle resume state ("sts.vrk").
struct SettingsRecord {
    static constexpr int length = 19;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        f(s.NGame);
        f(s.vers1);
        f(s.vers2);
        f(s.Lang);
        f(s.sound);
        f(s.music);
        f(s.grafk_a);
        f(s.grafk_b);
        f(s.grafk_c);
        f(s.grafk_d);
        f(s.svdop_b);
        f(s.svdop_c);
        f(s.svdop_d);
        f(s.prm_issl);
        f(s.prm_proz);
        f(s.prm_pois);
        f(s.prm_opit);
        f(s.map_battel);
        f(s.akt_battle);
    }
    /// A language or difficulty the menus cannot show reads as the nearest one they can.
    template <class S>
    static void settle(S& s) {
        settle_language(s.Lang);
        keep_within(s.svdop_b, 0, 5);
    }
};

/// The settings record as the start object holds it: read at launch to learn whether a
/// campaign is stored, without touching the global state's own settings.
struct SettingsFields {
    Code<ResumeCode> NGame;  ///< 0: no campaign, a new game begins
    double vers1 = 0, vers2 = 0;
    Code<Language> Lang;
    double sound = 0, music = 0;
    double grafk_a = 0, grafk_b = 0, grafk_c = 0, grafk_d = 0;
    double svdop_b = 0, svdop_c = 0, svdop_d = 0;
    double prm_issl = 0, prm_proz = 0, prm_pois = 0, prm_opit = 0;
    double map_battel = 0;
    Code<BattleResume> akt_battle;
};

/// The day, the shelter stock, the pending reward offer and map regrowth ("rsa.vrk").
struct ResourcesRecord {
    static constexpr int length = 36;
    /// A record written before the ended day was kept: its missing last value reads 0, no day
    /// ended yet, so the next end of a day applies in full, as it always did.
    static constexpr int length_before_day_end = 35;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        f(s.day);
        f(s.rs_mt0);
        f(s.rs_mt1);
        f(s.rs_mt2);
        f(s.rs_mt3);
        f(s.rs_xl0);
        f(s.rs_xl1);
        f(s.rs_xl2);
        f(s.rs_mk0);
        f(s.rs_tp0);
        f(s.rs_sm0);
        f(s.rs_ed0);
        f(s.rs_ed1);
        f(s.rs_vd0);
        f(s.rs_vd1);
        f(s.rz_pak);
        f(s.rz_bin);
        f(s.rz_tab);
        f(s.rz_rad);
        f(s.rz_vtm);
        f(s.rz_map);
        f(s.rz_sap);
        f(s.rz_bap);
        f(s.bb_pat);
        f(s.rz_pat);
        f(s.grn_A1);
        f(s.grn_A2);
        f(s.grn_A3);
        f(s.drd_A1);
        f(s.drd_A2);
        f(s.drd_A3);
        f(s.drd_A4);
        f(s.drd_A5);
        f(s.blok_rekl);
        f(s.dopol_xod);
        f(s.day_ended);
    }
};

/// Research levels, building carry-over timers, the quick slot and the kill count ("nka.vrk").
struct ResearchRecord {
    static constexpr int length = 66;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        // shelter branch: the root, then the items whose level is also their buildings'
        f(s.kons_str);
        f(s.str_otop);
        f(s.str_kyhn);
        f(s.str_krov);
        f(s.str_akva);
        f(s.str_garg);
        f(s.str_skld);
        f(s.str_elek);
        f(s.str_medp);
        f(s.str_vert);
        f(s.str_oryg);
        f(s.str_tepl);
        f(s.str_komn);
        // medicine
        f(s.med_bint);
        f(s.med_tabl);
        f(s.med_mlap);
        f(s.med_radc);
        f(s.med_spbl);
        f(s.med_prrd);
        f(s.med_srap);
        f(s.med_pnmd);
        f(s.med_vitm);
        f(s.med_blap);
        // survival
        f(s.vig_osvg);
        f(s.vig_fizp);
        f(s.vig_splp);
        f(s.vig_pspr);
        f(s.vig_chis);
        f(s.vig_orug);
        f(s.vig_kach);
        f(s.vig_razr);
        f(s.vig_gran);
        f(s.vig_drod);
        f(s.vig_stoh);
        f(s.vig_kyln);
        f(s.vig_agrn);
        f(s.vig_paik);
        // traps
        f(s.lov_yslv);
        f(s.lov_prmx);
        f(s.lov_oxkp);
        f(s.lov_klpr);
        f(s.lov_drkl);
        f(s.lov_slmx);
        f(s.lov_elvz);
        f(s.lov_ksbr);
        f(s.lov_ppmn);
        f(s.lov_avtr);
        // defence
        f(s.zsr_prob);
        f(s.zsr_drsr);
        f(s.zsr_drdv);
        f(s.zsr_dryk);
        f(s.zsr_glnp);
        f(s.zsr_mtsr);
        f(s.zsr_mtdv);
        f(s.zsr_mtyk);
        f(s.zsr_pltr);
        // carry-over timers: whole minutes, then frames of the running minute
        f(s.sstr_genr_tmB);
        f(s.sstr_genr_tmA);
        f(s.sstr_pech_tmB);
        f(s.sstr_pech_tmA);
        f(s.sstr_komd_tmB);
        f(s.sstr_komd_tmA);
        f(s.sstr_knop_kntr);
        f(s.sstr_nnauki);
        f(s.kntr_rkz);
        f(s.dl_mon_stat);
    }
};

/// Where the campaign stands outside the stock and the soldiers ("mps.vrk").
struct CampaignRecord {
    static constexpr int length = 55;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        f(s.N_otr);
        f(s.go_car);
        f(s.x_coor_car);
        f(s.y_coor_car);
        f(s.shild_sv_x);
        f(s.shild_sv_y);
        f(s.Aktv_Osn_Miss);
        f(s.Aktv_Shl_Miss);
        f(s.Aktv_Sos_Miss);
        f(s.Osn_Miss);
        f(s.Shl_Miss);
        f(s.Sos_Miss);
        // the quest counters stand Naki, Alex, Ugo
        f(s.LM_SOS);
        f(s.LM_PSK);
        f(s.LM_MED);
        f(s.Load_Obor);
        f(s.tm_Obor);
        for (int k = 1; k <= 5; ++k) f(s.otr[k].AkOtr);
        for (int k = 1; k <= 5; ++k) f(s.otr[k].StatO);
        for (int n = 102; n <= 106; ++n) f(s.pers[n]);
        for (int k = 1; k <= 5; ++k) f(s.otr[k].sil_otr);
        for (int k = 1; k <= 5; ++k) {
            f(s.otr[k].tip_car);
            f(s.otr[k].car);
        }
        f(s.vremia);
        f(s.psktrn);
        f(s.prdpyt);
        f(s.vostan);
        f(s.Nvostan);
        f(s.blok_vost);
        f(s.irst_ord);
        f(s.proc_ord);
    }
    template <class S>
    static void settle(S& s) {
        settle_map_places(s.x_coor_car, s.y_coor_car, s.shild_sv_x, s.shild_sv_y);
    }
};

}  // namespace holdout
