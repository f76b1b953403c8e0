// The training's shelter and battle scenes, played for real: from the start, a soldier
// reaches every post a selected soldier is offered there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <assets/sheet_ids.h>

#include "engine/draw_list.h"
#include "engine/world.h"
#include "game/battle/tap_marker.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/machines/battle_car.h"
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
        // Where its marker is drawn: over the point, or at the view's edge for one beyond it.
        const ob_tock_kk* marker = nullptr;
        for (const ob_tock_kk& m : w.each<ob_tock_kk>())
            if (m.x == p.x && m.y == p.y) marker = &m;
        ASSERT_NE(marker, nullptr);
        const engine::Rect drawn = marker->drawn_box();
        if (drawn.empty())
            g.tap_room(p.x, p.y - 25);
        else
            g.tap_room((drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2);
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
    tour("rm_train_A107", 8);  // wall, three posts upstairs, the car's and the two beside it, building spot
}

// The gate's lessons send the squad to the posts upstairs, and its defeat talks of the car:
// with the view where the lessons put it, on the street by the wall, every post upstairs
// that fires down at the street, and the car, must be in sight, at 16:9 and at 21:9.
TEST(TrainingScenes, AtTheGateTheLessonsPostsAndTheCarStandInTheLessonsView) {
    for (int width : {1600, 2100}) {
        SCOPED_TRACE(width);
        testing::RealGame g("tutorial-gate-view-" + std::to_string(width), 0, testing::baked_data(), 0, width, 900);
        g.enter("rm_train_A107");
        engine::World& w = g.w();
        for (osn_sis_mb& target : w.each<osn_sis_mb>()) {
            target.x = 1275;  // where the lessons at the wall put the view
            target.y = 950;
        }
        g.run("wait 120");
        ob_osn_Un_pex* u = sistem(w).S[1].id_sold.get();
        ASSERT_NE(u, nullptr);
        ASSERT_TRUE(select(g, *u));
        const engine::Rect view = w.camera().view();
        auto in_view = [&](double x, double y) {
            return x > view.left && x < view.right && y > view.top && y < view.bottom;
        };
        int upstairs = 0;
        for (const ob_tock_kk& m : w.each<ob_tock_kk>()) {
            const auto kind = static_cast<int>(m.n_kntr);
            if (kind < static_cast<int>(ControlPointKind::left_wall_post_first) ||
                kind > static_cast<int>(ControlPointKind::left_wall_post_last))
                continue;
            ++upstairs;
            EXPECT_TRUE(in_view(m.x, m.y - 50)) << "post upstairs at " << m.x << ", " << m.y;
        }
        EXPECT_GE(upstairs, 3);
        const ob_Car_Osn* car = w.first<ob_Car_Osn>();
        ASSERT_NE(car, nullptr);
        EXPECT_TRUE(in_view(car->x - 140, car->y - 60) && in_view(car->x + 140, car->y - 60));
    }
}

// At the terminal the leader speaks of the tablets there: they lie on its desk, beside the
// post he is sent to rather than under him, drawn in front of the room.
TEST(TrainingScenes, TheTabletsTheLeaderSpeaksOfLieOnTheTerminalsDeskBesideHisPost) {
    testing::RealGame g("tutorial-tablets");
    g.enter("rm_train_A105");
    engine::World& w = g.w();
    for (osn_sis_mb& target : w.each<osn_sis_mb>()) target.x = 960;  // the view on the terminal
    g.run("wait 60");
    constexpr double post_x = 960, desk_left = 820, desk_right = 1180, desk_top = 1085;
    int drawn = 0;
    for (const engine::DrawRequest& r : w.draw_list().requests()) {
        if (r.kind != engine::DrawRequest::Kind::sprite || r.sprite.sheet != sheets::kit_tablets) continue;
        ++drawn;
        EXPECT_EQ(r.space, engine::Space::room);
        EXPECT_GT(r.sprite.x, post_x + 60) << "the tablets lie where the leader stands";
        EXPECT_LE(r.sprite.x + 72, desk_right);
        EXPECT_GE(r.sprite.x, desk_left);
        EXPECT_DOUBLE_EQ(r.sprite.y, desk_top) << "the tablets float off the desk";
        EXPECT_GT(r.sprite.alpha, 0.9);
    }
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace holdout
