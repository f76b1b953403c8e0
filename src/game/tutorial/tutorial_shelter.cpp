// The tutorial's shelter stage: four buildings put up one after another by different
// soldiers, the generator fuelled, a research started, a workbench job ordered, a soldier
// promoted and re-armed, and one sent out on a supply search. The lock is on throughout but
// for the promotion, whose cards take taps of their own.

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/development/promotion_cards.h"
#include "game/development/weapon_research.h"
#include "game/research/production.h"
#include "game/research/research_screen.h"
#include "game/shelter/construction_card.h"
#include "game/shelter/cycle_building.h"
#include "game/shelter/unique_buildings.h"
#include "game/soldiers/soldier_menu.h"
#include "game/tutorial/start_markers.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_watch.h"

namespace holdout {

using namespace tutorial;

namespace {

// The four building spots along the shelter's floor, left to right: generator, warehouse,
// command centre, workbench. Soldiers stand on the floor; the pointer sits 25 px above it.
constexpr double floor_y = 1300, spot_point_y = 1275;
constexpr double generator_x = 2000, warehouse_x = 2200, command_x = 2400, workbench_x = 2600;
// The idle soldiers wait about here; the one nearest is shown next.
constexpr engine::Point idle_soldiers{1200, 1200};
// The extra search point on the upper floor, at the far left.
constexpr engine::Point search_point{100, 625};

// Layout positions of the controls the steps point at.
constexpr double bar_y = 835;
constexpr double deselect_x = 1500, context_x = 1360, soldier_menu_x = 1220;
constexpr engine::Point generator_card{1200, 425}, warehouse_card{400, 425}, command_card{800, 425},
    workbench_card{960, 285};
// A build card is pointed at its middle, where its building's picture is: the hand comes in
// from below right and stands this far off, over the card's lower corner clear of the picture
// and of the price under it.
constexpr double card_picture_clearance = 90;
constexpr engine::Point fuel_amount{1020, 835}, first_recipe{1370, 655}, second_recipe{1370, 495},
    panel_place{800, 710}, close_panel{1500, 835};
constexpr engine::Point first_branch{180, 135}, first_node{950, 150}, confirm_research{800, 550};
constexpr engine::Point class_tab{180, 230}, weapons_tab{180, 340}, close_tab{180, 780}, second_main_weapon{1130, 625};
constexpr double speed_x = 1100;
// The workbench's first job, made short so that it is done at once.
constexpr double short_job_frames = 30;

engine::Point spot(double x) {
    return {x, spot_point_y};
}

template <class Building>
bool finished(engine::World& w) {
    const Building* b = w.first<Building>();
    return b && b->active();
}

template <class Building>
void finish(engine::World& w) {
    if (Building* b = w.first<Building>(); b && b->site()) b->Aktiv_A = 1;
}

}  // namespace

void ob_trng::pick_soldier(double next, engine::Point from, engine::Point then_point) {
    engine::World& w = world();
    if (ob_osn_Unit* u = w.nearest<ob_osn_Unit>(from.x, from.y)) point_at(figure_point(*u), PointerSide::lower_right);
    const bool picked = akt_trng == 1 ? unit_menu_open(w) : menu_replaced(w);
    if (!picked) return;
    point_at(then_point);
    akt_trng = next;
}

void ob_trng::walk_to_spot(double next, double spot_x) {
    engine::World& w = world();
    if (!someone_at(w, spot_x, floor_y)) return;
    if (w.exists<ob_k_str>()) {
        park();
        akt_trng = next;
    } else if (unit_menu_open(w)) {
        point_at_bar(Anchor::bottom_right, context_x, bar_y);
    } else {
        point_at(spot(spot_x));
    }
}

void ob_trng::build_from_card(double next, double spot_x, engine::Point card, bool built) {
    engine::World& w = world();
    if (!someone_at(w, spot_x, floor_y) || !w.exists<ob_k_str>()) return;
    if (built) {
        park();
        akt_trng = next;
    } else {
        point_at(Anchor::top_centre, card.x, card.y, PointerSide::lower_right, card_picture_clearance);
    }
}

void ob_trng::shelter() {
    engine::World& w = world();
    if (!w.exists<ob_osn_Un_pex>()) return;
    blok_kntr = 1;

    // The generator.
    if (akt_trng == 0) {
        open_tutorial_dialogue(w, 8110, false);
        akt_trng = 1;
    }
    if (akt_trng == 1) pick_soldier(2, idle_soldiers, spot(generator_x));
    if (akt_trng == 2 && !unit_menu_open(w)) {
        park();
        akt_trng = 3;
    }
    if (akt_trng == 3) walk_to_spot(4, generator_x);
    if (akt_trng == 4) build_from_card(5, generator_x, generator_card, w.exists<str_energ>());
    if (akt_trng == 5) {
        open_tutorial_dialogue(w, 8111);
        akt_trng = 11;
    }

    // The warehouse.
    if (akt_trng == 11) {
        pick_soldier(12, idle_soldiers, spot(warehouse_x));
        if (akt_trng == 12) camera_to(spot(warehouse_x));
    }
    if (akt_trng == 12 && !unit_menu_open(w)) {
        park();
        akt_trng = 14;
    }
    if (akt_trng == 14) walk_to_spot(15, warehouse_x);
    if (akt_trng == 15) build_from_card(17, warehouse_x, warehouse_card, w.exists<str_sklad>());
    if (akt_trng == 17) {
        open_tutorial_dialogue(w, 8112);
        akt_trng = 21;
    }

    // The command centre.
    if (akt_trng == 21) {
        pick_soldier(22, idle_soldiers, spot(command_x));
        if (akt_trng == 22) camera_to(spot(command_x));
    }
    if (akt_trng == 22 && !unit_menu_open(w)) {
        park();
        akt_trng = 23;
    }
    if (akt_trng == 23) walk_to_spot(24, command_x);
    if (akt_trng == 24) build_from_card(25, command_x, command_card, w.exists<str_komand>());
    if (akt_trng == 25) {
        const bool powered = finished<str_energ>(w);
        open_tutorial_dialogue(w, powered ? 8115 : 8114);
        akt_trng = powered ? 31 : 27;
    }
    if (akt_trng == 27 && finished<str_energ>(w)) {
        open_tutorial_dialogue(w, 8115);
        akt_trng = 31;
    }

    // Fuel into the generator.
    if (akt_trng == 31) pick_soldier(32, {generator_x, floor_y}, spot(generator_x));
    if (akt_trng == 32) fuel_generator();
    if (akt_trng == 33 && someone_at(w, generator_x, floor_y)) {
        point_at(Anchor::bottom_right, panel_place.x, panel_place.y);
        if (!w.exists<ob_pp_Delo>()) {
            park();
            akt_trng = 34;
        }
    }
    if (akt_trng == 34) {
        open_tutorial_dialogue(w, 8117);
        akt_trng = 41;
    }

    // The workbench.
    if (akt_trng == 41) pick_soldier(42, idle_soldiers, spot(workbench_x));
    if (akt_trng == 42 && !unit_menu_open(w)) {
        park();
        akt_trng = 43;
    }
    if (akt_trng == 43) walk_to_spot(44, workbench_x);
    if (akt_trng == 44) build_from_card(45, workbench_x, workbench_card, w.exists<str_verstak>());
    if (akt_trng == 45) {
        open_tutorial_dialogue(w, 8118);
        akt_trng = 51;
    }

    // A research at the command centre.
    if (akt_trng == 51) {
        finish<str_komand>(w);
        pick_soldier(52, {command_x, floor_y}, spot(command_x));
    }
    if (akt_trng == 52) start_research_tabs();
    if (akt_trng == 53) confirm_first_research();
    if (akt_trng == 54 && w.exists<obosn_nk1_k2>()) {
        open_tutorial_dialogue(w, 8119);
        akt_trng = 71;
    }

    // A job at the workbench.
    if (akt_trng == 71) pick_soldier(72, {workbench_x, floor_y}, spot(workbench_x));
    if (akt_trng == 72) order_workbench_job();
    if (akt_trng == 74) {
        w.set_frame_rate(normal_frame_rate);
        if (str_verstak* bench = w.first<str_verstak>()) {
            bench->max_lstr = short_job_frames;
            bench->vrem_b = 0;
        }
        open_tutorial_dialogue(w, 8120);
        akt_trng = 81;
    }

    // A class promotion and a new main weapon for the generator's soldier.
    if (akt_trng == 81) {
        const ob_osn_Un_pex* u = w.nearest<ob_osn_Un_pex>(generator_x, floor_y);
        if (is_selected(u)) {
            park();
            akt_trng = 82;
        } else {
            point_at(spot(generator_x));
        }
    }
    if (akt_trng == 82) {
        if (!w.exists<obosn_or1_k2>()) {
            point_at_bar(Anchor::bottom_right, soldier_menu_x, bar_y);
        } else if (w.exists<ob_osapg_un>()) {
            park();
            akt_trng = 83;
        } else {
            point_at(Anchor::top_left, class_tab.x, class_tab.y);
        }
    }
    if (akt_trng == 83) {
        // The promotion cards take their own taps: the choice of class is the player's.
        blok_kntr = 0;
        if (!w.exists<ob_osapg_un>()) akt_trng = 84;
    }
    if (akt_trng == 84) {
        if (!w.exists<obosn_or1_k2>()) {
            point_at_bar(Anchor::bottom_right, soldier_menu_x, bar_y);
        } else if (w.exists<ob_osnor_upg>()) {
            park();
            akt_trng = apgr_kompl == 1 ? 85 : 82;
        } else {
            point_at(Anchor::top_left, weapons_tab.x, weapons_tab.y);
        }
    }
    if (akt_trng == 85) {
        if (w.count<ob_opis_or2>() < 2)
            point_at(Anchor::top_left, weapons_tab.x, weapons_tab.y);
        else
            point_at(Anchor::top_left, second_main_weapon.x, second_main_weapon.y, PointerSide::lower_right);
        const ob_osn_Un_pex* u = w.nearest<ob_osn_Un_pex>(generator_x, floor_y);
        if (u && u->S3_RR == 0) akt_trng = 86;
    }
    if (akt_trng == 86) {
        point_at(Anchor::top_left, close_tab.x, close_tab.y);
        if (!w.exists<obosn_or1_k2>()) {
            park();
            akt_trng = 87;
        }
    }
    if (akt_trng == 87) {
        w.set_frame_rate(normal_frame_rate);
        w.create<ob_dop_Poisk>(search_point.x, search_point.y);
        open_tutorial_dialogue(w, 8121);
        akt_trng = 91;
    }

    // A supply search from the new search point.
    if (akt_trng == 91) pick_soldier(92, idle_soldiers, search_point);
    if (akt_trng == 92) {
        camera_to(search_point);
        point_at(search_point);
        if (!unit_menu_open(w)) {
            park();
            akt_trng = 93;
        }
    }
    if (akt_trng == 93) {
        if (w.frame_rate() >= triple_frame_rate)
            park();
        else if (unit_menu_open(w))
            point_at_bar(Anchor::bottom_right, deselect_x, bar_y);
        else
            point_at_bar(Anchor::bottom_centre, speed_x, bar_y);
        if (w.count<ob_osn_Un_pex>() < 7) {
            akt_trng = 0;
            open_tutorial_dialogue(w, 8122);
        }
    }
}

void ob_trng::fuel_generator() {
    engine::World& w = world();
    if (!someone_at(w, generator_x, floor_y)) return;
    const double fuel = sistem(w).rs_tp0;
    if (const ob_pp_plan* card = w.first<ob_pp_plan>()) {
        if (fuel == 0)
            point_at(Anchor::bottom_right, close_panel.x, close_panel.y);
        else if (card->card.res_1 == 1)
            point_at(Anchor::bottom_right, fuel_amount.x, fuel_amount.y);
        else
            // straight down onto the card's middle, clear of the fuel and stock figures beside it
            point_at(Anchor::bottom_right, first_recipe.x, first_recipe.y, PointerSide::above);
        return;
    }
    if (fuel == 0) {
        park();
        akt_trng = 33;
    } else {
        point_at_bar(Anchor::bottom_right, context_x, bar_y);
    }
}

void ob_trng::start_research_tabs() {
    engine::World& w = world();
    if (!someone_at(w, command_x, floor_y)) return;
    if (!w.exists<obosn_nk1_k2>()) {
        point_at_bar(Anchor::bottom_right, context_x, bar_y);
    } else if (w.exists<obosn_nk2_k2>()) {
        park();
        akt_trng = 53;
    } else {
        point_at(Anchor::top_left, first_branch.x, first_branch.y);
    }
}

void ob_trng::confirm_first_research() {
    // The research is made at the command centre, yet this step waits on the workbench's
    // soldier too: he stands by while the other chooses.
    engine::World& w = world();
    if (!someone_at(w, workbench_x, floor_y)) return;
    if (!w.exists<obosn_nk3_k1>()) {
        // The node's cost stands at its upper right: the hand comes in from below, leaving it in sight.
        point_at(Anchor::top_left, first_node.x, first_node.y, PointerSide::lower_right);
        return;
    }
    const str_komand* centre = w.first<str_komand>();
    if (centre && centre->nnauki > 0) {
        park();
        akt_trng = 54;
    } else {
        point_at(Anchor::top_centre, confirm_research.x, confirm_research.y);
    }
}

void ob_trng::order_workbench_job() {
    engine::World& w = world();
    finish<str_verstak>(w);
    const str_verstak* bench = w.first<str_verstak>();
    const bool ordered = bench && bench->nnauki == 1;
    if (w.exists<ob_pp_Delo>()) {
        point_at(Anchor::bottom_right, second_recipe.x, second_recipe.y);
    } else if (ordered) {
        park();
        akt_trng = 74;
    } else {
        point_at_bar(Anchor::bottom_right, context_x, bar_y);
    }
}

}  // namespace holdout
