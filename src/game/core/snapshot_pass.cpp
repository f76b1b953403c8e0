// The battle snapshot as the service pass takes it: the defences and the buildings' running
// time are gathered into the global state, its records are written, then every soldier's.

#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/post_markers.h"
#include "game/core/service_loop.h"
#include "game/core/sistem.h"
#include "game/machines/defence_snapshot.h"
#include "game/machines/machine_snapshot.h"
#include "game/save/save.h"
#include "game/shelter/building.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_needs.h"

namespace holdout {

namespace {

// A soldier away on a search is put back at a random point this near the warehouse.
constexpr double search_spread = 100;
constexpr double search_offset = 50;
// Markers stand a storey's middle above its floor.
constexpr double marker_above_floor = 100;

/// The carry-over timers the snapshot's research record holds only for itself: the running
/// generator's, stoves' and research run's time left.
struct CarryOver {
    double genr_B, genr_A, pech_B, pech_A;
    double komd_B, komd_A, knop_kntr, nnauki;
};

CarryOver keep(const ob_sistem& s) {
    return {s.sstr_genr_tmB, s.sstr_genr_tmA, s.sstr_pech_tmB,  s.sstr_pech_tmA,
            s.sstr_komd_tmB, s.sstr_komd_tmA, s.sstr_knop_kntr, s.sstr_nnauki.value};
}

void put_back(ob_sistem& s, const CarryOver& c) {
    s.sstr_genr_tmB = c.genr_B;
    s.sstr_genr_tmA = c.genr_A;
    s.sstr_pech_tmB = c.pech_B;
    s.sstr_pech_tmA = c.pech_A;
    s.sstr_komd_tmB = c.komd_B;
    s.sstr_komd_tmA = c.komd_A;
    s.sstr_knop_kntr = c.knop_kntr;
    s.sstr_nnauki = c.nnauki;
}

/// The first finished building of a type; a site still being built carries no time.
ob_osn_str* finished(engine::World& w, StructureType type) {
    for (ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == num(type) && b.Aktiv_A == 1) return &b;
    return nullptr;
}

void clear_defences(ob_sistem& s) {
    for (TurretRecord& t : s.Tyr) t = {};
    s.Car_tm_dop = s.Car_Akt_Car = 0;
    s.load_mina_mina = s.load_mina_kisl = s.load_mina_tesl = 0;
    s.tm_ldmn_mina = s.tm_ldmn_kisl = s.tm_ldmn_tesl = 0;
    s.sozd_droid = DroidRecord::none;
}

void gather_buildings(ob_sistem& s, ob_sis_boi& battle) {
    engine::World& w = s.world();
    if (ob_osn_str* generator = finished(w, StructureType::generator)) {
        s.sstr_genr_tmB = std::ceil(generator->vrem_b);
        s.sstr_genr_tmA = std::ceil(generator->max_lstr);
    }
    // A research run that is paid for and going on is resumed with the battle, as the next
    // camp's command centre would take it over at the end of the location.
    if (ob_osn_str* centre = finished(w, StructureType::command_centre); centre && centre->nnauki > 0) {
        s.sstr_komd_tmB = std::ceil(centre->vrem_b);
        s.sstr_komd_tmA = std::ceil(centre->max_lstr);
        s.sstr_knop_kntr = centre->knop_kntr;
        s.sstr_nnauki = centre->nnauki;
    }
    if (!finished(w, StructureType::stove)) return;
    s.sstr_pech_tmB = s.sstr_pech_tmA = 0;
    for (const engine::Handle<ob_osn_str>& slot : battle.pech) {
        const ob_osn_str* stove = slot.get();
        if (!stove || stove->Aktiv_A != 1) continue;
        s.sstr_pech_tmB += std::ceil(stove->vrem_b);
        s.sstr_pech_tmA += std::ceil(stove->max_lstr);
    }
}

/// The first building of a type, finished or still a site: a site stands where the building
/// will.
ob_osn_str* standing(engine::World& w, StructureType type) {
    for (ob_osn_str& b : w.each<ob_osn_str>())
        if (b.nom_str == num(type)) return &b;
    return nullptr;
}

/// Where a soldier without a post of his own is put: by the warehouse, built or going up (a
/// search may start from either), or else on the floor under the squad's start.
bool fallback_place(engine::World& w, double& x, double& y) {
    if (const ob_osn_str* store = standing(w, StructureType::warehouse)) {
        x = store->x + search_offset - std::ceil(w.random().random(search_spread));
        y = store->y;
        return true;
    }
    const ob_sistem& s = sistem(w);
    if (s.start_seen != 1) return false;
    x = s.start_x;
    y = s.start_y + marker_above_floor;
    return true;
}

/// The squad's start marker removes itself once the squad stands; its point is kept here.
void remember_start(ob_sistem& s) {
    if (const ob_kr_Start* start = s.world().first<ob_kr_Start>()) {
        s.start_x = start->x;
        s.start_y = start->y;
        s.start_seen = 1;
    }
}

void stage_soldier(ob_sistem& s, int n) {
    engine::World& w = s.world();
    const ob_osn_Un_pex* u = s.S[n].id_sold.get();
    if (s.S[n].aktiv != 1) return;  // fallen: his file is never read back
    if (u) {
        const SoldierPost& post = s.SN[n];
        s.SB_cor_x = post.cor_x;
        s.SB_cor_y = post.cor_y;
        if (u->poisk_sh > 0) fallback_place(w, s.SB_cor_x, s.SB_cor_y);
        s.SB_aktgo = post.aktgo;
        s.SB_zavl = post.zavl;
        s.SB_osob_atak = u->osob_atak;
        s.SB_gotov_rr = u->gotov_rr;
        s.SB_S2_RR = u->S2_RR;
        s.SB_S3_RR = u->S3_RR;
        s.SB_tm_ra2 = u->tm_ra2;
        s.SB_tm_ra3 = u->tm_ra3;
        s.SB_Aktiv_RGA = u->Aktiv_RGA;
        s.SB_dop_bkrr = u->dop_bkrr;
        s.SB_osob_pyl = u->osob_pyl;
        s.SB_razrvn = u->razrvn;
        for (int k = 1; k <= 7; ++k) s.SB_min[k] = u->needs.min[k];
        s.SB_tm_cikl_1 = u->tm_cikl_1;
        s.SB_AvtAkt_ED = u->needs.AvtAkt_ED;
        s.SB_AvtAkt_VD = u->needs.AvtAkt_VD;
        s.SB_tm_VTM = u->tm_VTM;
        s.SB_m_tm_VTM = u->m_tm_VTM;
        return;
    }
    // No unit in the room: he is made again with no order and nothing readied, somewhere he can
    // be. With neither a warehouse nor the squad's start he keeps the point staged last, but
    // never the charges of the soldier staged before him.
    fallback_place(w, s.SB_cor_x, s.SB_cor_y);
    s.SB_aktgo = s.SB_zavl = 0;
    s.SB_osob_atak = s.SB_gotov_rr = s.SB_S2_RR = s.SB_S3_RR = s.SB_tm_ra2 = s.SB_tm_ra3 = 0;
    s.SB_Aktiv_RGA = s.SB_dop_bkrr = s.SB_osob_pyl = s.SB_razrvn = 0;
    for (double& bucket : s.SB_min) bucket = 0;
    s.SB_tm_cikl_1 = s.SB_AvtAkt_ED = s.SB_AvtAkt_VD = 0;
    s.SB_tm_VTM = s.SB_m_tm_VTM = 0;
}

/// His vitals and experience as they stand now: his needs cycle writes them back only every
/// cycle, and a hit or a kill since would be lost. One who has not yet read his slot leaves it.
void take_vitals(ob_sistem& s) {
    for (int n = 1; n <= 8; ++n) {
        const ob_osn_Un_pex* u = s.S[n].id_sold.get();
        if (u && s.S[n].aktiv == 1 && u->sold_N == n && u->start_pr == 0) skr_dann_cikl(*u, s);
    }
}

void take_snapshot(ob_sistem& s) {
    engine::Storage& st = s.world().storage();
    take_vitals(s);
    clear_defences(s);
    record_machines(s);
    record_defences(s);
    const CarryOver kept = keep(s);
    if (ob_sis_boi* battle = s.world().first<ob_sis_boi>()) gather_buildings(s, *battle);
    // The group end's cards are offered right after this; the snapshot a choice asks for
    // finds none waiting.
    s.ojid_priz = s.load_priz_ak == 1 ? 1 : 0;
    write_snapshot_records(st, s);
    put_back(s, kept);  // the running buildings still hand their time over when the squad leaves
    for (int n = 1; n <= 8; ++n) {
        stage_soldier(s, n);
        s_sold_boi(st, n, s);
    }
    finish_snapshot(st, s);
}

}  // namespace

void serve_snapshot(ob_sistem& s) {
    remember_start(s);
    if (s.save_boi == SnapshotRequest::served_next_frame) {
        take_snapshot(s);
        s.save_boi = SnapshotRequest::none;
    }
    if (s.save_boi == SnapshotRequest::asked) s.save_boi = SnapshotRequest::served_next_frame;
}

}  // namespace holdout
