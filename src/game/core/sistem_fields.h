/*
 * Walks the global state and hands a caller's visitor one name and one number per call. The
 * lookups in set_field and get_field compare each built name with the one they were given, while
 * hash_state ignores the names and mixes in the values, so one list serves both uses. The walk
 * changes nothing by itself; a write happens only when the visitor assigns through the reference
 * it receives. A member declared in the class but given no line here can be neither set nor read
 * by name, and it stays out of this walk's part of the hash.
 */
#pragma once
// The names of the global state's fields, in one fixed order. Scene files set fields by
// these names, and the state hash walks them in this order.

#include "game/core/sistem.h"

namespace holdout {

// Self is deduced as ob_sistem or const ob_sistem, so the same body gives set_field a writable
// double& and the const callers a const double&. The walk has no early exit: a visitor that looks
// for one name must remember that it found it, as the lookups do with their found flag. If two
// lines built the same name, the lookups would only ever reach the first. Being a template, the
// body must be visible wherever it is called, so a caller includes this header and not just the
// class's own.
template <class Self, class F>
void ob_sistem::each_field(Self& s, F&& v) {
    using N = FieldName;
    // settings
    v(N{"Lang"}, s.Lang.value);
    // A pattern without a '#' is the finished name and its numbers stay at 0 unused. The patterns
    // are string literals, so the string_view in FieldName remains valid after the call. Settings
    // count in the hash too: the same campaign with sound on and with sound off feeds it different
    // numbers.
    v(N{"sound"}, s.sound);
    v(N{"music"}, s.music);
    v(N{"svdop_b"}, s.svdop_b);
    v(N{"grafk_a"}, s.grafk_a);
    v(N{"grafk_b"}, s.grafk_b);
    v(N{"grafk_c"}, s.grafk_c);
    v(N{"grafk_d"}, s.grafk_d);
    v(N{"svdop_c"}, s.svdop_c);
    v(N{"svdop_d"}, s.svdop_d);
    v(N{"vers1"}, s.vers1);
    v(N{"vers2"}, s.vers2);
    v(N{"map_battel"}, s.map_battel);
    v(N{"prm_issl"}, s.prm_issl);
    v(N{"prm_proz"}, s.prm_proz);
    v(N{"prm_pois"}, s.prm_pois);
    v(N{"prm_opit"}, s.prm_opit);
    // campaign progress
    v(N{"NGame"}, s.NGame.value);
    v(N{"Osn_Miss"}, s.Osn_Miss);
    // A Code member is passed as its .value, because the visitor takes a plain double. Scene files
    // therefore give the numeric code of a state, not the enumerator's name.
    v(N{"Aktv_Osn_Miss"}, s.Aktv_Osn_Miss.value);
    v(N{"Shl_Miss"}, s.Shl_Miss);
    v(N{"Sos_Miss"}, s.Sos_Miss);
    v(N{"Aktv_Shl_Miss"}, s.Aktv_Shl_Miss);
    v(N{"Aktv_Sos_Miss"}, s.Aktv_Sos_Miss);
    v(N{"LM_PSK"}, s.LM_PSK);
    v(N{"LM_SOS"}, s.LM_SOS);
    v(N{"LM_MED"}, s.LM_MED);
    // The bounds come from the array itself, whose indices start at 102, so the names run from
    // pers_102 to pers_106.
    for (int n = s.pers.first; n <= s.pers.last; ++n) v(N{"pers_#", n}, s.pers[n].value);
    v(N{"Dok_go"}, s.Dok_go);
    v(N{"Load_Obor"}, s.Load_Obor);
    v(N{"tm_Obor"}, s.tm_Obor);
    v(N{"go_car"}, s.go_car.value);
    v(N{"x_coor_car"}, s.x_coor_car);
    v(N{"y_coor_car"}, s.y_coor_car);
    v(N{"shild_sv_x"}, s.shild_sv_x);
    v(N{"shild_sv_y"}, s.shild_sv_y);
    v(N{"trng_1"}, s.trng_1);
    v(N{"dl_mon_stat"}, s.dl_mon_stat);
    // mission hand-over
    v(N{"start_missng"}, s.start_missng);
    // These hand-over fields are not saved, yet they are listed, so a scene file can set up a
    // mission directly and their values take part in the hash.
    v(N{"mis_nmr"}, s.mis_nmr);
    v(N{"mis_pbd"}, s.mis_pbd);
    v(N{"tm_celi_msng"}, s.tm_celi_msng);
    v(N{"xstr_to"}, s.xstr_to);
    v(N{"ystr_to"}, s.ystr_to);
    v(N{"blok_msng_dlg"}, s.blok_msng_dlg);
    // day cycle
    v(N{"day"}, s.day);
    v(N{"vremia"}, s.vremia);
    v(N{"psktrn"}, s.psktrn);
    v(N{"prdpyt"}, s.prdpyt);
    v(N{"dopol_xod"}, s.dopol_xod);
    v(N{"day_ended"}, s.day_ended);
    v(N{"irst_ord"}, s.irst_ord);
    v(N{"proc_ord"}, s.proc_ord);
    for (int n = 1; n <= 3; ++n) v(N{"bl_koord_#", n}, s.bl_koord[n]);
    // current location
    v(N{"agres"}, s.agres);
    v(N{"yrovg"}, s.yrovg);
    v(N{"ob_tip_st"}, s.ob_tip_st);
    v(N{"res_gor"}, s.res_gor);
    v(N{"rs_tmp"}, s.rs_tmp);
    v(N{"rs_tmp_osn"}, s.rs_tmp_osn);
    v(N{"razn_tm"}, s.razn_tm);
    v(N{"n_tmp"}, s.n_tmp);
    // The mark may stand inside a name: n = 3 gives intr_3a. A cleared pile holds 0 and is still
    // visited, so clearing one changes a value and never the length of the walk.
    for (int n = 1; n <= 7; ++n) v(N{"intr_#a", n}, s.intr[n]);
    v(N{"n_intrf"}, s.n_intrf);
    v(N{"izm_skf"}, s.izm_skf);
    v(N{"KNVoln"}, s.KNVoln);
    v(N{"aktv_exit_map"}, s.aktv_exit_map);
    v(N{"loc_toh"}, s.loc_toh);
    // shelter stock
    v(N{"rs_mt0"}, s.rs_mt0);
    // The digit here belongs to the literal name; only a '#' is replaced by a number.
    v(N{"rs_mt1"}, s.rs_mt1);
    v(N{"rs_mt2"}, s.rs_mt2);
    v(N{"rs_mt3"}, s.rs_mt3);
    v(N{"rs_xl0"}, s.rs_xl0);
    v(N{"rs_xl1"}, s.rs_xl1);
    v(N{"rs_xl2"}, s.rs_xl2);
    v(N{"rs_mk0"}, s.rs_mk0);
    v(N{"rs_tp0"}, s.rs_tp0);
    v(N{"rs_sm0"}, s.rs_sm0);
    v(N{"rs_ed0"}, s.rs_ed0);
    v(N{"rs_ed1"}, s.rs_ed1);
    v(N{"rs_vd0"}, s.rs_vd0);
    v(N{"rs_vd1"}, s.rs_vd1);
    v(N{"rz_pak"}, s.rz_pak);
    v(N{"rz_bin"}, s.rz_bin);
    v(N{"rz_tab"}, s.rz_tab);
    v(N{"rz_map"}, s.rz_map);
    v(N{"rz_rad"}, s.rz_rad);
    v(N{"rz_sap"}, s.rz_sap);
    v(N{"rz_vtm"}, s.rz_vtm);
    v(N{"rz_bap"}, s.rz_bap);
    v(N{"rz_pat"}, s.rz_pat);
    v(N{"grn_A1"}, s.grn_A1);
    v(N{"drd_A1"}, s.drd_A1);
    v(N{"blok_rekl"}, s.blok_rekl);
    v(N{"bb_pat"}, s.bb_pat);
    v(N{"grn_A2"}, s.grn_A2);
    v(N{"grn_A3"}, s.grn_A3);
    v(N{"drd_A2"}, s.drd_A2);
    v(N{"drd_A3"}, s.drd_A3);
    v(N{"drd_A4"}, s.drd_A4);
    v(N{"drd_A5"}, s.drd_A5);
    // research levels
    v(N{"kons_str"}, s.kons_str);
    v(N{"str_skld"}, s.str_skld);
    v(N{"str_otop"}, s.str_otop);
    v(N{"str_kyhn"}, s.str_kyhn);
    v(N{"str_krov"}, s.str_krov);
    v(N{"str_akva"}, s.str_akva);
    v(N{"str_garg"}, s.str_garg);
    v(N{"str_elek"}, s.str_elek);
    v(N{"str_vert"}, s.str_vert);
    v(N{"str_medp"}, s.str_medp);
    v(N{"str_oryg"}, s.str_oryg);
    v(N{"str_tepl"}, s.str_tepl);
    v(N{"str_komn"}, s.str_komn);
    v(N{"med_bint"}, s.med_bint);
    v(N{"med_tabl"}, s.med_tabl);
    v(N{"med_mlap"}, s.med_mlap);
    v(N{"med_radc"}, s.med_radc);
    v(N{"med_spbl"}, s.med_spbl);
    v(N{"med_prrd"}, s.med_prrd);
    v(N{"med_srap"}, s.med_srap);
    v(N{"med_pnmd"}, s.med_pnmd);
    v(N{"med_vitm"}, s.med_vitm);
    v(N{"med_blap"}, s.med_blap);
    v(N{"vig_osvg"}, s.vig_osvg);
    v(N{"vig_fizp"}, s.vig_fizp);
    v(N{"vig_splp"}, s.vig_splp);
    v(N{"vig_pspr"}, s.vig_pspr);
    v(N{"vig_stoh"}, s.vig_stoh);
    v(N{"vig_kyln"}, s.vig_kyln);
    v(N{"vig_paik"}, s.vig_paik);
    v(N{"vig_agrn"}, s.vig_agrn);
    v(N{"vig_chis"}, s.vig_chis);
    v(N{"vig_orug"}, s.vig_orug);
    v(N{"vig_kach"}, s.vig_kach);
    v(N{"vig_razr"}, s.vig_razr);
    v(N{"vig_gran"}, s.vig_gran);
    v(N{"vig_drod"}, s.vig_drod);
    v(N{"zsr_prob"}, s.zsr_prob);
    v(N{"zsr_drsr"}, s.zsr_drsr);
    v(N{"zsr_drdv"}, s.zsr_drdv);
    v(N{"zsr_dryk"}, s.zsr_dryk);
    v(N{"zsr_mtsr"}, s.zsr_mtsr);
    v(N{"zsr_mtdv"}, s.zsr_mtdv);
    v(N{"zsr_mtyk"}, s.zsr_mtyk);
    v(N{"zsr_pltr"}, s.zsr_pltr);
    v(N{"zsr_glnp"}, s.zsr_glnp);
    v(N{"lov_yslv"}, s.lov_yslv);
    v(N{"lov_prmx"}, s.lov_prmx);
    v(N{"lov_klpr"}, s.lov_klpr);
    v(N{"lov_drkl"}, s.lov_drkl);
    v(N{"lov_oxkp"}, s.lov_oxkp);
    v(N{"lov_slmx"}, s.lov_slmx);
    v(N{"lov_ksbr"}, s.lov_ksbr);
    v(N{"lov_ppmn"}, s.lov_ppmn);
    v(N{"lov_elvz"}, s.lov_elvz);
    v(N{"lov_avtr"}, s.lov_avtr);
    v(N{"kntr_rkz"}, s.kntr_rkz.value);
    // building carry-over timers
    v(N{"sstr_genr_tmB"}, s.sstr_genr_tmB);
    v(N{"sstr_genr_tmA"}, s.sstr_genr_tmA);
    v(N{"sstr_pech_tmB"}, s.sstr_pech_tmB);
    v(N{"sstr_pech_tmA"}, s.sstr_pech_tmA);
    v(N{"sstr_komd_tmB"}, s.sstr_komd_tmB);
    v(N{"sstr_komd_tmA"}, s.sstr_komd_tmA);
    v(N{"sstr_knop_kntr"}, s.sstr_knop_kntr);
    v(N{"sstr_nnauki"}, s.sstr_nnauki.value);
    // squad roster
    v(N{"N_otr"}, s.N_otr);
    v(N{"Bar_otr_Shl"}, s.Bar_otr_Shl);
    for (int k = 1; k <= 5; ++k) {
        // This must stay a reference. With a copy, set_field would write to the local entry and
        // report success while the squad kept its old value. auto& also carries over the constness
        // of Self.
        auto& o = s.otr[k];
        v(N{"AkOtr_#", k}, o.AkOtr.value);
        v(N{"StatO_#", k}, o.StatO.value);
        v(N{"sil_otr_#", k}, o.sil_otr);
        // This is the roster's vehicle type for squad k, for example N4_tip_car, which
        // set_slot_defaults sets to 2. The current squad's vehicle is the separate field tip_car
        // below, and a write to one does not touch the other.
        v(N{"N#_tip_car", k}, o.tip_car);
        v(N{"N#_car", k}, o.car);
    }
    v(N{"vostan"}, s.vostan);
    v(N{"Nvostan"}, s.Nvostan);
    v(N{"blok_vost"}, s.blok_vost);
    // vehicle record
    v(N{"tip_car"}, s.tip_car.value);
    v(N{"n_car"}, s.n_car);
    for (int k = 1; k <= 5; ++k) v(N{"apg_A#", k}, s.apg_A[k]);
    // soldier slot record
    for (int n = 1; n <= 8; ++n) {
        // All eight slots are walked, even one whose aktiv is 0, so each soldier always gives 47
        // numbers and the squad 376. The handle id_sold is not a double and is skipped here;
        // hash_state mixes in its serial after the walk.
        auto& t = s.S[n];
        v(N{"aktiv_S#", n}, t.aktiv);
        v(N{"Bron_S#", n}, t.Bron);
        v(N{"S#_HP", n}, t.HP);
        v(N{"S#_EN", n}, t.EN);
        v(N{"S#_ED", n}, t.ED);
        v(N{"S#_VD", n}, t.VD);
        v(N{"S#_ZD", n}, t.ZD);
        v(N{"S#_KT", n}, t.KT);
        v(N{"S#_RD", n}, t.RD);
        // Numbers fill the marks from left to right, soldier first: n = 3, m = 2 builds S3_ser_2,
        // which reads 2011 once set_slot_defaults has run.
        for (int m = 1; m <= 3; ++m) v(N{"S#_ser_#", n, m}, t.ser[m]);
        // The modification comes before the weapon slot, in the name as in the index: n = 2, k =
        // 1, w = 3 builds S2_md1_3 and visits md[1][3]. Swapping the two would still compile,
        // since both run from 1 to 3, but would address other modifications.
        for (int k = 1; k <= 3; ++k)
            for (int w = 1; w <= 3; ++w) v(N{"S#_md#_#", n, k, w}, t.md[k][w]);
        // All eight skill codes go first and the eight levels follow, not in pairs; the hash
        // depends on that order.
        for (int m = 1; m <= 8; ++m) v(N{"S#_tip_nv#", n, m}, t.tip_nv[m]);
        for (int m = 1; m <= 8; ++m) v(N{"S#_lvl_nv#", n, m}, t.lvl_nv[m]);
        // The three NV names have no underscore after the soldier's number: S3NV_opit, not
        // S3_NV_opit. A lookup needs the exact text and returns false otherwise.
        v(N{"S#NV_opit", n}, t.NV_opit);
        v(N{"S#NV_lvla", n}, t.NV_lvla);
        v(N{"S#NV_bons", n}, t.NV_bons);
        for (int m = 1; m <= 6; ++m) v(N{"S#_NO_OR#", n, m}, t.NO_OR[m]);
        v(N{"S#_NO_LVL", n}, t.NO_LVL);
    }
    // soldier post record
    for (int n = 1; n <= 8; ++n) {
        auto& p = s.SN[n];
        v(N{"SN#_cor_x", n}, p.cor_x);
        v(N{"SN#_cor_y", n}, p.cor_y);
        v(N{"SN#_aktgo", n}, p.aktgo);
        v(N{"SN#_zavl", n}, p.zavl);
    }
    // battle bonuses
    v(N{"proiz_mt"}, s.proiz_mt);
    v(N{"proiz_lD"}, s.proiz_lD);
    v(N{"proiz_sD"}, s.proiz_sD);
    v(N{"proiz_tD"}, s.proiz_tD);
    v(N{"skor_isd"}, s.skor_isd);
    v(N{"atk_pyli"}, s.atk_pyli);
    v(N{"atk_strl"}, s.atk_strl);
    v(N{"atk_ogon"}, s.atk_ogon);
    v(N{"atk_vzrv"}, s.atk_vzrv);
    v(N{"opt_sold"}, s.opt_sold);
    v(N{"przs_zdor"}, s.przs_zdor);
    v(N{"przs_enrg"}, s.przs_enrg);
    v(N{"przs_dopB"}, s.przs_dopB);
    v(N{"przs_supA"}, s.przs_supA);
    v(N{"priz_gener"}, s.priz_gener);
    v(N{"load_priz_ak"}, s.load_priz_ak);
    // defences at the last snapshot
    for (int n = 1; n <= 7; ++n) {
        v(N{"Tyr#_tm_dop", n}, s.Tyr[n].tm_dop);
        v(N{"Tyr#_Akt_Car", n}, s.Tyr[n].Akt_Car);
    }
    v(N{"Car_tm_dop"}, s.Car_tm_dop);
    v(N{"Car_Akt_Car"}, s.Car_Akt_Car);
    v(N{"load_mina_mina"}, s.load_mina_mina);
    v(N{"load_mina_kisl"}, s.load_mina_kisl);
    v(N{"load_mina_tesl"}, s.load_mina_tesl);
    v(N{"tm_ldmn_mina"}, s.tm_ldmn_mina);
    v(N{"tm_ldmn_kisl"}, s.tm_ldmn_kisl);
    v(N{"tm_ldmn_tesl"}, s.tm_ldmn_tesl);
    v(N{"sozd_droid"}, s.sozd_droid.value);
    v(N{"svbots_TIP_bot"}, s.svbots_TIP_bot);
    v(N{"svbots_bbk_1"}, s.svbots_bbk_1);
    v(N{"svbots_x"}, s.svbots_x);
    v(N{"svbots_y"}, s.svbots_y);
    v(N{"ojid_priz"}, s.ojid_priz);
    // battle resume
    v(N{"akt_battle"}, s.akt_battle.value);
    v(N{"save_boi"}, s.save_boi.value);
    // The start_x, start_y, start_seen and boi_hold members declared beside these have no line
    // here, so set_field returns false for their names and their values do not affect the hash.
    v(N{"load_boi"}, s.load_boi);
    v(N{"SB_cor_x"}, s.SB_cor_x);
    v(N{"SB_cor_y"}, s.SB_cor_y);
    v(N{"SB_aktgo"}, s.SB_aktgo);
    v(N{"SB_zavl"}, s.SB_zavl);
    v(N{"SB_osob_atak"}, s.SB_osob_atak);
    v(N{"SB_gotov_rr"}, s.SB_gotov_rr);
    v(N{"SB_S2_RR"}, s.SB_S2_RR);
    v(N{"SB_S3_RR"}, s.SB_S3_RR);
    v(N{"SB_tm_ra2"}, s.SB_tm_ra2);
    v(N{"SB_tm_ra3"}, s.SB_tm_ra3);
    v(N{"SB_Aktiv_RGA"}, s.SB_Aktiv_RGA);
    v(N{"SB_dop_bkrr"}, s.SB_dop_bkrr);
    v(N{"SB_osob_pyl"}, s.SB_osob_pyl);
    v(N{"SB_razrvn"}, s.SB_razrvn);
    for (int k = 1; k <= 7; ++k) v(N{"SB_min#", k}, s.SB_min[k]);
    v(N{"SB_tm_cikl_1"}, s.SB_tm_cikl_1);
    v(N{"SB_AvtAkt_ED"}, s.SB_AvtAkt_ED);
    v(N{"SB_AvtAkt_VD"}, s.SB_AvtAkt_VD);
    v(N{"SB_tm_VTM"}, s.SB_tm_VTM);
    v(N{"SB_m_tm_VTM"}, s.SB_m_tm_VTM);
    // request flags
    v(N{"g_load"}, s.g_load);
    v(N{"sis_save"}, s.sis_save);
    v(N{"sis_save_rest"}, s.sis_save_rest);
    v(N{"g_save"}, s.g_save);
    v(N{"g_load_otr"}, s.g_load_otr);
    v(N{"str_save"}, s.str_save.value);
    // sound request slots, variants, cooldowns
    v(N{"Klass_1"}, s.Klass_1.value);
    v(N{"Klass_1K"}, s.Klass_1K.value);
    v(N{"Klass_2A"}, s.Klass_2A.value);
    v(N{"Klass_2"}, s.Klass_2.value);
    v(N{"Klass_3"}, s.Klass_3.value);
    v(N{"Klass_4"}, s.Klass_4.value);
    v(N{"Klass_5A"}, s.Klass_5A.value);
    v(N{"Klass_5B"}, s.Klass_5B.value);
    v(N{"Klass_5"}, s.Klass_5.value);
    v(N{"Klass_7"}, s.Klass_7.value);
    // The nine variants cover every slot but Klass_2A, and the cooldowns below exist only for
    // slots 3, 4, 5A, 5B, 5 and 7.
    v(N{"rand_K1"}, s.rand_K1);
    v(N{"rand_K1K"}, s.rand_K1K);
    v(N{"rand_K2"}, s.rand_K2);
    v(N{"rand_K3"}, s.rand_K3);
    v(N{"rand_K4"}, s.rand_K4);
    v(N{"rand_K5A"}, s.rand_K5A);
    v(N{"rand_K5B"}, s.rand_K5B);
    v(N{"rand_K5"}, s.rand_K5);
    v(N{"rand_K7"}, s.rand_K7);
    v(N{"tm_Kl_3"}, s.tm_Kl_3);
    v(N{"tm_Kl_4"}, s.tm_Kl_4);
    v(N{"tm_Kl_5A"}, s.tm_Kl_5A);
    v(N{"tm_Kl_5B"}, s.tm_Kl_5B);
    v(N{"tm_Kl_5"}, s.tm_Kl_5);
    v(N{"tm_Kl_7"}, s.tm_Kl_7);
    v(N{"blok_K1K"}, s.blok_K1K);
    // screen and camera
    v(N{"soot_rs"}, s.soot_rs);
    // The view sizes are derived by skr_sis_displei from the camera's aspect: an aspect of 2 gives
    // rs_W 1800, rs_DopW 900 and rs_DopH 450. Setting soot_rs by name does not recompute them. As
    // they are hashed, runs on displays of different aspect feed different numbers into the hash.
    v(N{"rs_H"}, s.rs_H);
    v(N{"rs_W"}, s.rs_W);
    v(N{"rs_H_in"}, s.rs_H_in);
    v(N{"rs_W_in"}, s.rs_W_in);
    v(N{"rs_DopW"}, s.rs_DopW);
    v(N{"rs_DopH"}, s.rs_DopH);
    v(N{"Blok_kamr"}, s.Blok_kamr);
    v(N{"ld_kam_osn"}, s.ld_kam_osn);
    // game speed
    v(N{"kont_vrem"}, s.kont_vrem);
    v(N{"x_klass_speed"}, s.x_klass_speed);
}

}  // namespace holdout
