// Selecting a soldier by a tap, the move and search orders a tap marker hands him, hiding
// the markers of posts already held, and the copy of his post for the battle snapshot.

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/tap_marker.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/machines/battle_car.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {

namespace {

// Voice lines: selected, move order, search order; the weak line is ten more.
constexpr double line_selected = 110, line_moving = 111, line_searching = 112, weak_line_offset = 10;
// Robot cues, each the first of an even pair: on selection, on a move order.
constexpr double robot_selected = 5404, robot_moving = 5406;

// These lines answer the player's own taps, so they are spoken wherever he stands: the view
// may have moved on before the order is given.
void say(ob_osn_Un_pex& u, double line) {
    ob_sistem* s = find_sistem(u.world());
    if (!s) return;
    if (u.slabost == 1) line += weak_line_offset;
    s->Klass_3 = u.dop_golos * 1000 + line;
}

void robot_cue(ob_osn_Un_pex& u, double first) {
    if (u.Cik_Ak != soldier_state::in_robot) return;
    if (ob_sistem* s = find_sistem(u.world())) s->Klass_4 = first + (u.world().random().random(1) < 0.5 ? 0 : 1);
}

/// Every card of the first and second tap layers slides out.
void close_panels(engine::World& w) {
    for (ob_knop_1& card : w.each<ob_knop_1>()) card.Aktiv_D = 2;
    for (ob_knop_2& card : w.each<ob_knop_2>()) card.Aktiv_D = 2;
}

}  // namespace

void ob_osn_Un_pex::clear_pending_order() {
    d_aktiv_go = 0;
    d_ftgo_x = 0;
    d_ftgo_y = 0;
    zaval = 0;
}

void ob_osn_Un_pex::back_to_battle_bar() {
    if (ob_sis_boi* boi = world().first<ob_sis_boi>()) {
        boi->aktiv_id = {};
        boi->aktiv_A = BarState::build_general_bar;
    }
}

void ob_osn_Un_pex::selection() {
    engine::World& w = world();
    robot_cue(*this, robot_selected);
    say(*this, line_selected);
    clear_pending_order();
    // He alone is selected.
    for (ob_osn_Unit& unit : w.each<ob_osn_Unit>()) unit.Aktiv_Klik = 0;
    request_tap_markers(w);
    // The sortie buttons of a ready car or turret under him are closed and offered here
    // (states 20-699) by the machines.
    skr_del_kontcar(w);
    if (Cik_Ak >= soldier_state::arrived && Cik_Ak < soldier_state::in_car) soz_contr_car(*this);
    if (ob_sis_boi* boi = w.first<ob_sis_boi>()) {
        boi->aktiv_A = BarState::build_soldier_bar;
        boi->aktiv_id = engine::Handle<ob_osn_Un_pex>(this);
    }
    Aktiv_Klik = 2;
}

void ob_osn_Un_pex::orders() {
    if (soldier_state::on_a_ladder(Cik_Ak) || Cik_Ak == soldier_state::in_car) {
        clear_pending_order();
        return;
    }
    if (d_aktiv_go <= 0) return;
    if (d_aktiv_go == num(ControlPointKind::search_post))
        take_search_order();
    else
        take_move_order();
}

void ob_osn_Un_pex::take_search_order() {
    say(*this, line_searching);
    poisk_sh = 1;
    psk_x = d_ftgo_x;
    psk_y = d_ftgo_y;
    Aktiv_Klik = 0;
    back_to_battle_bar();
    // Both sortie buttons are closed here by the machines.
    skr_del_kontcar(world());
    close_panels(world());
}

void ob_osn_Un_pex::take_move_order() {
    robot_cue(*this, robot_moving);
    say(*this, line_moving);
    aktiv_go = d_aktiv_go;
    ftgo_x = d_ftgo_x;
    ftgo_y = d_ftgo_y;
    osn_zaval = zaval;
    skr_akgo_sv();
    rabota = 0;
    aktv_lin2 = 0;
    depth = depth_normal;
    clear_pending_order();
    if (!soldier_state::in_vehicle(Cik_Ak)) Cik_Ak = soldier_state::plan;
    Aktiv_Klik = 0;
    back_to_battle_bar();
    // The car's sortie button is closed here by the machines.
    close_car_sorties(world());
    close_panels(world());
}

void ob_osn_Un_pex::skr_akgo_sv() {
    ob_sistem* s = find_sistem(world());
    if (!s) return;
    SoldierPost& post = s->SN[sold_N];
    post.aktgo = aktiv_go;
    post.cor_x = d_ftgo_x;
    post.cor_y = d_ftgo_y;
    post.zavl = osn_zaval;
}

void ob_osn_Un_pex::marker_hiding() {
    if (aktD == 2 && mark_post_taken(world(), ftgo_x, ftgo_y)) aktD = 0;
}

}  // namespace holdout
