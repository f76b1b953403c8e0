// The tutorial's stages outside the shelter stage: the first steps, the first battle, the
// squad hall, the first location after it and the world map. Each block tests its sub-steps
// once a step, in table order, so a run of conditions that already hold goes through at once.

#include "engine/world.h"
#include "game/battle/battle_bar.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/core/tap_layers.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/machines/wall_site.h"
#include "game/save/save.h"
#include "game/soldiers/backpack.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_watch.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/map_camera.h"
#include "game/worldmap/map_node.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {

using namespace tutorial;

namespace {

// Where the first scene's squad leader is sent, and the two lines he crosses on the way.
constexpr engine::Point terminal_spot{960, 1125};
constexpr double left_the_capsules_x = 200, at_the_terminal_x = 850;

// The battle: the squad comes in around the start, and the first task is the left wall spot.
constexpr engine::Point battle_start{1475, 1275};
constexpr engine::Point wall_spot{1475, 950};
constexpr engine::Point wall_view{1275, 950};

// The squad hall: where the view starts, and the two givers the steps go to.
constexpr engine::Point hall_view{650, 875};
constexpr engine::Point alice_place{2300, 500};
constexpr engine::Point guard_place{800, 500};

// The world map's view is held on the squad marker's column at this height.
constexpr double map_view_y = 450;

// The soldier bar and the battle bar (layout positions, see their anchoring).
constexpr double bar_y = 835;
constexpr double deselect_x = 1500, context_x = 1360, backpack_x = 1080;
constexpr double extra_magazine_x = 395, special_attack_x = 675;
constexpr double leave_x = 500, pause_x = 900;
constexpr engine::Point tablets_item{780, 710};
constexpr engine::Point goal_signal{1500, 260};

bool exit_open(engine::World& w) {
    return sistem(w).aktv_exit_map == 1;
}

bool card_or_panel_open(engine::World& w) {
    return w.exists<ob_knop_1>() || w.exists<ob_knop_2>();
}

}  // namespace

// --- stage 1: the first steps ---------------------------------------------------------------

void ob_trng::first_steps() {
    engine::World& w = world();
    ob_osn_Un_pex* u = w.first<ob_osn_Un_pex>();
    if (!u) return;
    blok_kntr = 1;
    if (akt_trng == 0) {
        open_tutorial_dialogue(w, 8100, false);
        akt_trng = 1;
    }
    if (akt_trng == 1) {
        point_at(figure_point(*u), PointerSide::lower_right);
        if (is_selected(u)) {
            point_at(terminal_spot);
            akt_trng = 2;
        }
    }
    if (akt_trng == 2 && u->x > left_the_capsules_x) {
        park();
        akt_trng = 3;
    }
    if (akt_trng == 3 && u->x > at_the_terminal_x) {
        open_tutorial_dialogue(w, 8101, false);
        akt_trng = 4;
    }
    if (akt_trng == 4) {
        point_at(figure_point(*u), PointerSide::lower_right);
        if (is_selected(u)) akt_trng = 5;
    }
    if (akt_trng == 5) {
        if (unit_menu_open(w))
            point_at_bar(Anchor::bottom_right, backpack_x, bar_y);
        else
            park();
        if (w.exists<ob_mn_ryczak>()) {
            park();
            akt_trng = 6;
        }
    }
    if (akt_trng == 6) {
        if (w.exists<ob_mn_ryczak>())
            point_at(Anchor::bottom_right, tablets_item.x, tablets_item.y, PointerSide::lower_right);
        else
            park();
        if (sistem(w).rz_tab == 0) {
            park();
            akt_trng = 7;
        }
    }
    if (akt_trng == 7) {
        open_tutorial_dialogue(w, 8102);
        akt_trng = 0;
    }
}

// --- stage 20: the first battle -------------------------------------------------------------

void ob_trng::battle() {
    engine::World& w = world();
    blok_kntr = 0;
    if (!w.exists<ob_osn_Un_pex>()) return;
    ob_sistem& s = sistem(w);
    // A squad that leaves the wall tasks undone and fights on until the exit opens goes on
    // with the battle's end, rather than waiting on a task while it drives away.
    if (akt_trng >= 4 && akt_trng <= 9 && exit_open(w)) akt_trng = 10;

    if (akt_trng == 0) {
        open_tutorial_dialogue(w, 8130);
        akt_trng = 1;
    }
    if (akt_trng == 1) {
        blok_kntr = 1;
        if (ob_osn_Un_pex* u = w.nearest<ob_osn_Un_pex>(battle_start.x, battle_start.y))
            point_at(figure_point(*u), PointerSide::lower_right);
        if (unit_menu_open(w)) {
            camera_to(wall_view);
            park();
            akt_trng = 2;
        }
    }
    if (akt_trng == 2) {
        blok_kntr = 1;
        point_at(wall_spot);
        if (!unit_menu_open(w)) {
            park();
            akt_trng = 3;
        }
    }
    if (akt_trng == 3) {
        open_tutorial_dialogue(w, 8131);
        akt_trng = 4;
    }
    if (akt_trng == 4) {
        park();
        if (unit_at_wall()) {
            camera_to(wall_view);
            akt_trng = 5;
        }
    }
    if (akt_trng == 5) wall_task();
    if (akt_trng == 6) {
        open_tutorial_dialogue(w, 8132);
        akt_trng = 7;
    }
    if (akt_trng == 7) {
        ob_osn_Un_pex* u = wall_soldier();
        if (soldier_button_task(u, extra_magazine_x)) {
            ob_menu_un* b = w.nearest<ob_menu_un>(xtopl, ytopl);
            if (b && b->blok_drz > 0) akt_trng = 8;
        }
    }
    if (akt_trng == 8) {
        open_tutorial_dialogue(w, 8133);
        akt_trng = 9;
    }
    if (akt_trng == 9) {
        ob_osn_Un_pex* u = wall_soldier();
        if (u && u->osob_atak == 0) u->osob_atak = 1;
        soldier_button_task(u, special_attack_x);
        if (u && u->osob_pyl > 0) akt_trng = 10;
    }
    if (akt_trng == 10) {
        park();
        open_tutorial_dialogue(w, 8134);
        akt_trng = 14;
    }
    if (akt_trng == 14 && w.exists<ob_osn_chat>()) {
        open_tutorial_dialogue(w, 8140);
        akt_trng = 11;
    }
    if (akt_trng == 11 && exit_open(w)) {
        open_tutorial_dialogue(w, 8135);
        akt_trng = 12;
    }
    if (akt_trng == 12) {
        lead_to_exit();
        // The hall stage is saved once the battle's last words (and the supplies they hand
        // out) are through, with the stock beside it: a relaunch replays the battle from the
        // hall stage, and must not lose what was handed out here. The squad's record is left
        // as it was, so that a replay brings back the fallen too.
        if (exit_open(w) && !unit_menu_open(w) && dop_prmn_sv == 1 && !w.exists<ob_osn_chat>()) {
            dop_prmn_sv = 0;
            save_stage(TutorialStage::hall);
            engine::Storage& st = w.storage();
            for (std::string_view file : {"rsa.vrk", "rsab.vrk", "rsac.vrk"}) s_save_rs(st, file, s);
        }
    }
}

ob_osn_Un_pex* ob_trng::wall_soldier() {
    return world().nearest<ob_osn_Un_pex>(wall_spot.x, wall_spot.y);
}

bool ob_trng::unit_at_wall() {
    const ob_osn_Un_pex* u = wall_soldier();
    return u && engine::point_distance(u->x, u->y, wall_spot.x, wall_spot.y) < at_spot;
}

void ob_trng::wall_task() {
    engine::World& w = world();
    ob_osn_Un_pex* u = wall_soldier();
    const bool there = unit_at_wall();
    const bool chosen = there && is_selected(u);
    const bool cards = card_or_panel_open(w);
    if (!there) {
        blok_kntr = 0;
        park();
    } else if (chosen) {
        blok_kntr = 0;
        if (unit_menu_open(w) && !cards) point_at_bar(Anchor::bottom_right, context_x, bar_y);
    } else if (!cards) {
        blok_kntr = 1;
        point_at(figure_point(*u), PointerSide::lower_right);
    }
    if (chosen && w.exists<str_stena_L>()) {
        park();
        akt_trng = 6;
    }
}

bool ob_trng::soldier_button_task(ob_osn_Un_pex* u, double button_x) {
    // The lock holds only while the soldier at the wall is selected: a soldier who falls,
    // or is let go, takes his buttons with him, and the player is shown him again.
    if (is_selected(u) && unit_menu_open(world())) {
        blok_kntr = 1;
        // Straight down onto the button, clear of its count beside the picture.
        point_at_bar(Anchor::bottom_left, button_x, bar_y, PointerSide::above);
        return true;
    }
    blok_kntr = 0;
    if (u)
        point_at(figure_point(*u), PointerSide::lower_right);
    else
        park();
    return false;
}

void ob_trng::lead_to_exit() {
    engine::World& w = world();
    if (!exit_open(w)) {
        blok_kntr = 0;
        park();
        return;
    }
    if (unit_menu_open(w)) {
        blok_kntr = 0;
        point_at_bar(Anchor::bottom_right, deselect_x, bar_y);
    } else {
        blok_kntr = 1;
        point_at_bar(Anchor::bottom_centre, leave_x, bar_y);
    }
}

// --- stage 50: the squad hall, and the battle's end before it --------------------------------

void ob_trng::battle_exit() {
    // The hall stage, read back in the battle scene right after its save: the way out is
    // still shown, and nothing is locked while the exit is closed by a new wave.
    lead_to_exit();
}

void ob_trng::hall() {
    engine::World& w = world();
    ob_Miss_Un_Otr* leader = w.first<ob_Miss_Un_Otr>();
    if (!leader) return;
    blok_kntr = 1;
    if (akt_trng == 0) {
        open_tutorial_dialogue(w, 8150);
        akt_trng = 1;
    }
    if (akt_trng == 1) {
        park();
        camera_to(hall_view);
        akt_trng = 2;
    }
    for (double sub : {2.0, 3.0}) {
        if (akt_trng != sub) continue;
        point_at(figure_point(*leader), PointerSide::lower_right);
        if (leader->Aktiv_otr == 1) {
            park();
            akt_trng = sub + 1;
        }
    }
    if (akt_trng == 4) {
        if (ob_osn_Unit* alice = w.nearest<ob_osn_Unit>(alice_place.x, alice_place.y)) {
            point_at(figure_point(*alice), PointerSide::lower_right);
            if (kamer_akt == 1) {
                camera_to(place_of(*alice));
                kamer_akt = 2;
            }
        }
    }
    if (akt_trng == 5 || akt_trng == 7) {
        if (ob_osn_Unit* guard = w.nearest<ob_osn_Unit>(guard_place.x, guard_place.y)) {
            point_at(figure_point(*guard), PointerSide::lower_right);
            if (kamer_akt == 2) {
                camera_to(place_of(*guard));
                kamer_akt = 5;
            }
        }
    }
}

// --- stage 70: the first location after the hall ---------------------------------------------

void ob_trng::first_location() {
    engine::World& w = world();
    if (!w.exists<ob_menu_osn>()) return;
    if (akt_trng == 0) {
        open_tutorial_dialogue(w, 8170, false);
        akt_trng = 5;
    }
    if (akt_trng == 5) {
        blok_kntr = 1;
        point_at_bar(Anchor::bottom_centre, pause_x, bar_y);
    }
}

// --- stage 700: the world map ------------------------------------------------------------------

void ob_trng::world_map() {
    engine::World& w = world();
    const bool on_map = w.exists<ob_osnmap_a>();
    if (on_map) blok_kntr = 0;
    if (akt_trng == 0 && on_map) {
        open_tutorial_dialogue(w, 8177, false);
        akt_trng = 1;
    }
    if (akt_trng == 1) {
        blok_kntr = 1;
        ob_sis_map* target = w.first<ob_sis_map>();
        const ob_GPS_Otr* marker = w.first<ob_GPS_Otr>();
        if (target && marker) {
            target->x = marker->x;
            target->y = map_view_y;
            point_at(Anchor::top_right, goal_signal.x, goal_signal.y);
        }
    }
    if (akt_trng == 5) {
        blok_kntr = 0;
        park();
    }
}

}  // namespace holdout
