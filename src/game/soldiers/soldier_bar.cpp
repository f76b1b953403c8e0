// The soldier bar's command buttons: placement and slide, what each shows while its soldier
// is selected, and what a tap on it does. The combat actions at the bar's left end are in
// soldier_bar_actions.cpp.

#include "game/soldiers/soldier_bar.h"

#include <assets/sheet_ids.h>

#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/tap_marker.h"
#include "game/core/codes.h"
#include "game/core/menu_card.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/development/weapon_research.h"
#include "game/machines/robot.h"
#include "game/missions/goal_element.h"
#include "game/research/research_screen.h"
#include "game/shelter/building.h"
#include "game/shelter/construction_card.h"
#include "game/soldiers/backpack.h"
#include "game/soldiers/cancel_buttons.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_menu.h"
#include "game/soldiers/soldier_states.h"
#include "game/soldiers/soldier_work_steps.h"
#include "game/soldiers/warehouse_screen.h"

namespace holdout {

namespace {

constexpr double bar_depth = -9000;
/// Half the side of a button's square plate (the interface sheet's frames are 90 px).
constexpr double plate_half = 45;
constexpr double backpack_cue = 5142;
// Icons of the interface sheet.
constexpr double icon_backpack = 2, icon_goal = 6, icon_unavailable = 12, icon_debris = 13, icon_working = 17,
                 icon_robot_board = 21, icon_robot_leave = 22, icon_robot_turn = 23;

/// `blok_k` of the backpack-or-robot button.
enum class BagAction : int { nothing = 0, backpack = 1, board_robot = 2, leave_robot = 3 };

bool is_code(double code, SoldierCard c) {
    return code == num(c);
}

/// The context button's table by order kind.
struct ContextRow {
    ControlPointKind kind;
    ContextAction action;
    double icon;
};
constexpr ContextRow context_rows[] = {
    {ControlPointKind::building_spot, ContextAction::build_panel, 1},
    {ControlPointKind::trap_spot, ContextAction::trap_panel, 14},
    {ControlPointKind::vehicle_bay_left, ContextAction::left_garage, 16},
    {ControlPointKind::vehicle_bay_right, ContextAction::right_garage, 16},
    {ControlPointKind::wall_spot_left, ContextAction::left_wall, 15},
    {ControlPointKind::wall_spot_right, ContextAction::right_wall, 15},
    {ControlPointKind::mission_post, ContextAction::goal_element, icon_goal},
};

/// The site a context action builds where the soldier stands, by name.
std::string_view site_for(ContextAction a) {
    switch (a) {
        case ContextAction::left_wall:
            return "str_stena_L";
        case ContextAction::right_wall:
            return "str_stena_R";
        case ContextAction::left_garage:
            return "str_Avto_L";
        case ContextAction::right_garage:
            return "str_Avto_R";
        default:
            return {};
    }
}

/// The robot he drives (he sits in it), or null.
Ob_OsnRobt* driven_robot(engine::World& w, const ob_osn_Un_pex& u) {
    if (u.Cik_Ak != soldier_state::in_robot) return nullptr;
    for (Ob_OsnRobt& r : w.each<Ob_OsnRobt>())
        if (r.vodila.get() == &u) return &r;
    return w.first<Ob_OsnRobt>();
}

/// The robot standing where he stands: with several, the one he is on is boarded.
Ob_OsnRobt* robot_under(engine::World& w, const ob_osn_Un_pex& u) {
    for (Ob_OsnRobt& r : w.each<Ob_OsnRobt>())
        if (std::abs(r.x - u.x) <= Ob_OsnRobt::half_width && std::abs(r.y - u.y) <= 1) return &r;
    return nullptr;
}

}  // namespace

ContextChoice context_for_order(double aktiv_go) {
    for (const ContextRow& r : context_rows)
        if (aktiv_go == num(r.kind)) return {r.action, r.icon};
    return {ContextAction::nothing, icon_unavailable};
}

void end_selection(engine::World& w) {
    for (ob_osn_Unit& unit : w.each<ob_osn_Unit>()) unit.Aktiv_Klik = 0;
    // The car's and turret's sortie buttons.
    set_on_named_type(w, "ob_cont_car", "Aktiv_D", 2);
    set_on_named_type(w, "ob_cont_tyr", "Aktiv_D", 2);
    if (ob_sis_boi* boi = w.first<ob_sis_boi>()) {
        boi->aktiv_A = BarState::build_general_bar;
        boi->aktiv_id = {};
    }
    close_tap_markers(w);
    // Nothing that acts on the soldier stays open once he is no longer selected.
    close_layer_1(w);
    close_layer_2(w);
}

void ob_menu_un::create() {
    MenuCard::create();
    depth = bar_depth;
    box = engine::Rect{-half, -half, half, half};
}

CardStyle ob_menu_un::style() const {
    CardStyle s;
    s.step = 2;
    s.tap_cue = false;  // the tap cue is requested before the action, which may change it
    // Command buttons keep to the right edge, the combat actions to the left; all to the bottom.
    s.anchor = knop_kntr > 20 ? CardAnchor::bottom_left : CardAnchor::bottom_right;
    s.pinned = true;
    return s;
}

void ob_menu_un::first_step() {
    n_ris = knop_kntr - 1;
    if (const ob_sis_boi* boi = world().first<ob_sis_boi>()) soldier = boi->aktiv_id;
    if (is_code(knop_kntr, SoldierCard::quick_slot) || (knop_kntr >= 28 && knop_kntr <= 33)) {
        const ob_sistem& s = sistem(world());
        const ob_osn_Un_pex* u = soldier.get();
        knop_kntr = quick_slot_code(s.kntr_rkz, s.vig_drod, u ? u->stats.tip_upgor : 0);
        if (knop_kntr == 0) {
            destroy();
            return;
        }
        n_ris = knop_kntr - 1;
    }
}

void ob_menu_un::step() {
    if (Aktiv_D == 2) {
        // The command buttons slide out by 1 a step, slower than they came in.
        start_mn = 4;
        x_gran += 1;
        if (x_gran > 10) destroy();
        return;
    }
    if (start_mn == num(CardEntry::created)) {
        first_step();
        if (!alive()) return;
    }
    if (klik_pslap != 0) {
        if (klik_pslap == knop_kntr) Aktiv_Klik = 1;
        klik_pslap = 0;
    }
    if (fully_in()) {
        if (ob_osn_Un_pex* u = soldier.get()) {
            watch(*u);
        } else {
            Aktiv_D = 2;
        }
    }
    MenuCard::step();
}

void ob_menu_un::watch(ob_osn_Un_pex& u) {
    if (is_code(knop_kntr, SoldierCard::deselect)) watch_deselect(u);
    if (is_code(knop_kntr, SoldierCard::backpack)) watch_backpack(u);
    if (is_code(knop_kntr, SoldierCard::context)) watch_context(u);
    if (combat_action()) watch_combat(u);
}

void ob_menu_un::watch_deselect(ob_osn_Un_pex& u) {
    engine::World& w = world();
    if (!w.exists<ob_tock_kk>()) return;
    if (soldier_state::on_a_ladder(u.Cik_Ak)) close_tap_markers(w);
    if (u.Cik_Ak == soldier_state::in_car) Aktiv_Klik = 1;
}

void ob_menu_un::watch_backpack(ob_osn_Un_pex& u) {
    blok_k = num(BagAction::backpack);
    n_ris = icon_backpack;
    for (ob_menu_un& b : world().each<ob_menu_un>()) b.Aktv_Razv = 0;
    if (const Ob_OsnRobt* robot = driven_robot(world(), u)) {
        if (robot->Djostik == num(RobotWalk::stand)) {
            blok_k = num(BagAction::leave_robot);
            n_ris = icon_robot_leave;
            for (ob_menu_un& b : world().each<ob_menu_un>()) b.Aktv_Razv = 1;
        } else {
            blok_k = num(BagAction::nothing);
            n_ris = icon_unavailable;
        }
    } else if (const Ob_OsnRobt* idle = robot_under(world(), u); idle && idle->Aktivation == 0) {
        blok_k = num(BagAction::board_robot);
        n_ris = icon_robot_board;
    }
}

void ob_menu_un::watch_context(ob_osn_Un_pex& u) {
    ris_misng = 0;
    if (Aktv_Razv == 1) {
        blok_k = num(ContextAction::robot_turn);
        n_ris = icon_robot_turn;
        return;
    }
    blok_k = num(ContextAction::nothing);
    n_ris = icon_unavailable;
    // Walking, climbing, or fighting on the way to his post: the post's action is not his yet.
    const bool on_the_way = (u.Cik_Ak >= 9 && u.Cik_Ak <= 19) || u.aktiv_dopgo == 1;
    if (!on_the_way) {
        const ContextChoice c = context_for_order(u.aktiv_go);
        blok_k = num(c.action);
        n_ris = c.icon;
        if (c.action == ContextAction::goal_element) {
            if (const ob_osn_miss_el* goal = world().first<ob_osn_miss_el>()) {
                ris_misng = 1;
                nmsng_ris = goal->nom_str;
            }
        }
    }
    // The shovel only while the pile still takes work where he stands, as its tap needs: one a
    // comrade cleared before he got there left him a shovel that took taps and did nothing.
    if (u.osn_zaval == 1 && work_place_here(world(), u.x, u.y)) n_ris = icon_debris;
    if (u.rabota == 1) n_ris = icon_working;
}

bool ob_menu_un::act() {
    ob_sistem& s = sistem(world());
    s.Klass_4 = InterfaceCue::tap;
    if (ob_osn_Un_pex* u = soldier.get()) tap(*u, s);
    return true;
}

void ob_menu_un::tap(ob_osn_Un_pex& u, ob_sistem& s) {
    engine::World& w = world();
    if (is_code(knop_kntr, SoldierCard::deselect)) {
        end_selection(w);
    } else if (is_code(knop_kntr, SoldierCard::reload)) {
        if (u.S3_RR > 0 && u.S3_RR < u.max_RR3) {
            s.Klass_4 = 0;
            u.S3_RR = 0;
        } else {
            s.Klass_4 = InterfaceCue::refused;
        }
        if (u.S2_RR < u.max_RR2) u.S2_RR = 0;
    } else if (is_code(knop_kntr, SoldierCard::backpack)) {
        if (blok_k == num(BagAction::backpack)) {
            s.Klass_4 = backpack_cue;
            ob_mn_ryczak::open(w);
        } else if (blok_k == num(BagAction::board_robot)) {
            Ob_OsnRobt* robot = robot_under(w, u);
            if (robot && robot->board(u)) s.Klass_4 = 0;
        } else if (blok_k == num(BagAction::leave_robot)) {
            Ob_OsnRobt* robot = driven_robot(w, u);
            if (robot && robot->get_out()) s.Klass_4 = 0;
        } else if (n_ris == icon_unavailable) {
            s.refusal_mark.show();  // in a walking robot: nothing to open, as on the context button
        }
    } else if (is_code(knop_kntr, SoldierCard::soldier_menu)) {
        if (research_screen_open(w)) return;
        u.akt_plus = 0;
        clear_published_prices(w);
        obosn_or1_k2::open(w);
    } else if (is_code(knop_kntr, SoldierCard::context)) {
        // The unavailable picture answers its tap with the tap cue alone; the refusal mark
        // shows the player that the tap was seen and that there is nothing to do here.
        if (!tap_context(u) && n_ris == icon_unavailable) s.refusal_mark.show();
    } else if (combat_action()) {
        tap_combat(u, s);
    }
}

bool ob_menu_un::tap_context(ob_osn_Un_pex& u) {
    engine::World& w = world();
    if (blok_k == num(ContextAction::robot_turn)) {
        Ob_OsnRobt* robot = driven_robot(w, u);
        if (robot && robot->turn_about()) sistem(w).Klass_4 = 0;
        return true;
    }
    if (u.Cik_Ak >= soldier_state::in_car) return false;
    if (work_place_here(w, u.x, u.y)) {
        // A soldier on a ladder stays on it: the toggle would strand him between floors.
        if (u.Cik_Ak >= soldier_state::mount && u.Cik_Ak <= soldier_state::settle) return false;
        u.Cik_Ak = soldier_state::arrived;
        u.rabota = u.rabota == 1 ? 0 : 1;
        return true;
    }
    // During a fight on the way his post is still ahead of him: nothing is built here.
    if (u.aktiv_dopgo == 1) return false;
    const auto action = static_cast<ContextAction>(static_cast<int>(blok_k));
    if (const std::string_view site = site_for(action); !site.empty()) {
        if (create_named_type(w, site, u.x, u.y)) {
            u.Cik_Ak = soldier_state::arrived;
            u.rabota = 1;
        }
        return true;
    }
    if (action == ContextAction::trap_panel) {
        open_trap_panel(w);
        return true;
    }
    if (action == ContextAction::build_panel) {
        open_build_panel(w);
        return true;
    }
    return false;
}

bool ob_menu_un::drawn() const {
    if (start_mn <= num(CardEntry::created)) return false;
    const engine::World& w = world();
    if (w.exists<ob_knop_2>() || w.exists<obosn_sklad>()) return false;
    return !combat_action() || (fully_in() && Aktiv_D == 0 && soldier.get());
}

engine::Rect ob_menu_un::plate_rect() const {
    if (!drawn()) return {0, 0, -1, -1};
    const engine::Point at = view_place();
    return world().camera().view_to_room(
        engine::Rect{at.x - plate_half, at.y - plate_half, at.x + plate_half, at.y + plate_half});
}

void ob_menu_un::draw(engine::Draw& d) {
    if (start_mn <= num(CardEntry::created)) return;
    engine::World& w = world();
    if (w.exists<ob_knop_2>() || w.exists<obosn_sklad>()) return;
    d.set_space(engine::Space::view);
    const engine::Point at = view_place();
    const double px = at.x, py = at.y;
    if (combat_action()) {
        if (fully_in() && Aktiv_D == 0 && soldier.get()) draw_combat(d, px, py);
        return;
    }
    // The button's picture is its plate: solid once it has faded half in, so that the street
    // never shows through a settled button.
    const double alpha = card_plate_alpha(0.9 - x_gran / 9);
    d.sprite(sheets::ris_Interf, n_ris, px + 5 * x_gran, py, 1, 1, 0, engine::Color::white(), alpha);
    if (n_ris == icon_goal && ris_misng == 1) {
        if (const ob_osn_miss_el* goal = w.first<ob_osn_miss_el>(); goal && goal->sheet != engine::SheetId::none)
            d.sprite(goal->sheet, nmsng_ris, px + 5 * x_gran, py, 0.5, 0.5, 0, engine::Color::white(),
                     0.65 - x_gran / 9);
    }
}

bool ob_menu_un::set_field(std::string_view name, double value) {
    if (name == "klik_pslap") {
        klik_pslap = value;
        return true;
    }
    if (name == "blok_k") {
        blok_k = value;
        return true;
    }
    return MenuCard::set_field(name, value);
}

void ob_menu_un::hash_state(std::uint64_t& hash) const {
    MenuCard::hash_state(hash);
    engine::hash_mix(hash, n_ris + 100 * blok_k);
    engine::hash_mix(hash, krat_RR + 10 * blok_drz);
}

}  // namespace holdout
