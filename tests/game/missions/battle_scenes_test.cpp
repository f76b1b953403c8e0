// Every goal and quest battle the game ships, entered as its briefing or offer would enter it:
// it holds its one controller of the right kind, which finds soldiers and goal elements and
// starts watching, its elements take the whole work time, and the slower wave pace is where
// it belongs (chapters 1 and 2, and quests of 300 s or more per element).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/content/quests/quest_lines.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/missions/chapter_tables.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/missions/goal_markers.h"
#include "game/real_game.h"
#include "game/shelter/light.h"

namespace holdout {
namespace {

/// Enters a battle with the work time its opener would have written, and checks its set-up.
template <class Controller>
void expect_goal_battle(testing::RealGame& g, const std::string& scene, double seconds, bool slow) {
    SCOPED_TRACE(scene);
    sistem(g.w()).tm_celi_msng = seconds;
    g.run("scene " + scene);
    g.run("wait 3");
    ASSERT_EQ(g.w().scene().name, scene);
    EXPECT_EQ(g.w().count<ob_cntr_Miss>(), 1);
    ASSERT_EQ(g.w().count<Controller>(), 1);
    const Controller& ctl = *g.w().first<Controller>();
    EXPECT_EQ(ctl.Statys, static_cast<double>(GoalBattleState::watching)) << "soldiers and elements found";
    EXPECT_EQ(ctl.stop_natisk, slow ? 1 : 0);
    EXPECT_GE(g.w().count<ob_osn_miss_el>(), 1);
    for (const ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>())
        EXPECT_EQ(e.tm_str, seconds * 30) << "every element needs the whole work time";
    // A soldier sent to an element's post is told what to do there by the post's kind, so no
    // other post or building spot of the room may stand on the same place.
    const ob_sis_Svet& light = *g.w().first<ob_sis_Svet>();
    for (int k = 1; k <= ob_sis_Svet::point_slots; ++k) {
        const PointSlot& post = light.points[k];
        if (post.kkn != static_cast<double>(ControlPointKind::mission_post)) continue;
        for (int other = 1; other <= ob_sis_Svet::point_slots; ++other) {
            const PointSlot& p = light.points[other];
            if (other == k || p.kkn == 0) continue;
            EXPECT_FALSE(std::abs(p.kkx - post.kkx) < 100 && std::abs(p.kky - post.kky) < 100)
                << "kind " << p.kkn << " at " << p.kkx << ", " << p.kky << " shares the mission post at " << post.kkx
                << ", " << post.kky;
        }
    }
}

TEST(BattleScenes, EveryQuestBattleIsSetUpForItsLine) {
    testing::RealGame g("quest-scenes");
    g.run("wait 120");
    for (const QuestLineInfo& line : quest_lines()) {
        for (int k = 1; k <= quests_per_line; ++k) {
            const QuestOffer& offer = line.offers[std::size_t(k - 1)];
            skr_nastr_msng(sistem(g.w()), offer.level, offer.aggression, offer.seconds);
            const std::string scene = quest_scene(line, k);
            const bool slow = offer.seconds >= 300;
            if (line.line == QuestLine::alex) expect_goal_battle<ob_cntr_Alex>(g, scene, offer.seconds, slow);
            if (line.line == QuestLine::naki) expect_goal_battle<ob_cntr_Naki>(g, scene, offer.seconds, slow);
            if (line.line == QuestLine::ugo) expect_goal_battle<ob_cntr_Ygo>(g, scene, offer.seconds, slow);
            EXPECT_EQ(g.w().count<ob_cntr_quest>(), 1);
        }
    }
}

TEST(BattleScenes, EveryGoalWithAMarkerHasItsBattle) {
    testing::RealGame g("goal-scenes");
    g.run("wait 120");
    for (int chapter = 1; chapter <= chapter_count; ++chapter) {
        const ChapterGoals& goals = *chapter_goals(chapter);
        for (int n = 1; n <= goal_count; ++n) {
            const GoalSlot& slot = goals[std::size_t(n - 1)];
            if (slot.znach == 0) continue;  // no marker: nothing sends a squad there
            const std::string scene = "rm_M" + std::to_string(chapter) + "_map" + std::to_string(n);
            expect_goal_battle<ob_cntr_Miss>(g, scene, slot.taimer_m, chapter <= 2);
            EXPECT_EQ(g.w().count<ob_cntr_quest>(), 0);
        }
    }
}

/// The markers that make a battle's plan: posts, start, spawners and ladders.
bool shapes_the_plan(const std::string& type) {
    for (const char* prefix :
         {"ob_kr_Stroika", "ob_kr_not", "ob_kr_onlynot", "ob_kr_Zab_", "ob_kr_krich_", "ob_kr_Start", "ob_Genr_S",
          "ob_kr_avto_LR", "ob_verx_", "ob_vniz_", "ob_vn_", "ob_osn_lesn"})
        if (type.rfind(prefix, 0) == 0) return type.rfind("ob_kr_not_avto", 0) != 0;
    return false;
}

/// The same marker seen in a mirror: its side swaps, and a roof post keeps its height.
std::string mirrored(std::string type) {
    if (type.rfind("ob_Genr_S", 0) == 0) return type.back() == 'L' ? type.substr(0, type.size() - 1) : type + "L";
    if (type == "ob_kr_Zab_b") return "ob_kr_Zab_d";
    if (type == "ob_kr_Zab_d") return "ob_kr_Zab_b";
    std::size_t side = std::string::npos;
    if (type.rfind("ob_kr_krich_", 0) == 0) {
        side = 12;  // ob_kr_krich_L3 and ob_kr_krich_R3
    } else if (type != "ob_kr_avto_LR" && (type.back() == 'L' || type.back() == 'R')) {
        side = type.size() - 1;  // the ladder ends
    }
    if (side != std::string::npos) type[side] = type[side] == 'L' ? 'R' : 'L';
    return type;
}

/// A battle's plan as its markers: one line per marker, sorted, as drawn or mirrored.
std::string layout(const engine::SceneDef& scene, bool mirror) {
    std::vector<std::string> marks;
    for (const engine::Placement& p : scene.placements) {
        if (!shapes_the_plan(p.type)) continue;
        const double x = mirror ? scene.width - p.x : p.x;
        marks.push_back((mirror ? mirrored(p.type) : p.type) + " " + std::to_string(x) + " " + std::to_string(p.y));
    }
    std::sort(marks.begin(), marks.end());
    std::string out = std::to_string(scene.width) + "\n";
    for (const std::string& m : marks) out += m + "\n";
    return out;
}

TEST(BattleScenes, NoTwoBattlesShareAPlanMirroredOrNot) {
    const engine::SceneTable& scenes = testing::baked_data().scenes;
    std::map<std::string, std::string> seen;  // layout -> scene
    int battles = 0;
    for (const std::string& name : scenes.names()) {
        const engine::SceneDef& scene = *scenes.find(name);
        if (scene.placements.empty() || scene.placements[0].type != "ob_sis_boi" || name.rfind("rm_train_", 0) == 0)
            continue;
        ++battles;
        for (bool mirror : {false, true}) {
            auto [at, fresh] = seen.emplace(layout(scene, mirror), name);
            EXPECT_TRUE(fresh || at->second == name) << name << " has the plan of " << at->second;
        }
    }
    EXPECT_GE(battles, 150);
}

}  // namespace
}  // namespace holdout
