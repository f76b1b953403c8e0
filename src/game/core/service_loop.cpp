#include "game/core/service_loop.h"

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

// A squad switch lifts the weakest soldiers to these before they are healed.
constexpr double switch_least_health = 5;
constexpr double switch_least_energy = 25;
constexpr double rapid_reload_boost = 20;

}  // namespace

void serve_requests(ob_sistem& s) {
    serve_prize_boosts(s);
    serve_load(s);
    serve_settings_save(s);
    serve_save_restart(s);
    serve_campaign_save(s);
    serve_squad_switch(s);
    serve_stage_save(s);
    serve_battle_restore(s);
    serve_resume_start(s);
    serve_snapshot(s);
}

void serve_prize_boosts(ob_sistem& s) {
    // A boost waits for the soldiers of the next room when none is in this one.
    engine::World& w = s.world();
    if (!w.exists<ob_osn_Un_pex>()) return;
    if (s.przs_zdor > 0) {
        for (ob_osn_Un_pex& u : w.each<ob_osn_Un_pex>()) u.HP += s.przs_zdor;
        s.przs_zdor = 0;
    }
    if (s.przs_enrg > 0) {
        for (ob_osn_Un_pex& u : w.each<ob_osn_Un_pex>()) u.EN += s.przs_enrg;
        s.przs_enrg = 0;
    }
    if (s.przs_dopB > 0) {
        for (ob_osn_Un_pex& u : w.each<ob_osn_Un_pex>()) u.gotov_rr += rapid_reload_boost;
        s.przs_dopB = 0;
    }
    if (s.przs_supA > 0) {
        for (ob_osn_Un_pex& u : w.each<ob_osn_Un_pex>()) u.osob_atak = 1;
        s.przs_supA = 0;
    }
}

void serve_load(ob_sistem& s) {
    if (s.g_load != 1) return;
    // A stored snapshot mark becomes a resume request only when the snapshot is whole.
    load_campaign(s.world().storage(), s);
    s.g_load = 0;
}

void serve_settings_save(ob_sistem& s) {
    if (s.sis_save != 1) return;
    s_save_sist(s.world().storage(), s);
    s.sis_save = 0;
}

void serve_save_restart(ob_sistem& s) {
    if (s.sis_save_rest != 1) return;
    s_save_sist(s.world().storage(), s);
    s.sis_save_rest = 0;
    s.world().restart_game();
}

void serve_campaign_save(ob_sistem& s) {
    if (s.g_save != 1) return;
    save_campaign(s.world().storage(), s);
    s.g_save = 0;
}

void full_heal(ob_sistem& s, int n) {
    SoldierSlot& t = s.S[n];
    t.HP = t.EN = t.ED = t.VD = 100;
    t.ZD = t.RD = t.KT = 0;
}

void serve_squad_switch(ob_sistem& s) {
    if (s.g_load_otr != 1) return;
    s.N_otr = s.Bar_otr_Shl;
    load_squad(s.world().storage(), s.N_otr, s);  // a number that names no squad reads nothing
    for (int n = 1; n <= 8; ++n) {
        SoldierSlot& t = s.S[n];
        if (t.HP < switch_least_health) t.HP = switch_least_health;
        if (t.EN < switch_least_energy) t.EN = switch_least_energy;
        t.aktiv = 1;
    }
    // Outside the chapter map a squad that comes back is always made whole.
    for (int n = 1; n <= 8; ++n) full_heal(s, n);
    s.g_save = 1;
    s.Bar_otr_Shl = 0;
    s.g_load_otr = 0;
}

void serve_stage_save(ob_sistem& s) {
    if (s.str_save != StageSaveRequest::asked) return;
    s_save_trng(s.world().storage(), s);
    s.str_save = StageSaveRequest::written;
}

void serve_battle_restore(ob_sistem& s) {
    if (s.load_boi != 1) return;
    // A missing or short snapshot file gives the battle up: the campaign goes on as last saved.
    read_snapshot_records(s.world().storage(), s);
    s.load_boi = 0;
}

void serve_resume_start(ob_sistem& s) {
    if (s.akt_battle == BattleResume::resume_requested) s.load_boi = 1;
}

}  // namespace holdout
