// The training's shelter and battle scenes, played for real: from the start, a soldier
// reaches every post a selected soldier is offered there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/sistem.h"
#include "game/real_game.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {
namespace {

struct Point {
    double x, y;
};

/// Taps soldier 1 on the chest until he is selected.
bool select(testing::RealGame& g, ob_osn_Un_pex& u) {
    for (int tries = 0; tries < 3 && u.Aktiv_Klik != 2; ++tries) {
        g.tap_room(u.x, u.y - 90);
        g.run("wait 30");
    }
    return u.Aktiv_Klik == 2;
}

/// The floor points of the markers shown while he is selected (his own post has none).
std::vector<Point> offered_posts(engine::World& w) {
    std::vector<Point> v;
    for (const ob_tock_kk& m : w.each<ob_tock_kk>()) v.push_back({m.x, m.y});
    return v;
}

void tour(const std::string& scene, std::size_t fewest_posts) {
    SCOPED_TRACE(scene);
    testing::RealGame g("tutorial-scenes-" + scene);
    g.enter(scene);
    g.run("wait 60");
    engine::World& w = g.w();
    ob_osn_Un_pex* u = sistem(w).S[1].id_sold.get();
    ASSERT_NE(u, nullptr) << "no soldier 1 at the start";
    ASSERT_TRUE(select(g, *u));
    const std::vector<Point> posts = offered_posts(w);
    EXPECT_GE(posts.size(), fewest_posts);
    for (const Point& p : posts) {
        SCOPED_TRACE(::testing::Message() << "post " << p.x << ", " << p.y);
        ASSERT_TRUE(select(g, *u));
        g.tap_room(p.x, p.y - 25);
        int frames = 0;
        while (frames < 3000 && !(u->x == p.x && u->y == p.y && soldier_state::with_main(u->Cik_Ak))) {
            g.frames(1);
            ++frames;
        }
        EXPECT_EQ(u->x, p.x);
        EXPECT_EQ(u->y, p.y);
    }
}

TEST(TrainingScenes, InTheShelterASoldierReachesEveryPostFromTheStart) {
    tour("rm_train_A106", 5);  // the four building spots and the lookout upstairs
}

TEST(TrainingScenes, AtTheGateASoldierReachesEveryPostFromTheStart) {
    tour("rm_train_A107", 7);  // wall, traps, car, the ruin's posts and its building spot
}

}  // namespace
}  // namespace holdout
