// Every goal and quest battle the game ships, entered as its briefing or offer would enter it:
// it holds its one controller of the right kind, which finds soldiers and goal elements and
// starts watching, its elements take the whole work time, and the slower wave pace is where
// it belongs (chapters 1 and 2, and quests of 300 s or more per element).

#include <gtest/gtest.h>

#include <string>

#include "game/content/quests/quest_lines.h"
#include "game/core/sistem.h"
#include "game/missions/chapter_tables.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/real_game.h"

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

}  // namespace
}  // namespace holdout
