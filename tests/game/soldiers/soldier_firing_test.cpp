// A recruit at his post with his starting weapons: the rifle's fire and reload cycle, and the
// change to the pistol when a monster comes inside its reach.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/test_room.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

namespace st = soldier_state;
constexpr double floor_y = 955;

struct Range {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = make_soldier();

    ob_Unit_A& make_soldier() {
        ob_Unit_A& a = room.w().create<ob_Unit_A>(1000, floor_y);
        a.sold_N = 1;
        a.Cik_Ak = st::arrived;
        return a;
    }
    ob_Vrag_A& monster(double x) {
        ob_Vrag_A& m = make_monster(room.w(), x, floor_y, 1, false);
        m.HP_V = 1e9;  // stands through every shot
        return m;
    }
    int bullets() { return static_cast<int>(room.w().count<ob_pyli_Osn>()); }
};

TEST(SoldierFiring, Probe) {
    Range r;
    r.monster(1600);
    for (int f = 0; f < 400; ++f) {
        r.room.frames(1);
        if (f % 20 == 0)
            std::printf("%d st %g ak %g RR3 %g ra3 %g AT3 %g otd %g bl %g dlst %g b %d DA3 %g\n", f, r.u.Cik_Ak,
                        r.u.ak_org, r.u.S3_RR, r.u.tm_ra3, r.u.tm_AT3, r.u.otd, r.u.bl_otd, r.u.dlst, r.bullets(),
                        r.u.S3_DA);
    }
}

}  // namespace
}  // namespace holdout
