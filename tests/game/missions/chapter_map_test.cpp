// The chapter map played in the real game: tokens, markers, a won goal, the day change, a
// relaunch and a chapter end.

#include <gtest/gtest.h>

#include <assets/sheet_ids.h>

#include <sstream>
#include <string>

#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/chapter_map.h"
#include "game/missions/chapter_one_map.h"
#include "game/missions/chapter_tables.h"
#include "game/missions/goal_controller.h"
#include "game/missions/goal_element.h"
#include "game/missions/goal_markers.h"
#include "game/missions/mission_dialogues.h"
#include "game/real_game.h"
#include "game/save/save.h"
#include "game/soldiers/soldier.h"

namespace holdout {
namespace {

using testing::open_chapter_1;
using testing::RealGame;

std::string drawn_texts(RealGame& g) {
    std::ostringstream out;
    std::string error;
    g.driver().run_line("texts", out, error);
    return out.str();
}

bool shows(RealGame& g, const std::string& text) {
    return drawn_texts(g).find(text) != std::string::npos;
}

/// Lets the new game start, and closes its first dialogue.
void start_up(RealGame& g) {
    g.past_first_dialogue();
}

void tap_token(RealGame& g, double squad_x) {
    g.tap_room(squad_x, ob_sis_Missing::token_row_y);
    g.run("wait 5");
}

/// Where chapter 1's goal markers stand, and a point on their pictures.
constexpr double marker_x[] = {0, 1000, 420, 1320};
constexpr double marker_y[] = {0, 520, 380, 330};

/// A tap on the goal's marker, then its briefing's start answer.
void start_goal(RealGame& g, int goal) {
    g.tap_room(marker_x[goal], marker_y[goal] - 50);
    g.run("wait 5");
    close_dialogue(g.w());  // the briefing's own pages are not the map's business
    g.run("wait 20");
    start_goal_battle(g.w(), 1, goal);
}

/// The battle won: its elements done, the result dialogue's "go on" answer taken.
void win_goal(RealGame& g, int goal) {
    start_goal(g, goal);
    g.run("wait 40");
    ASSERT_TRUE(g.w().exists<ob_cntr_Miss>());
    for (ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>()) e.prc_str = e.tm_str;
    g.run("wait 40");
    ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->N_Syget, 2000);
    g.run("tap-text Go on");
    g.run("wait 40");
}

TEST(MissionsChapterMap, FirstVisitPlacesTheSquadAndShowsTheGoalsOnceItIsChosen) {
    RealGame g("missions");
    open_chapter_1(g, 7);
    ASSERT_EQ(g.w().count<ob_OtrMissng>(), 1);
    const ob_OtrMissng* token = g.w().first<ob_OtrMissng>();
    EXPECT_EQ(token->x, 200);
    EXPECT_EQ(g.w().count<ob_eff_otrd>(), 1);
    // Goals 1-3 and the exit are in play; the figures show only once a squad is chosen.
    EXPECT_EQ(g.w().count<ob_osn_misscel>(), 4);
    EXPECT_FALSE(shows(g, "(350%)"));
    tap_token(g, 200);
    EXPECT_TRUE(shows(g, "1 (350%)"));
    EXPECT_TRUE(shows(g, "1 (100%)"));
    EXPECT_TRUE(shows(g, "2 (550%)"));
    EXPECT_TRUE(shows(g, "+25%"));
    // The fresh chapter stored the table and the squad's start point.
    const ob_sis_Missing* map = g.w().first<ob_sis_Missing>();
    ChapterProgress stored;
    EXPECT_EQ(load_record<ChapterRecord>(g.w().storage(), chapter_file, stored), 51u);
    EXPECT_EQ(stored.agress[3], 550);
    EXPECT_NE(stored.x_to[1], 0);
    EXPECT_EQ(stored.x_to[1], map->p.x_to[1]);
    // The token's tap used the free heal: the next switch to the squad heals nobody.
    EXPECT_EQ(stored.med_otrd[1], 0);
    ob_sistem& s = sistem(g.w());
    EXPECT_EQ(s.S[1].HP, 100);
    s.S[1].HP = 40;
    s_save_otr(g.w().storage(), "otr1.vrk", s);
    tap_token(g, 200);
    EXPECT_EQ(s.S[1].HP, 40);
}

TEST(MissionsChapterMap, WinningGoalTwoWithTheOnlySquadTurnsTheDayAndSurvivesARelaunch) {
    RealGame g("missions");
    open_chapter_1(g, 7);
    tap_token(g, 200);
    win_goal(g, 2);
    ob_sistem& s = sistem(g.w());
    EXPECT_EQ(g.w().first<ob_sis_Missing>() != nullptr, true);
    EXPECT_EQ(s.day, 8);  // the only squad was spent, so the day turned
    EXPECT_EQ(s.otr[1].AkOtr, SquadAvailability::ready);
    EXPECT_EQ(g.w().count<ob_osn_misscel>(), 3);  // goal 2 is gone
    tap_token(g, 200);
    EXPECT_TRUE(shows(g, "1 (360%)"));
    EXPECT_TRUE(shows(g, "2 (275%)"));
    EXPECT_FALSE(shows(g, "(100%)"));

    g.run("relaunch");
    g.run("wait 300");
    ASSERT_NE(g.w().first<ob_sis_Missing>(), nullptr);
    EXPECT_EQ(sistem(g.w()).day, 8);
    tap_token(g, 200);
    EXPECT_TRUE(shows(g, "1 (360%)"));
    EXPECT_TRUE(shows(g, "2 (275%)"));
}

TEST(MissionsChapterMap, WinningGoalThreeEndsTheChapter) {
    RealGame g("missions");
    open_chapter_1(g, 3);
    tap_token(g, 200);
    start_goal(g, 3);
    g.run("wait 40");
    for (ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>()) e.prc_str = e.tm_str;
    g.run("wait 40");
    g.run("tap-text Go on");
    g.run("wait 40");
    const ob_sistem& s = sistem(g.w());
    EXPECT_EQ(s.Osn_Miss, 2);
    EXPECT_EQ(s.Aktv_Osn_Miss, ChapterState::approach);
    EXPECT_EQ(s.NGame, ResumeCode::shelter);
    EXPECT_EQ(s.day, 4);
    // The end dialogue opened with its squad action: the spent squad is ready again.
    EXPECT_EQ(s.otr[1].AkOtr, SquadAvailability::ready);
}

TEST(MissionsChapterMap, AMissingRecordStartsTheChapterAfresh) {
    RealGame g("missions");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = 1;
    s.start_missng = 0;  // a continued chapter, but no progress was ever written
    s.otr[1].AkOtr = SquadAvailability::ready;
    g.w().storage().write(std::string(chapter_file), "0\n");
    g.run("scene rm_osn_syget_01A");
    g.run("wait 20");
    tap_token(g, 200);
    EXPECT_TRUE(shows(g, "2 (550%)"));
    const ob_sis_Missing* map = g.w().first<ob_sis_Missing>();
    EXPECT_NE(map->p.x_to[1], 0) << "the squad stands at its start point, not in the corner";
}

TEST(MissionsChapterMap, ASquadThatJoinsMidChapterKeepsItsStartPoint) {
    RealGame g("missions");
    open_chapter_1(g, 5);
    ob_sistem& s = sistem(g.w());
    s.otr[4].AkOtr = SquadAvailability::ready;  // squad 4 joined after the chapter began
    g.run("scene rm_osn_syget_01A");
    g.run("wait 20");
    const ob_sis_Missing* map = g.w().first<ob_sis_Missing>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(g.w().count<ob_OtrMissng>(), 2);
    EXPECT_NE(map->p.x_to[4], 0);
    for (const ob_eff_otrd& pin : g.w().each<ob_eff_otrd>()) EXPECT_FALSE(pin.x == 0 && pin.y == 0);
    ChapterProgress stored;
    load_record<ChapterRecord>(g.w().storage(), chapter_file, stored);
    EXPECT_EQ(stored.x_to[4], map->p.x_to[4]);
}

TEST(MissionsChapterMap, TheExitQuitsToTheShelterAndReadiesEverySquad) {
    RealGame g("missions");
    open_chapter_1(g, 5);
    ob_sistem& s = sistem(g.w());
    s.otr[2].AkOtr = SquadAvailability::out_after_defeat;
    s.otr[3].AkOtr = SquadAvailability::spent_today;
    g.tap_room(130, 140);
    g.run("wait 20");
    g.run("tap-text Yes, we must prepare better");
    g.run("wait 40");
    EXPECT_EQ(s.otr[2].AkOtr, SquadAvailability::ready);
    EXPECT_EQ(s.otr[3].AkOtr, SquadAvailability::ready);
    EXPECT_EQ(s.day, 6);
    EXPECT_EQ(s.NGame, ResumeCode::shelter);
}

TEST(MissionsChapterMap, ALostGoalBattleMarksTheSquadOut) {
    RealGame g("missions");
    open_chapter_1(g, 5);
    tap_token(g, 200);
    start_goal(g, 1);
    g.run("wait 40");
    for (auto& u : g.w().each<ob_osn_Un_pex>()) u.destroy();
    g.run("wait 40");
    ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->N_Syget, 1999);
    g.run("tap-text Go on");
    g.run("wait 30");
    EXPECT_EQ(sistem(g.w()).otr[1].AkOtr, SquadAvailability::out_after_defeat);
    ASSERT_NE(g.w().first<ob_sis_Missing>(), nullptr);
    EXPECT_EQ(g.w().count<ob_OtrMissng>(), 0);
    EXPECT_EQ(sistem(g.w()).mis_nmr, 1) << "a loss leaves the goal number as the briefing set it";
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

/// Chapter `c`'s map opened fresh, squad 1 alone, its opening dialogue (if any) left open.
void open_chapter(testing::RealGame& g, int c) {
    g.past_first_dialogue();
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = c;
    s.Aktv_Osn_Miss = ChapterState::chapter_map;
    s.start_missng = 1;
    for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = k == 1 ? SquadAvailability::ready : SquadAvailability::not_owned;
    g.run("scene " + std::string(chapter_room(c)));
    g.run("wait 10");
}

TEST(MissionsChapterMap, SquadFourJoinsOnceChapterFoursThirdGoalIsWon) {
    testing::RealGame g("missions");
    open_chapter(g, 4);
    ob_sis_Missing* map = g.w().first<ob_sis_Missing>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(g.w().exists<ob_cntr_Otr_4>()) << "waits silently while goal 3 is open";
    EXPECT_FALSE(g.w().exists<ob_osn_chat>());
    map->p.statys[3] = 2;
    g.run("wait 40");
    const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->N_Syget, 4004);
    EXPECT_EQ(sistem(g.w()).otr[4].AkOtr, SquadAvailability::ready) << "squad 4 joins as the dialogue opens";
    close_dialogue(g.w());
    g.run("wait 20");
    EXPECT_FALSE(g.w().exists<ob_cntr_Otr_4>());

    testing::RealGame owned("missions");
    open_chapter(owned, 4);
    sistem(owned.w()).otr[4].AkOtr = SquadAvailability::ready;
    owned.run("scene rm_osn_syget_04A");
    owned.run("wait 5");
    EXPECT_FALSE(owned.w().exists<ob_cntr_Otr_4>());
    EXPECT_FALSE(owned.w().exists<ob_osn_chat>());
}

TEST(MissionsChapterMap, TheLastChapterOpensHanksTalkOncePerVisitWhileItsFirstGoalsAreOpen) {
    testing::RealGame g("missions");
    open_chapter(g, 10);
    g.run("wait 30");
    const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->N_Syget, 2190);
    close_dialogue(g.w());  // the paused map shows its controller again once Hank has spoken
    g.run("wait 20");
    const ob_cntr_misng_10* opener = g.w().first<ob_cntr_misng_10>();
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->dialog_1a, 0) << "2190 was opened on this visit";
    EXPECT_EQ(opener->dialog_2a, 1) << "2199 waits for goal 1's win";
    ob_mis_cel0* exit = g.w().first<ob_mis_cel0>();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->znach, 21) << "the last chapter's exit wears its own icon";
    // Only the plain exit icon goes without the information panel.
    const auto shows_panel = [&](ob_osn_misscel& m) {
        engine::DrawList list = testing::drawn(m);
        for (const auto& q : list.requests())
            if (q.kind == engine::DrawRequest::Kind::sprite && q.sprite.sheet == sheets::r_mnA4_apg) return true;
        return false;
    };
    EXPECT_TRUE(shows_panel(*exit));
    exit->znach = static_cast<double>(GoalIcon::exit);
    EXPECT_FALSE(shows_panel(*exit));
}

}  // namespace
}  // namespace holdout
