// Spawner markers and the quiet start: the two small objects that set a battle's waves up.

#include <cmath>

#include "engine/world.h"
#include "game/battle/battle_controller.h"
#include "game/battle/wave_generator.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/shelter/building.h"
#include "game/soldiers/soldier.h"
#include "game/tutorial/tutorial.h"

namespace holdout {

namespace {

constexpr double generator_x = 500, generator_y = -500;  // off the room
constexpr double spawn_side = 200, floor_below_marker = 100;
constexpr double left_of_marker = 1, right_of_marker = 10;

}  // namespace

// The first marker to step creates the generator if none exists, and later ones share it. A marker
// with a side set waits, step after step, until `rasch_genr` is within 1 to 4.
void ob_Genr_osn::step() {
    ob_osn_Gener* g = world().first<ob_osn_Gener>();
    if (!g) g = &world().create<ob_osn_Gener>(generator_x, generator_y);
    if (sistem(world()).akt_battle != BattleResume::none) {
        start_load = 0;  // a resumed battle takes its slots from the generator's file
    } else if ((start_load == left_of_marker || start_load == right_of_marker) && g->rasch_genr >= 1 &&
               g->rasch_genr <= 4) {
        const bool left = start_load == left_of_marker;
        // A left marker at (100, 300) claims (-100, 400) with offset 200; a right one there claims
        // (300, 400) with -200.
        g->claim_slot(x + (left ? -spawn_side : spawn_side), y + floor_below_marker, left ? spawn_side : -spawn_side,
                      Sila_gen);
        start_load = 0;
    }
    if (start_load == 0) destroy();
}

void ob_tichina::create() {
    depth = -8000;
    if (sistem(world()).akt_battle != BattleResume::none) destroy();
}

void ob_tichina::step() {
    engine::World& w = world();
    if (w.exists<ob_osn_str>() || any_named(w, "ob_osn_lov") || Aktiv_D == 2) {
        destroy();
        return;
    }
    // Stays true once set: a later deselection does not clear it, and a selection held only while
    // the tutorial leads does not count.
    if (const ob_sis_boi* battle = w.first<ob_sis_boi>(); battle && battle->aktiv_id && !tutorial_leads(w))
        note_followed = true;
}

// Setting `Aktiv_D` to 2 ends the quiet start at its next step; other names go to the base class.
bool ob_tichina::set_field(std::string_view name, double value) {
    if (name != "Aktiv_D") return engine::Instance::set_field(name, value);
    Aktiv_D = value;
    return true;
}

}  // namespace holdout
