// Every battle scene the game ships can be walked with the real movement rules: a soldier sent
// from the start reaches every post and comes back, and a monster from every spawn point
// reaches the start. Each scene is a test of its own; ctest runs them in shards side by side
// (tests/CMakeLists.txt), since together they play a good many frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene_file.h"
#include "engine/world.h"
#include "game/battle/monster.h"
#include "game/battle/wave_generator.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/shelter/light.h"
#include "game/soldiers/soldier.h"
#include "game/soldiers/soldier_states.h"

namespace holdout {
namespace {

namespace fs = std::filesystem;
namespace st = soldier_state;

// The longest walk or climb one leg may take; the widest scenes need a few thousand frames.
constexpr int leg_frames = 12000;
// A monster has reached the start once it stands on the start's floor this close to it.
constexpr double monster_reach = 200;

/// The battles: scenes whose first placement is the battle controller, but for the tutorial's,
/// which keep rules of their own.
std::vector<std::string> battle_scenes() {
    std::vector<std::string> problems;
    const auto scenes = engine::read_scene_folder(
        (fs::path(HOLDOUT_TEST_DATA_DIR) / "scenes").lexically_normal().string(), {}, problems);
    std::vector<std::string> names;
    for (const engine::SceneDef& s : scenes)
        if (!s.placements.empty() && s.placements[0].type == "ob_sis_boi" && s.name.rfind("rm_train_", 0) != 0)
            names.push_back(s.name);
    std::sort(names.begin(), names.end());
    return names;
}

struct Spot {
    double x = 0, y = 0;
};

std::string where(double x, double y) {
    std::ostringstream out;
    out << "(" << x << ", " << y << ")";
    return out.str();
}

/// One soldier's errands: to a post, back to the start, to the next post, ...
struct Errands {
    engine::Handle<ob_osn_Un_pex> unit;
    int slot = 0;
    std::vector<Spot> legs;
    std::size_t next = 0;
    int frames = 0;
};

bool standing_at(const ob_osn_Un_pex& u, Spot p) {
    return u.x == p.x && u.y == p.y && u.Cik_Ak >= st::arrived && !st::in_vehicle(u.Cik_Ak);
}

/// A move order as a tap on the post's marker gives it.
void send(ob_osn_Un_pex& u, Spot p) {
    u.Aktiv_Klik = 2;
    u.d_aktiv_go = num(ControlPointKind::plain_point);
    u.d_ftgo_x = p.x;
    u.d_ftgo_y = p.y;
}

struct Walk : testing::RealGame {
    explicit Walk(const std::string& scene) : RealGame("walk-" + scene) {}
};

class SceneWalk : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneWalk, SoldiersReachEveryPostAndMonstersTheStart) {
    const std::string scene = GetParam();
    Walk g(scene);
    g.enter(scene, 120);
    g.run("wait 20");
    engine::World& w = g.w();
    ASSERT_EQ(w.scene().name, scene);
    // A briefing the scene opens as it starts is closed, as its close button does.
    for (int i = 0; i < 600 && w.exists<ob_osn_chat>(); ++i) {
        close_dialogue(w);
        g.frames(1);
    }
    ASSERT_FALSE(w.exists<ob_osn_chat>()) << "a dialogue stays open";
    ob_sistem& s = sistem(w);
    s.kont_vrem = 3;  // the fastest game speed

    std::vector<Errands> squad;
    for (int n = 1; n <= 8; ++n)
        if (ob_osn_Un_pex* u = s.S[n].id_sold.get()) squad.push_back({engine::Handle<ob_osn_Un_pex>(u), n, {}, 0, 0});
    ASSERT_FALSE(squad.empty()) << "no soldier at the start";
    const Spot start{squad[0].unit->x, squad[0].unit->y};

    ob_sis_Svet* light = w.first<ob_sis_Svet>();
    ASSERT_NE(light, nullptr);
    std::vector<Spot> posts;
    for (int k = 1; k < light->n_kk && k <= ob_sis_Svet::point_slots; ++k)
        if (light->points[k].kkn != 0) posts.push_back({light->points[k].kkx, light->points[k].kky});
    ASSERT_FALSE(posts.empty());

    std::vector<Spot> spawns;
    if (const ob_osn_Gener* gen = w.first<ob_osn_Gener>())
        for (int k = 1; k <= 4; ++k)
            if (gen->Akt_V[k] == 1) spawns.push_back({gen->akt_x[k], gen->akt_y[k]});
    ASSERT_FALSE(spawns.empty()) << "no spawner claimed a spawn point";

    // The posts are shared out among the squad, each soldier walking out and back in turn.
    for (std::size_t i = 0; i < posts.size(); ++i) {
        Errands& e = squad[i % squad.size()];
        e.legs.push_back(posts[i]);
        e.legs.push_back(start);
    }
    for (Errands& e : squad)
        if (!e.legs.empty()) send(*e.unit, e.legs[0]);

    bool walking = true;
    while (walking) {
        // Only the test's own monsters come later; a wave would stand in the way.
        w.destroy_all<ob_Vrag_A>();
        g.frames(1);
        ASSERT_EQ(w.scene().name, scene) << "the battle left its scene";
        walking = false;
        for (Errands& e : squad) {
            if (e.next >= e.legs.size()) continue;
            ob_osn_Un_pex* u = e.unit.get();
            const Spot from = e.next == 0 ? start : e.legs[e.next - 1], to = e.legs[e.next];
            ASSERT_NE(u, nullptr) << "soldier " << e.slot << " went from " << where(from.x, from.y) << " toward "
                                  << where(to.x, to.y);
            if (standing_at(*u, to)) {
                ++e.next;
                e.frames = 0;
                if (e.next < e.legs.size()) send(*u, e.legs[e.next]);
            } else if (++e.frames > leg_frames) {
                FAIL() << scene << ": soldier " << e.slot << " sent from " << where(from.x, from.y) << " to "
                       << where(to.x, to.y) << " is stuck at " << where(u->x, u->y) << " in state " << u->Cik_Ak;
            }
            walking = walking || e.next < e.legs.size();
        }
    }

    // Monsters that no gun can stop, one from each spawn point, all at once.
    std::vector<engine::Handle<ob_Vrag_A>> monsters;
    for (const Spot& p : spawns) {
        ob_Vrag_A& m = make_monster(w, p.x, p.y, 1, false);
        m.pm_tip_un = 1;
        m.mytant = 1;
        m.HP_V = 1e12;
        m.AT_V = 0;
        m.SK_V = 2;
        m.BR_V = 8;
        monsters.emplace_back(&m);
    }
    std::vector<bool> reached(spawns.size(), false);
    for (int frame = 0; frame < 4 * leg_frames; ++frame) {
        g.frames(1);
        ASSERT_EQ(w.scene().name, scene) << "the battle left its scene";
        bool all = true;
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            if (reached[i]) continue;
            ob_Vrag_A* m = monsters[i].get();
            ASSERT_NE(m, nullptr) << "the monster from " << where(spawns[i].x, spawns[i].y) << " died on the way";
            reached[i] = m->y == start.y && std::abs(m->x - start.x) <= monster_reach;
            // Once there it goes, so that the squad still stands there for the slower ones.
            if (reached[i]) m->destroy();
            all = all && reached[i];
        }
        if (all) break;
    }
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        const ob_Vrag_A* m = reached[i] ? nullptr : monsters[i].get();
        EXPECT_TRUE(reached[i]) << scene << ": the monster from " << where(spawns[i].x, spawns[i].y)
                                << " did not reach the start " << where(start.x, start.y) << "; it stands at "
                                << (m ? where(m->x, m->y) : std::string("(gone)"));
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, SceneWalk, ::testing::ValuesIn(battle_scenes()),
                         [](const ::testing::TestParamInfo<std::string>& scene) { return scene.param; });

}  // namespace
}  // namespace holdout
