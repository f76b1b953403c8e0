// Bodies lie on the floor: whatever the lying pose does with their limbs, no picture of a fallen
// soldier or monster reaches into the floor under it.

#include "game/skeleton/body_on_floor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/monster_ragdoll.h"
#include "game/real_game.h"
#include "game/soldiers/downed_soldier.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

/// How far below its own floor line the body is drawn, taken from its own drawing alone.
template <class Body>
double depth_below_floor(engine::World& w, Body& body) {
    engine::DrawList list;
    engine::Draw d(list, w.sheets(), w.fonts());
    body.draw(d);
    return d.lowest_sprite_y(0) - body.y;
}

TEST(BodyOnFloor, FallenSoldiersAndMonstersLieOnTheFloorNotInIt) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        testing::RealGame g("body-on-floor", seed);
        g.enter("rm_maps_102");
        engine::World& w = g.w();
        // Three recruits at the start fall, and three monsters on the floor beside them.
        int n = 0;
        for (ob_Unit_A& u : w.each<ob_Unit_A>())
            if (n++ < 3) u.yron_sis = 1e6;
        for (int k = 0; k < 3; ++k) make_monster(w, 1300 + 120 * k, 955, 1 + k % 3, k == 1);
        g.frames(1);
        for (ob_Vrag_A& m : w.each<ob_Vrag_A>()) m.HP_V = -1;
        double soldiers = -1e9, monsters = -1e9;
        bool soldier_fell = false, monster_fell = false;
        for (int f = 0; f < 240; ++f) {
            g.frames(1);
            for (ob_Unit_D& b : w.each<ob_Unit_D>()) {
                if (b.y_lesn != 0) continue;
                soldier_fell = true;
                soldiers = std::max(soldiers, depth_below_floor(w, b));
            }
            for (ob_Vrag_D& b : w.each<ob_Vrag_D>()) {
                if (b.y_lesn != 0) continue;
                monster_fell = true;
                monsters = std::max(monsters, depth_below_floor(w, b));
            }
        }
        ASSERT_TRUE(soldier_fell) << "the recruits fell";
        ASSERT_TRUE(monster_fell) << "the monsters fell";
        EXPECT_LE(soldiers, floor_give + 1e-9);
        EXPECT_LE(monsters, floor_give + 1e-9);
    }
}

}  // namespace
}  // namespace holdout
