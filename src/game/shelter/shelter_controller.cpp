#include "game/shelter/shelter_controller.h"

#include "engine/world.h"
#include "game/core/named_types.h"
#include "game/core/sistem.h"

namespace holdout {

namespace {

constexpr double shelter_music = 3;
constexpr double return_cost = 10;  ///< recovery points one squad's return costs
constexpr double start_check_after = 30;
constexpr int squads = 5;

bool away(const SquadEntry& e) {
    return e.StatO > 0;
}
bool ready(const SquadEntry& e) {
    return e.AkOtr == SquadAvailability::ready;
}

bool only_squad_one_owned(const ob_sistem& s) {
    for (int k = 2; k <= squads; ++k)
        if (s.otr[k].AkOtr != SquadAvailability::not_owned) return false;
    return true;
}

}  // namespace

void recovery_pass(ob_sistem& s, Numbered<double, 1, 5>& visited) {
    for (int k = static_cast<int>(s.Nvostan); k >= 1 && k <= squads; ++k) {
        visited[k] = 0;
        SquadEntry& e = s.otr[k];
        if (away(e) && s.vostan >= return_cost && ready(e)) {
            if (k != s.blok_vost) {
                e.StatO = SquadStatus::awaiting;
                s.vostan -= return_cost;
            }
            // A lone first squad always comes home, held or not.
            if (k == 1 && only_squad_one_owned(s)) {
                e.StatO = SquadStatus::awaiting;
                s.vostan = 0;
            }
        }
        s.Nvostan = k < squads ? k + 1 : 1;
    }
    // A stray cursor starts the next pass from the first squad.
    if (!Numbered<double, 1, 5>::valid(s.Nvostan)) s.Nvostan = 1;
    bool all_visited = true;
    for (double v : visited)
        if (v != 0) all_visited = false;
    if (all_visited) s.vostan = 0;  // what a full pass leaves is lost
}

bool a_squad_can_return(const ob_sistem& s) {
    for (int k = 1; k <= squads; ++k) {
        const SquadEntry& e = s.otr[k];
        if (!away(e) || !ready(e)) continue;
        if (k != s.blok_vost || (k == 1 && only_squad_one_owned(s))) return true;
    }
    return false;
}

bool put_lowest_squad_in_hall(ob_sistem& s) {
    for (int k = 1; k <= squads; ++k) {
        SquadEntry& e = s.otr[k];
        if (e.AkOtr == SquadAvailability::not_owned) continue;
        if (ready(e) && !away(e)) return false;  // already there: a restart would change nothing
        e.AkOtr = SquadAvailability::ready;
        e.StatO = SquadStatus::awaiting;
        return true;
    }
    return false;
}

void ob_sis_sheld::create() {
    ob_sis_boi::create();
    ob_sistem& s = sistem(world());
    s.Klass_1 = shelter_music;
    s.Blok_kamr = 1;
    s.ld_kam_osn = 1;
    aktiv_A = BarState::general_shown;
    for (double& v : StatO) v = 1;
    tm_blok_msng = 0;
    vstn_shld = 0;
}

void ob_sis_sheld::step() {
    ob_sis_boi::step();
    ob_sistem& s = sistem(world());
    const bool pass_due = s.vostan >= return_cost;  // read as the frame begins
    start_check();
    if (pass_due || s.vostan >= return_cost) recovery_pass(s, StatO);
}

void ob_sis_sheld::start_check() {
    if (vstn_shld != 0) return;
    tm_blok_msng += 1;
    if (!(tm_blok_msng > start_check_after)) return;
    vstn_shld = 1;
    ob_sistem& s = sistem(world());
    if (any_named(world(), "ob_Miss_Un_Otr") || s.vostan >= return_cost) return;
    // An empty hall brings one squad back through a restart. When none could come back the
    // restarted shelter would find its hall empty again and restart for ever, so the held
    // squad is let go first, and failing that the lowest owned squad is put in the hall.
    if (!a_squad_can_return(s)) s.blok_vost = 0;
    if (a_squad_can_return(s)) {
        s.vostan = return_cost;
        world().restart_scene();
    } else if (put_lowest_squad_in_hall(s)) {
        world().restart_scene();
    }
}

}  // namespace holdout
