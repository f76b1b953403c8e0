#include "game/core/service_loop.h"

#include "engine/world.h"
#include "game/core/campaign_files.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"

namespace holdout {

namespace {

// A squad switch lifts the weakest soldiers to these before they are healed.
constexpr double switch_least_health = 5;
constexpr double switch_least_energy = 25;
constexpr double rapid_reload_boost = 20;

bool squad_number(double k) {
    return Numbered<SquadEntry, 1, 5>::valid(k);
}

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
    campaign_files::read_settings(s);
    if (s.akt_battle == BattleResume::snapshot_taken) s.akt_battle = BattleResume::resume_requested;
    campaign_files::read_campaign(s);
    campaign_files::read_squad(s, s.N_otr);
    s.g_load = 0;
}

void serve_settings_save(ob_sistem& s) {
    if (s.sis_save != 1) return;
    campaign_files::write_settings(s);
    s.sis_save = 0;
}

void serve_save_restart(ob_sistem& s) {
    if (s.sis_save_rest != 1) return;
    campaign_files::write_settings(s);
    s.sis_save_rest = 0;
    s.world().restart_game();
}

void serve_campaign_save(ob_sistem& s) {
    if (s.g_save != 1) return;
    if (squad_number(s.N_otr)) {
        s.otr[s.N_otr].tip_car = s.tip_car;
        s.otr[s.N_otr].car = s.n_car;
    }
    campaign_files::write_campaign(s);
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
    campaign_files::read_squad(s, s.N_otr);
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
    campaign_files::write_stage(s);
    s.str_save = StageSaveRequest::written;
}

void serve_battle_restore(ob_sistem& s) {
    if (s.load_boi != 1) return;
    s.akt_battle = BattleResume::restored;
    campaign_files::read_snapshot(s);
    if (s.sozd_droid == DroidRecord::recorded) s.sozd_droid = DroidRecord::recreate;
    s.load_boi = 0;
}

void serve_resume_start(ob_sistem& s) {
    if (s.akt_battle == BattleResume::resume_requested) s.load_boi = 1;
}

void serve_snapshot(ob_sistem& s) {
    if (s.save_boi == SnapshotRequest::served_next_frame) {
        // The defence record starts empty; the battle's own objects fill in what stands.
        for (TurretRecord& t : s.Tyr) t = {};
        s.Car_tm_dop = s.Car_Akt_Car = 0;
        s.load_mina_mina = s.load_mina_kisl = s.load_mina_tesl = 0;
        s.tm_ldmn_mina = s.tm_ldmn_kisl = s.tm_ldmn_tesl = 0;
        s.sozd_droid = DroidRecord::none;
        campaign_files::write_snapshot(s);
        for (int n = 1; n <= 8; ++n) campaign_files::write_soldier_snapshot(s, n);
        s.save_boi = SnapshotRequest::none;
    }
    if (s.save_boi == SnapshotRequest::asked) s.save_boi = SnapshotRequest::served_next_frame;
}

}  // namespace holdout
