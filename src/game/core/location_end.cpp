/*
 * Counts frames in `step` and runs two stages from that count: `stop_buildings` first, then
 * `end_turn`, which writes the new turn into the shared `ob_sistem` and leaves for the world map.
 * The member `roll_horde` draws the random numbers and stores the outcome, while the free function
 * of that name only calculates.
 */
#include "game/core/location_end.h"

#include <cmath>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"
#include "game/core/sound_cues.h"
#include "game/shelter/building.h"

namespace holdout {

namespace {

// The counter is raised before it is tested, so buildings are stopped on step 11 and the turn ends
// on step 31.
constexpr double stop_after = 10;  // frames the buildings get before they are stopped
constexpr double end_after = 30;
constexpr double horde_from = 20;
constexpr double day_hours = 24;
constexpr const char* world_map_room = "rm_map_Osn";

constexpr auto own_fields() {
    return std::to_array<FieldRef<ob_kntr_save_boi>>({{"tm_sis_A", &ob_kntr_save_boi::tm_sis_A},
                                                      {"load_mpex", &ob_kntr_save_boi::load_mpex},
                                                      {"evokyat", &ob_kntr_save_boi::evokyat},
                                                      {"Port_A", &ob_kntr_save_boi::Port_A},
                                                      {"Avia_A", &ob_kntr_save_boi::Avia_A},
                                                      {"ran_orda", &ob_kntr_save_boi::ran_orda}});
}

}  // namespace

HordeRoll roll_horde(double proc_ord, double r, double r7) {
    // Pressure 30 with r 12 rolls 21, a horde, and pressure returns to 0. Pressure 10 with r 4
    // rolls 7, and r7 of 2.5 adds 6 for a new pressure of 16. As r stays below the pressure, no
    // horde can come at 19 or less, and above 38 one is certain.
    HordeRoll out{std::ceil((proc_ord + r) / 2), false, proc_ord};
    if (out.ran_orda >= horde_from) {
        out.horde = true;
        out.proc_ord = 0;
    } else {
        out.proc_ord += std::ceil(3 + r7);
    }
    return out;
}

void ob_kntr_save_boi::step() {
    tm_sis_A += 1;
    stop_buildings();
    if (tm_sis_A > end_after) end_turn();
}

void ob_kntr_save_boi::stop_buildings() {
    // With no building present `load_mpex` stays 1 and the check repeats on later frames.
    if (tm_sis_A <= stop_after || load_mpex != 1 || !world().exists<ob_osn_str>()) return;
    load_mpex = 0;
    for (ob_osn_str& b : world().each<ob_osn_str>()) b.maps_exit = 1;
}

void ob_kntr_save_boi::roll_horde() {
    ob_sistem& s = sistem(world());
    const double r = world().random().random(s.proc_ord);
    // Drawn even when a horde comes and it goes unused, so each turn end takes the same number of
    // draws.
    const double r7 = world().random().random(7);
    const HordeRoll roll = holdout::roll_horde(s.proc_ord, r, r7);
    ran_orda = roll.ran_orda;
    s.irst_ord = roll.horde ? 1 : 0;
    s.proc_ord = roll.proc_ord;
}

void ob_kntr_save_boi::end_turn() {
    ob_sistem& s = sistem(world());
    // Restarting the count keeps `end_turn` from running again on the next frame if this object is
    // still stepped.
    tm_sis_A = 0;
    s.aktv_exit_map = 0;
    s.NGame = ResumeCode::world_map;
    // Later lines win: plane over ship, ship over the return to the shelter.
    s.go_car = TravelMode::choose_next;
    if (evokyat == 1) s.go_car = TravelMode::return_to_shelter;
    if (Port_A == 1) s.go_car = TravelMode::ship;
    if (Avia_A == 1) s.go_car = TravelMode::plane;
    skr_stop_sncar(s);
    roll_horde();
    s.dopol_xod += 1;
    s.day += 1;
    // Rounding up turns 5 into 3 and leaves 1 at 1, so halving never uses up the last unit.
    if (s.rs_ed1 > 0) s.rs_ed1 = std::ceil(s.rs_ed1 / 2);
    for (double* bonus : {&s.proiz_mt, &s.proiz_lD, &s.proiz_sD, &s.proiz_tD, &s.skor_isd, &s.atk_pyli, &s.atk_strl,
                          &s.atk_ogon, &s.atk_vzrv, &s.opt_sold})
        *bonus = 0;
    s.psktrn = 1;
    s.prdpyt = 1;
    s.vremia = day_hours;
    s.akt_battle = BattleResume::none;
    for (SoldierSlot& t : s.S) t.aktiv = 1;
    s.sis_save = 1;
    s.g_save = 1;
    // The chapter-state keeper holds the chapter on its map from now on.
    if (s.Aktv_Osn_Miss == ChapterState::chapter_map && !any_named(world(), "Obkonmisng", false))
        world().create_named("Obkonmisng", 0, 0);
    skr_del_kam(world());
    world().goto_scene(world_map_room);
}

bool ob_kntr_save_boi::set_field(std::string_view name, double value) {
    return set_listed(*this, own_fields(), name, value) || engine::Instance::set_field(name, value);
}

bool ob_kntr_save_boi::get_field(std::string_view name, double& value) const {
    return get_listed(*this, own_fields(), name, value) || engine::Instance::get_field(name, value);
}

void ob_kntr_save_boi::hash_state(std::uint64_t& hash) const {
    engine::Instance::hash_state(hash);
    hash_listed(*this, own_fields(), hash);
}

}  // namespace holdout
