// A soldier on a wall-top post fires down into the zone below the wall and crouches to do it,
// unless a monster on his own level on the other side claims him; the zone and its drawn line
// for each post.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/core/sistem.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"
#include "game/soldiers/wall_top_zone.h"
#include "game/test_room.h"
#include "game/weapons/bullet.h"

namespace holdout {
namespace {

constexpr double wall_top = 455;

TEST(WallTopZone, EachPostReachesDeeperAndWiderTheHigherItIs) {
    const struct {
        double post;
        engine::Rect zone;  // for a soldier at (1000, 455) with a range of 800
        double line_y, line_from, line_to;
    } cases[] = {
        {11, {1000 - 1000, 350, 1000 - 50, 710}, 255, 100, 1000},
        {13, {1000 - 1040, 350, 1000 - 150, 1210}, 755, 200, 1040},
        {23, {1000 + 150, 350, 1000 + 1040, 1210}, 755, 150, 1040},
        {25, {1000 + 250, 350, 1000 + 1120, 1710}, 1255, 250, 1120},
    };
    for (const auto& c : cases) {
        const WallTopPost p = wall_top_post(c.post);
        const engine::Rect z = wall_top_zone(p, 1000, wall_top, 800);
        EXPECT_EQ(z.left, c.zone.left) << c.post;
        EXPECT_EQ(z.right, c.zone.right) << c.post;
        EXPECT_EQ(z.top, c.zone.top) << c.post;
        EXPECT_EQ(z.bottom, c.zone.bottom) << c.post;
        const TargetLines t = target_lines(c.post, 800);
        const bool left = c.post < 20;
        EXPECT_EQ(left ? t.y_lin1 : t.y_lin2, c.line_y) << c.post;
        EXPECT_EQ(left ? t.x_lin11 : t.x_lin21, c.line_from) << c.post;
        EXPECT_EQ(left ? t.x_lin12 : t.x_lin22, c.line_to) << c.post;
        EXPECT_EQ(left ? t.y_lin2 : t.y_lin1, 5) << "the other side keeps the default line";
    }
    EXPECT_EQ(wall_top_post(3).side, 0);
    EXPECT_EQ(target_lines(3, 800).x_lin22, 800);
}

struct WallPost {
    testing::TestRoom room;
    ob_sistem& s = room.w().create<ob_sistem>(0, 0);
    ob_Unit_A& u = room.w().create<ob_Unit_A>(1000, wall_top);

    WallPost() {
        u.sold_N = 1;
        u.Cik_Ak = soldier_state::arrived;
        u.aktiv_go = 13;  // a left wall-top post, three floors up
        room.frames(1);
    }
    ob_Vrag_A& monster(double x, double y) {
        ob_Vrag_A& m = make_monster(room.w(), x, y, 1, false);
        m.HP_V = 1e9;
        m.SK_V = 0;
        return m;
    }
    /// Runs until he has fired a shot, or gives up.
    bool until_shot(int limit = 900) {
        for (int f = 0; f < limit; ++f) {
            room.frames(1);
            if (room.w().exists<ob_pyli_Osn>()) return true;
        }
        return false;
    }
};

TEST(WallTopZone, FromAWallTopPostHeCrouchesAndFiresDownIntoTheZone) {
    WallPost r;
    // 500 px below him and 300 out on the wall's side: outside any band of his own floor.
    r.monster(700, wall_top + 500);
    ASSERT_TRUE(r.until_shot()) << "he never fired down";
    EXPECT_EQ(r.u.razv, -1);
    EXPECT_EQ(r.u.krisha, 10);
    EXPECT_EQ(r.u.sest_akv, 1);
    EXPECT_EQ(r.u.aktv_lin2, 1);
    EXPECT_EQ(r.u.lines.y_lin1, 755);
}

TEST(WallTopZone, AMonsterOnHisOwnLevelOnTheOtherSideIsPreferred) {
    WallPost r;
    r.monster(700, wall_top + 500);
    r.monster(1400, wall_top);
    ASSERT_TRUE(r.until_shot());
    EXPECT_EQ(r.u.razv, 1);
    EXPECT_EQ(r.u.krisha, 7);
    EXPECT_EQ(r.u.sest_akv, 0);
}

}  // namespace
}  // namespace holdout
