// The stat recompute: start values, the weapons loaded from their records, the class row,
// skills, weapon modifications, research, then the finish that leaves every derived value
// ready for the many readers of a frame.

#include <array>
#include <cmath>

#include "engine/sheet_info.h"
#include "game/core/sistem.h"
#include "game/development/modification_table.h"
#include "game/development/skill_table.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_stats.h"
#include "game/weapons/armour_table.h"

namespace holdout {

namespace {

// A revived soldier's full recompute lifts his health to this floor.
constexpr double revived_health_floor = 10;
// The secondary weapon's record range stays this far inside the main weapon's.
constexpr double secondary_range_gap = 40;
// Finished ranges are 10 % above the record, spread a twentieth of it.
constexpr double range_finish = 1.1, spread_divisor = 20;
// A full recompute adds this to each work speed.
constexpr double work_bonus = 100;

double& bonus(ob_osn_Un_pex& u, BonusStat b) {
    SoldierStats& t = u.stats;
    switch (b) {
        case BonusStat::rs_eng:
            return t.rs_eng;
        case BonusStat::sk:
            return u.sk;
        case BonusStat::BR:
            return t.BR;
        case BonusStat::sp_raz:
            return t.sp_raz;
        case BonusStat::sp_bol:
            return t.sp_bol;
        case BonusStat::sp_krv:
            return t.sp_krv;
        case BonusStat::B_poisk:
            return t.B_poisk;
        case BonusStat::B_pkmed:
            return t.B_pkmed;
        case BonusStat::rz_zav:
            return t.rz_zav;
        case BonusStat::st_str:
            return t.st_str;
        case BonusStat::st_lov_d:
            return t.st_lov_d;
        case BonusStat::st_lov_m:
            return t.st_lov_m;
        case BonusStat::st_obr_d:
            return t.st_obr_d;
        case BonusStat::st_obr_m:
            return t.st_obr_m;
        case BonusStat::S1_AT_dop:
            return t.S[1].AT_dop;
        case BonusStat::S2_AT_dop:
            return t.S[2].AT_dop;
        case BonusStat::S3_AT_dop:
            return t.S[3].AT_dop;
        case BonusStat::S1_SA_dop:
            return t.S[1].SA_dop;
        case BonusStat::S2_SA_dop:
            return t.S[2].SA_dop;
        case BonusStat::S3_SA_dop:
            return t.S[3].SA_dop;
        case BonusStat::S2_RA_dop:
            return t.S[2].RA_dop;
        case BonusStat::S3_RA_dop:
            return t.S[3].RA_dop;
        case BonusStat::S2_OT_dop:
            return t.S[2].OT_dop;
        case BonusStat::S3_OT_dop:
            return t.S[3].OT_dop;
        case BonusStat::S3_DA_dop:
            return t.S[3].DA_dop;
        case BonusStat::S1_krit:
            return t.S[1].krit;
        case BonusStat::S2_krit:
            return t.S[2].krit;
        case BonusStat::S3_krit:
            return t.S[3].krit;
        case BonusStat::S2_TH:
            return t.S[2].v.TH;
        case BonusStat::S3_TH:
            return t.S[3].v.TH;
        case BonusStat::charge:
            return t.S[3].v.ST;
        case BonusStat::magazine:
            break;
    }
    // Magazine raises are never added as points: the modification step raises the magazine
    // of its own slot.
    return t.S[3].max_RR;
}

// `s_str_bony`: every bonus field back to its start value.
void start_values(ob_osn_Un_pex& u) {
    SoldierStats& t = u.stats;
    for (WeaponSlotStats& w : t.S) {
        w.AT_dop = w.SA_dop = w.RA_dop = w.DA_dop = w.OT_dop = w.krit = 100;
    }
    u.sk = 100;
    t.BR = t.Ult_BR = t.dbrzv = 0;
    t.sp_bol = t.sp_krv = t.sp_rad = t.sp_raz = 0;
    t.rs_eng = t.B_poisk = t.B_pkmed = t.rz_zav = t.st_str = 100;
    t.st_obr_d = t.st_obr_m = t.st_lov_d = t.st_lov_m = 100;
}

// `s_ld_or_2`: the record of one slot's weapon into that slot, its muzzle point converted.
void load_weapon(ob_osn_Un_pex& u, int w, double seria, const WeaponLookup& find, const engine::SheetTable* sheets) {
    SoldierStats& t = u.stats;
    if (find) find(seria, t.working);  // no record: the slot takes the weapon loaded before it
    WeaponSlotStats& slot = t.S[w];
    slot.v = t.working;
    slot.max_RR = t.working.RR;
    double ox = 0, oy = 0;
    if (sheets)
        if (const engine::SheetInfo* sheet = sheets->get(static_cast<engine::SheetId>(t.working.rr_dop))) {
            ox = sheet->origin_x;
            oy = sheet->origin_y;
        }
    slot.eff_x = t.working.eff_x + 1 - ox;
    slot.eff_y = oy - t.working.eff_y;
}

// `s_ld_or_1`: the three weapons, then (on the first pass) vitals and experience, then the
// class and the skills.
void load(ob_osn_Un_pex& u, const SoldierSlot& rec, const WeaponLookup& find, const engine::SheetTable* sheets) {
    SoldierStats& t = u.stats;
    for (int w = 1; w <= 3; ++w) {
        for (int k = 1; k <= 3; ++k) t.S[w].mod[k] = rec.md[k][w];
        load_weapon(u, w, rec.ser[w], find, sheets);
    }
    double& secondary_range = t.S[2].v.DA;
    const double cap = t.S[3].v.DA - secondary_range_gap;
    if (secondary_range > cap) secondary_range = cap;
    if (u.start_pr == 1) {
        u.HP = rec.HP;
        u.EN = rec.EN;
        u.ED = rec.ED;
        u.VD = rec.VD;
        u.ZD = rec.ZD;
        u.RD = rec.RD;
        u.KT = rec.KT;
        u.NV_opiy = rec.NV_opit;
        u.NV_lvla = rec.NV_lvla;
        u.NV_bons = rec.NV_bons;
    }
    t.tip_broni = rec.Bron;
    for (int k = 1; k <= 8; ++k) {
        t.S_tip_nv[k] = rec.tip_nv[k];
        t.S_lvl_nv[k] = rec.lvl_nv[k];
    }
}

// `s_tip_bron_1..3`: the class row sets line, level, armour and speed and adds its bonuses.
void apply_class(ob_osn_Un_pex& u) {
    SoldierStats& t = u.stats;
    struct {
        double &tip_upgor, &lvl_bron, &BR, &sk, &dbrzv, &Ult_BR;
        double &B_poisk, &S3_krit, &rz_zav, &S1_AT_dop, &S2_AT_dop;
    } fields{t.tip_upgor, t.lvl_bron,  t.BR,     u.sk,          t.dbrzv,      t.Ult_BR,
             t.B_poisk,   t.S[3].krit, t.rz_zav, t.S[1].AT_dop, t.S[2].AT_dop};
    apply_armour_row(t.tip_broni, fields);
}

// `s_mod_upgr_A..C`: a skill counts only in the slot its code belongs to.
void apply_skills(ob_osn_Un_pex& u) {
    SoldierStats& t = u.stats;
    for (int k = 1; k <= 8; ++k) {
        const double code = t.S_tip_nv[k];
        if (skill_slot(code) != k) continue;
        const auto row = skill_row(code);
        if (!row) continue;
        for (int e = 0; e < row->count; ++e)
            bonus(u, row->effects[e].stat) += row->effects[e].per_level * t.S_lvl_nv[k];
    }
}

// A magazine or charge raise: the value plus ceil(value / 100 x 2 x level), worked in that
// order: at high levels another order can land a hair under a whole number and lose the
// round-up (14 rounds at level 25 gain 8, not 7).
double raised(double value, double level) {
    return value + std::ceil(value / 100 * 2 * level);
}

// `s_mod_orug`: each slot's modifications, chosen by the class of the weapon in it.
void apply_modifications(ob_osn_Un_pex& u) {
    SoldierStats& t = u.stats;
    for (int w = 1; w <= 3; ++w) {
        WeaponSlotStats& slot = t.S[w];
        const auto row = modification_row(w, slot.v.os_KL);
        if (!row) continue;
        for (int k = 1; k <= 3; ++k) {
            const ModificationEffect& m = row->mods[static_cast<std::size_t>(k - 1)];
            const double level = slot.mod[k];
            if (m.stat == BonusStat::magazine)
                slot.max_RR = raised(slot.max_RR, level);
            else if (m.stat == BonusStat::charge)
                slot.v.ST = raised(slot.v.ST, level);
            else
                bonus(u, m.stat) += m.per_level * level;
        }
    }
}

/// One research item's effect: the points per level it adds to one value.
struct ResearchEffect {
    double ob_sistem::*level;
    BonusStat stat;
    double per_level;
};

constexpr std::array<ResearchEffect, 20> research{{
    {&ob_sistem::kons_str, BonusStat::st_str, 10},   {&ob_sistem::med_spbl, BonusStat::sp_bol, 5},
    {&ob_sistem::med_spbl, BonusStat::sp_krv, 5},    {&ob_sistem::med_pnmd, BonusStat::B_pkmed, 10},
    {&ob_sistem::vig_osvg, BonusStat::S1_AT_dop, 1}, {&ob_sistem::vig_osvg, BonusStat::sp_raz, 3},
    {&ob_sistem::vig_fizp, BonusStat::rs_eng, 4},    {&ob_sistem::vig_splp, BonusStat::rz_zav, 10},
    {&ob_sistem::vig_pspr, BonusStat::B_poisk, 10},  {&ob_sistem::vig_chis, BonusStat::S1_krit, 5},
    {&ob_sistem::vig_chis, BonusStat::S2_krit, 5},   {&ob_sistem::vig_chis, BonusStat::S3_krit, 5},
    {&ob_sistem::lov_yslv, BonusStat::st_lov_d, 5},  {&ob_sistem::lov_yslv, BonusStat::st_lov_m, 5},
    {&ob_sistem::lov_prmx, BonusStat::st_lov_d, 20}, {&ob_sistem::lov_slmx, BonusStat::st_lov_m, 20},
    {&ob_sistem::zsr_prob, BonusStat::st_obr_d, 5},  {&ob_sistem::zsr_prob, BonusStat::st_obr_m, 5},
    {&ob_sistem::zsr_drsr, BonusStat::st_obr_d, 20}, {&ob_sistem::zsr_mtsr, BonusStat::st_obr_m, 20},
}};

// `s_mod_nayk`: what the shelter has researched.
void apply_research(ob_osn_Un_pex& u, const ob_sistem& s) {
    for (const ResearchEffect& r : research) bonus(u, r.stat) += r.per_level * (s.*r.level);
}

// `skr_dopop_orug`: experience factor by the main weapon's class.
double experience_factor(double weapon_class) {
    constexpr std::array<double, 12> by_class{1, 1, 1, 1.75, 1, 1, 2, 1.5, 2.5, 1.75, 2, 1.25};
    if (weapon_class < 0 || weapon_class > 11 || weapon_class != std::floor(weapon_class)) return 1;
    return by_class[static_cast<std::size_t>(weapon_class)];
}

// Finish steps shared by both passes: bonus percents into damage, times and ranges.
void finish_common(ob_osn_Un_pex& u) {
    SoldierStats& t = u.stats;
    for (int w = 1; w <= 3; ++w) {
        WeaponSlotStats& slot = t.S[w];
        slot.v.AT *= slot.AT_dop / 100;
        slot.v.SA /= slot.SA_dop / 100;
        if (w > 1) slot.v.RA /= slot.RA_dop / 100;
    }
    t.S[3].v.DA *= t.S[3].DA_dop / 100;
}

void finish_ranges(SoldierStats& t) {
    t.S[2].v.DA = std::ceil(t.S[2].v.DA * range_finish);
    t.S[3].v.DA = std::ceil(t.S[3].v.DA * range_finish);
}

// `s_mod_kntr`: the full finish.
void finish_full(ob_osn_Un_pex& u) {
    SoldierStats& t = u.stats;
    finish_common(u);
    t.S[2].v.RZ /= spread_divisor;
    t.S[3].v.RZ /= spread_divisor;
    finish_ranges(t);
    u.aktv_lin2 = 0;
    for (double* work : {&t.rz_zav, &t.st_str, &t.st_obr_d, &t.st_obr_m, &t.st_lov_d, &t.st_lov_m}) *work += work_bonus;
    t.dp_opit_dl = experience_factor(t.S[3].v.os_KL);
}

// `s_mod_kntr_B`: the staged finish; spread, target lines and work bonus wait for the full one.
void finish_staged(ob_osn_Un_pex& u) {
    finish_common(u);
    finish_ranges(u.stats);
    u.stats.dp_opit_dl = experience_factor(u.stats.S[3].v.os_KL);
}

// `s_bron_geroi`: skin, voice set and class arrow. Soldier 1 leads the squad and has its
// leader's voice and look.
void skin_voice_arrow(ob_osn_Un_pex& u, const ob_sistem& s) {
    SoldierStats& t = u.stats;
    t.ris_unbr = t.tip_broni;
    u.dop_golos = 0;
    constexpr std::array<double, 5> leader_skin{46, 39, 38, 41, 44};
    if (u.sold_N == 1 && s.N_otr >= 1 && s.N_otr <= 5) {
        u.dop_golos = s.N_otr;
        t.ris_unbr = leader_skin[static_cast<std::size_t>(s.N_otr - 1)];
    }
    constexpr std::array<double, 8> arrow_by_line{-1, 0, 1, 2, 3, 4, 5, 7};
    const double line = t.tip_upgor;
    if (line >= 1 && line <= 7 && line == std::floor(line)) {
        u.N_ykklas = arrow_by_line[static_cast<std::size_t>(line)];
        if (line == 6 && t.Ult_BR == 1) u.N_ykklas = 6;
    }
}

// The fields that movement, poses and combat keep on the unit itself.
void publish(ob_osn_Un_pex& u) {
    const SoldierStats& t = u.stats;
    u.S1_st_a = t.S[1].v.st_a;
    u.S2_st_a = t.S[2].v.st_a;
    u.S3_st_a = t.S[3].v.st_a;
    u.S2_st_DR = t.S[2].v.st_DR;
    u.S3_st_DR = t.S[3].v.st_DR;
    u.S1_rr_dop = t.S[1].v.rr_dop;
    u.S2_rr_dop = t.S[2].v.rr_dop;
    u.S3_rr_dop = t.S[3].v.rr_dop;
    u.max_RR2 = t.S[2].max_RR;
    u.max_RR3 = t.S[3].max_RR;
    u.S2_RA = t.S[2].v.RA;
    u.S3_RA = t.S[3].v.RA;
    u.S1_DA = t.S[1].v.DA;
    u.S2_DA = t.S[2].v.DA;
    u.S3_kl_3 = t.S[3].v.kl_3AT;
}

}  // namespace

void stat_recompute(ob_osn_Un_pex& u, const ob_sistem& s, const WeaponLookup& find, const engine::SheetTable* sheets) {
    if (u.rasch_or == 0) return;
    const bool full = u.rasch_or == 1;
    start_values(u);
    load(u, s.S[u.sold_N], find, sheets);
    if (full && u.ultra_delet == 1 && u.HP < revived_health_floor) u.HP = revived_health_floor;
    apply_class(u);
    apply_skills(u);
    apply_modifications(u);
    apply_research(u, s);
    if (full)
        finish_full(u);
    else
        finish_staged(u);
    skin_voice_arrow(u, s);
    publish(u);
    if (full) {
        u.start_pr = 0;
        u.rasch_or = 0;
    } else {
        u.rasch_or = 1;
    }
}

}  // namespace holdout
