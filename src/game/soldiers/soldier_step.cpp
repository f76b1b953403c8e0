// The soldier's frame step: the blocks that run every frame in a fixed order, and those of
// them that are not action states (frame start, weakness, the search loop, the fight begun
// on the way, level-up and the pose). Selection and orders are in soldier_orders.cpp, the
// movement and arrival states in soldier_movement.cpp.

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/exploration/building_search.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_pose.h"
#include "game/soldiers/soldier_states.h"
#include "game/soldiers/soldier_work.h"

namespace holdout {

namespace {

// Weakness: frames a weak soldier stands before he collapses, and his walking cap.
constexpr double collapse_after = 900;
constexpr double weak_pace_cap = 0.5;
// Experience a level asks for, times the level.
constexpr double experience_per_level = 350;
// A search walk has arrived this close to its point.
constexpr double search_reach = 10;
// The soldier's box: about 40 wide and 110 high, his feet on the floor line.
constexpr engine::Rect soldier_box{-20, -110, 20, 0};

}  // namespace

void ob_osn_Un_pex::create() {
    ob_osn_Unit::create();
    givoi = 1;
    box = soldier_box;
    collide_with<ob_Vrag_A>();
    depth = depth_normal;
    ftgo_x = x;
    ftgo_y = y;
    body_sheets = person_sheets(world().sheets());
    pose_stand(*this);
    stand_in_first_pose(body, x, y);
}

void ob_osn_Un_pex::step() {
    frame_start();
    // A recompute hands the firing states their weapons' finished values.
    const bool recomputing = rasch_or != 0;
    recompute_stats();
    if (recomputing) load_slot_weapons();
    needs_cycle_step();
    weakness();
    search_loop();
    if (!alive()) return;  // he left for a building search
    fight_on_the_way();
    level_up();
    pose_stepping();
    if (Aktiv_Klik == 1) selection();
    if (Aktiv_Klik == 2) orders();
    marker_hiding();
    movement();
    melee_loop();
    secondary_loop();
    main_loop();
    work_states(*this);
    rest_and_clearing_states(*this);
    grenade_throw();
    machine_states();
    grenade_lookahead();
    // Reloading runs in every state.
    reload();
    removal_and_death();
    if (!alive()) return;
    intake();
    // Then the main weapon's target-zone lines.
}

void ob_osn_Un_pex::frame_start() {
    if (const ob_sistem* s = find_sistem(world())) x_speed = s->x_klass_speed;
    body.x_VTM = x_VTM;
}

void ob_osn_Un_pex::weakness() {
    if (slabost != 1) {
        if (tm_slbst > 0) tm_slbst -= 1;
        return;
    }
    rs_slabt = 3;
    if (sk_sis > weak_pace_cap) sk_sis = weak_pace_cap;
    tm_slbst += 1;
    const bool at_rest = Cik_Ak >= 20 && Cik_Ak <= 300 && !(Cik_Ak >= 240 && Cik_Ak <= 249);
    if (tm_slbst > collapse_after && at_rest) {
        Cik_Ak = soldier_state::standby;
        sk_sis = 0;
        rabota = 0;
        depth = depth_working;
        pose_collapse(*this);
        tm_slbst = 0;
    }
}

void ob_osn_Un_pex::walk_start() {
    osn_zaval = 0;
    rabota = 0;
    aktv_lin2 = 0;
    depth = depth_normal;
    clear_pending_order();
    if (!soldier_state::in_vehicle(Cik_Ak)) Cik_Ak = soldier_state::plan;
}

void ob_osn_Un_pex::search_loop() {
    if (poisk_sh <= 0) return;
    if (Aktiv_Klik > 0) {
        // A tap breaks the loop off; the selection follows in this frame. A soldier inside
        // a vehicle keeps his vehicle state.
        sk_sis = 0;
        ak_org = 0;
        pose_stand(*this);
        if (!soldier_state::in_vehicle(Cik_Ak)) Cik_Ak = soldier_state::standby;
        poisk_sh = 0;
        return;
    }
    if (poisk_sh == 1) {
        // A walk set out from a ladder would leave him hanging between floors: it waits
        // until he has stepped off.
        if (Cik_Ak >= soldier_state::mount && Cik_Ak <= soldier_state::settle) return;
        if (slabost == 1) {
            tm_slbst = collapse_after;
            poisk_sh = 0;
            if (!soldier_state::in_vehicle(Cik_Ak)) Cik_Ak = soldier_state::search_given_up;
            return;
        }
        poisk_sh = 2;
        aktiv_go = 50;
        ftgo_x = psk_x;
        ftgo_y = psk_y;
        walk_start();
        return;
    }
    if (poisk_sh == 2) {
        const double dx = x - psk_x, dy = y - psk_y;
        if (dx * dx + dy * dy < search_reach * search_reach) poisk_sh = 3;
        return;
    }
    if (poisk_sh == 3) {
        // The last soldier in the room, or one in a vehicle, waits at the point.
        if (world().count<ob_osn_Un_pex>() < 2 || soldier_state::in_vehicle(Cik_Ak)) return;
        poisk_sh = 4;
        leave_for_search(*this);
        destroy();
        return;
    }
    if (poisk_sh == 11 || poisk_sh == 12) walk_by_warehouse();
}

void ob_osn_Un_pex::walk_by_warehouse() {
    const str_sklad* store = world().first<str_sklad>();
    if (store == nullptr) return;  // he waits until there is one
    if (poisk_sh == 11) {
        if (Cik_Ak >= soldier_state::mount && Cik_Ak <= soldier_state::settle) return;
        poisk_sh = 12;
        aktiv_go = 50;
        ftgo_x = store->x;
        ftgo_y = store->y;
        walk_start();
        return;
    }
    const double dx = x - store->x, dy = y - store->y;
    if (dx * dx + dy * dy >= search_reach * search_reach) return;
    if (psk_x == 0 && psk_y == 0) {
        // Revived, he has no search point to go back to: the walk ends here.
        poisk_sh = 0;
        if (!soldier_state::in_vehicle(Cik_Ak)) Cik_Ak = soldier_state::arrived;
        return;
    }
    poisk_sh = 1;
}

void ob_osn_Un_pex::fight_on_the_way() {
    if (aktiv_dopgo != 1) return;
    if (Cik_Ak < 20 || Cik_Ak > 50) {
        aktiv_dopgo = 0;
        if (!soldier_state::in_vehicle(Cik_Ak)) Cik_Ak = soldier_state::plan;
    }
}

void ob_osn_Un_pex::level_up() {
    if (NV_opiy <= experience_per_level * NV_lvla) return;
    akt_plus = 1;
    NV_opiy = 0;
    NV_lvla += 1;
    NV_bons += 1;
}

void ob_osn_Un_pex::pose_stepping() {
    update_person(body, x, y, ak_org > 0);
}

}  // namespace holdout
