/*
 * Runs the three one-of-a-kind camp buildings, two of which keep a countdown that outlives the
 * scene. The generator and the command centre step alike: they take time carried in `ob_sistem`,
 * count it down, and then either store the rest there when `maps_exit` is 1 or end the run. The
 * time left is held in two parts, minutes in `vrem_b` and frames in `max_lstr`. The two buildings
 * meet only through the light: the generator sets its state, and research advances only while the
 * shelter is lit.
 */
#include "game/shelter/unique_buildings.h"

#include <cmath>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/marker_icons.h"
#include "game/battle/tap_marker.h"
#include "game/core/research_levels.h"
#include "game/core/sistem.h"
#include "game/shelter/light.h"
#include "game/shelter/production_timer.h"
#include "game/shelter/structure_table.h"

namespace holdout {

namespace {

// `Klass_4` and `Klass_2A` codes.
constexpr double generator_start_cue = 5147;
constexpr double generator_dry_cue = 5146;
constexpr double fuel_icon = 8;  // the fuel stock's frame of the stock icons
constexpr double research_done_cue = 77;

constexpr double ten_minutes = 10 * frames_per_minute;

// The table row is dereferenced without a null test, so a type passed here must have a row in the
// structure table.
void set_up(ob_osn_str& b, StructureType type) {
    b.nom_str = num(type);
    b.str_cifri = num(type);
    b.tm_str = building_row(num(type))->build_time;
}

void set_light(engine::World& w, LightState state) {
    if (ob_sis_Svet* light = w.first<ob_sis_Svet>()) light->kntr_svet = state;
}

// A world without a light object counts as lit, so research there is not held up.
bool shelter_lit(const engine::World& w) {
    const ob_sis_Svet* light = w.first<ob_sis_Svet>();
    return !light || light->lit();
}

}  // namespace

// --- warehouse -------------------------------------------------------------------------

void str_sklad::create() {
    ob_osn_str::create();
    set_up(*this, StructureType::warehouse);
    // Tap markers put up before the warehouse was placed have no search post among them: a new
    // set stands in their place, with the search, for the soldier still selected.
    renew_tap_markers(world());
}

engine::SheetId str_sklad::picture() const {
    return sheets::rstr_sklad;
}

void str_sklad::draw(engine::Draw& d) {
    ob_osn_str::draw(d);
    if (!active()) return;
    const BuildingLabel label(d);
    // The search icon stands on the richness plate's left end, and moves with it; it keeps
    // within the plate's height, level with the figures, clear of the bars of a soldier
    // standing at the shelves.
    constexpr double plate_dx = 25, icon_dx = -20, icon_scale = 0.4, icon_rise = 162, icon_room = 3;
    // The distance from the icon's left edge to the plate's left edge, plus `icon_room`. The plate
    // starts at 25 less its half width, the icon at -20 less its scaled half width.
    const double lead = plate_dx - count_plate_half_w - (icon_dx - marker_icon_half * icon_scale) + icon_room;
    const double shift = draw_count(d, plate_dx, 174, sistem(world()).res_gor, "%", lead);
    draw_marker_icon(d, MarkerIcon::search, x + icon_dx + shift, y - icon_rise, icon_scale, 1);
}

// --- generator -------------------------------------------------------------------------

void str_energ::create() {
    ob_osn_str::create();
    set_up(*this, StructureType::generator);
}

engine::SheetId str_energ::picture() const {
    return sheets::rstr_energ;
}

void str_energ::step() {
    ob_osn_str::step();
    if (!active()) return;
    // The order lets one step do everything: loading sets `starting`, `start()` turns that into
    // `running`, and `run()` burns the first fuel at once.
    take_carried_fuel();
    if (nnauki == num(GeneratorState::starting)) start();
    if (nnauki == num(GeneratorState::running)) run();
}

void str_energ::take_carried_fuel() {
    // `load_sis_str` works as a one-shot request: it is cleared below, so later steps leave the
    // fuel alone.
    if (load_sis_str != 1) return;
    ob_sistem& s = sistem(world());
    nnauki = num(GeneratorState::starting);
    // Carried fuel replaces what the generator holds, and the store is zeroed so that it cannot be
    // taken twice.
    if (s.sstr_genr_tmB > 0 || s.sstr_genr_tmA > 0) {
        vrem_b = s.sstr_genr_tmB;
        max_lstr = s.sstr_genr_tmA;
        s.sstr_genr_tmB = 0;
        s.sstr_genr_tmA = 0;
    }
    // The floor applies to the frames part alone, with or without carried fuel: 5 minutes and 40
    // frames become 5 minutes and 300 frames.
    if (max_lstr < first_fuel) max_lstr = first_fuel;
    load_sis_str = 0;
}

void str_energ::start() {
    set_light(world(), LightState::fading_to_lit);
    sistem(world()).Klass_4 = generator_start_cue;
    nnauki = num(GeneratorState::running);
}

void str_energ::run() {
    ob_sistem& s = sistem(world());
    max_lstr -= s.x_klass_speed;
    // One block of ten minutes at most moves over per step; exactly ten minutes stays in frames.
    if (max_lstr > ten_minutes) {
        vrem_b += 10;
        max_lstr -= ten_minutes;
    }
    carry_and_borrow(*this);
    // Leaving is tested before running dry, so on the last step the light does not fade and no cue
    // sounds.
    if (maps_exit == 1) {
        hand_over_fuel();
    } else if (run_out(*this)) {
        set_light(world(), LightState::fading_to_dark);
        s.Klass_4 = generator_dry_cue;
        go_idle();
    }
}

void str_energ::hand_over_fuel() {
    // The scene is about to end, so the light is left as it is.
    ob_sistem& s = sistem(world());
    // Rounding up keeps a remainder alive: 0.4 frames is stored as 1 and still passes the
    // above-zero test when it is taken back.
    s.sstr_genr_tmB = std::ceil(vrem_b);
    s.sstr_genr_tmA = std::ceil(max_lstr);
    maps_exit = 0;
    go_idle();
}

void str_energ::draw(engine::Draw& d) {
    ob_osn_str::draw(d);
    if (!active()) return;
    if (nnauki > 0)
        draw_timer(d);
    else
        draw_dry_plate(d, fuel_icon);
}

// --- command centre --------------------------------------------------------------------

void str_komand::create() {
    ob_osn_str::create();
    set_up(*this, StructureType::command_centre);
}

engine::SheetId str_komand::picture() const {
    return sheets::rstr_komand;
}

void str_komand::step() {
    ob_osn_str::step();
    if (!active()) return;
    // Carried research has to be restored before the test of `nnauki`, which would otherwise end
    // the step with nothing under way.
    take_carried_research();
    if (!(nnauki > 0)) return;
    ob_sistem& s = sistem(world());
    // With `skor_isd` at 50 and a speed of 1, a step takes off 2.5 frames. In the dark nothing is
    // taken off, but the exit below is still served.
    if (shelter_lit(world())) max_lstr -= (2 + s.skor_isd / 100) * s.x_klass_speed;
    carry_and_borrow(*this);
    if (maps_exit == 1)
        hand_over_research();
    else if (max_lstr < 1 && vrem_b == 0)
        finish_research();
}

void str_komand::take_carried_research() {
    if (load_sis_str != 1) return;
    ob_sistem& s = sistem(world());
    if (s.sstr_komd_tmB > 0 || s.sstr_komd_tmA > 0) {
        knop_kntr = s.sstr_knop_kntr;
        nnauki = s.sstr_nnauki;
        vrem_b = s.sstr_komd_tmB;
        max_lstr = s.sstr_komd_tmA;
        s.sstr_knop_kntr = 0;
        s.sstr_nnauki = ResearchBranch::none;
        s.sstr_komd_tmB = 0;
        s.sstr_komd_tmA = 0;
    }
    load_sis_str = 0;
}

void str_komand::finish_research() {
    ob_sistem& s = sistem(world());
    s.Klass_2A = research_done_cue;
    // The branch and the item must both match; a pair that is not in the table raises no level.
    for (const ResearchItem& item : research_table)
        if (num(item.branch) == nnauki && item.item == knop_kntr) s.*item.level += 1;
    // A building's own research makes every structure take its level again.
    if (nnauki == num(ResearchBranch::shelter) && knop_kntr >= 2 && knop_kntr <= 14)
        for (ob_osn_str& b : world().each<ob_osn_str>()) b.start_aktiv = 1;
    go_idle();
}

void str_komand::hand_over_research() {
    ob_sistem& s = sistem(world());
    s.sstr_komd_tmB = std::ceil(vrem_b);
    s.sstr_komd_tmA = std::ceil(max_lstr);
    // The item and its branch travel with the time, because `finish_research()` needs both to find
    // the level to raise.
    s.sstr_knop_kntr = knop_kntr;
    s.sstr_nnauki = nnauki;
    maps_exit = 0;
    go_idle();
}

void str_komand::draw(engine::Draw& d) {
    ob_osn_str::draw(d);
    if (active() && nnauki > 0) draw_timer(d);
}

}  // namespace holdout
