#include "game/core/service_loop.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/missions/chapter_map.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {

namespace {

// A squad switch lifts the weakest soldiers to these before they are healed.
constexpr double switch_least_health = 5;
constexpr double switch_least_energy = 25;
constexpr double rapid_reload_boost = 20;
constexpr int normal_frame_rate = 30;
constexpr engine::Point off_screen{-500, -500};

/// The four prize cards: layout place, group and number.
struct PrizeCardPlace {
    double xto, yto, group, card;
};
constexpr PrizeCardPlace prize_cards[] = {
    {400, 300, 1, 1},   // top left
    {1200, 300, 1, 2},  // top right
    {1200, 640, 2, 3},  // bottom right
    {400, 640, 2, 4},   // bottom left
};

}  // namespace

void serve_requests(ob_sistem& s) {
    serve_prize_boosts(s);
    serve_load(s);
    serve_settings_save(s);
    serve_save_restart(s);
    serve_campaign_save(s);
    serve_squad_switch(s);
    serve_stage_save(s);
    serve_map_redirect(s);
    serve_battle_restore(s);
    serve_resume_start(s);
    serve_snapshot(s);
    serve_prize_pause(s);
}

void serve_prize_pause(ob_sistem& s) {
    if (s.save_boi != SnapshotRequest::none || s.load_priz_ak != 1) return;
    s.load_priz_ak = 0;
    engine::World& w = s.world();
    std::vector<engine::Instance*> keep{&s};
    for (const PrizeCardPlace& p : prize_cards) {
        engine::Instance* card = w.create_named("ob_kontr_priz", off_screen.x, off_screen.y);
        if (!card) continue;
        card->set_field("xto", p.xto);
        card->set_field("yto", p.yto);
        card->set_field("osn_priz", p.group);
        card->set_field("n_priz", p.card);
        keep.push_back(card);
    }
    // Without cards nothing could end the pause, so the battle simply goes on.
    if (keep.size() == 1) return;
    skr_stop_sncar(s);
    s.kont_vrem = 1;
    w.set_frame_rate(normal_frame_rate);
    w.deactivate_all_except({});
    for (engine::Instance* i : keep) w.set_active(*i, true);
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
    // Outside the chapter map a squad that comes back is always made whole; on the chapter
    // map only its first switch of the chapter heals it.
    if (take_free_heal(s.world(), s.N_otr)) {
        for (int n = 1; n <= 8; ++n) full_heal(s, n);
        s.g_save = 1;
    }
    s.Bar_otr_Shl = 0;
    s.g_load_otr = 0;
}

void serve_stage_save(ob_sistem& s) {
    if (s.str_save != StageSaveRequest::asked) return;
    s_save_trng(s.world().storage(), s);
    s.str_save = StageSaveRequest::written;
}

void serve_map_redirect(ob_sistem& s) {
    if (s.akt_battle != BattleResume::restored) return;
    engine::World& w = s.world();
    const ob_GPS_Otr* marker = w.first<ob_GPS_Otr>();
    if (!marker || marker->n_toh <= 0) return;
    const std::string room = fmt::format("rm_maps_{}", static_cast<long long>(marker->n_toh));
    if (!w.scenes().find(room)) {
        // A point without a location room would send the squad nowhere in every frame: the
        // battle is given up and the map stays.
        s.akt_battle = BattleResume::none;
        s_save_sist(w.storage(), s);
        return;
    }
    skr_del_kam(w);
    s.ld_kam_osn = 1;
    w.goto_scene(room);
    s.load_boi = 1;  // the snapshot is read again for the location, in this same pass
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
