#pragma once
// A floor of a battle for the machines' tests: the global state, a soldier, and monsters that
// stand where they are put.

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"

namespace holdout::testing {

inline constexpr double floor_y = 955;

struct MachineRoom {
    TestRoom room{16.0 / 9.0, 6000, 2000};
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);

    engine::World& w() { return room.w(); }
    void frames(int n) { room.frames(n); }

    ob_Unit_A& soldier(double x, double y = floor_y) {
        ob_Unit_A& a = w().create<ob_Unit_A>(x, y);
        a.sold_N = 1;
        a.Cik_Ak = soldier_state::arrived;
        a.NV_lvla = 10;
        return a;
    }
    /// A monster that takes a lot before it falls.
    ob_Vrag_A& monster(double x, double y = floor_y, double health = 1e9) {
        ob_Vrag_A& m = make_monster(w(), x, y, 1, false);
        m.HP_V = health;
        return m;
    }
};

}  // namespace holdout::testing
