// Chapters played by taps in the real game: the squad's token, the goal's marker, the
// briefing's start answer, the battle's result and the chapter's end, into the shelter or on
// to the ship.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/chapter_map.h"
#include "game/missions/goal_element.h"
#include "game/missions/mission_dialogues.h"
#include "game/real_game.h"
#include "game/worldmap/hall_figure.h"

namespace holdout {
namespace {

using testing::RealGame;

bool shows(RealGame& g, const std::string& text) {
    std::ostringstream out;
    std::string error;
    g.driver().run_line("texts", out, error);
    return out.str().find(text) != std::string::npos;
}

double open_step(RealGame& g) {
    const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    return chat ? chat->N_Syget : 0;
}

/// A chapter's map opened fresh from its start, squad 1 alone.
void open_chapter(RealGame& g, int chapter) {
    g.past_first_dialogue();
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = chapter;
    s.Aktv_Osn_Miss = ChapterState::chapter_map;
    s.start_missng = 1;
    s.NGame = 1000 + chapter;
    for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = k == 1 ? SquadAvailability::ready : SquadAvailability::not_owned;
    g.run(std::string("scene rm_osn_syget_0") + std::to_string(chapter) + "A");
    g.run("wait 20");
}

/// A goal battle entered as its marker and briefing would: the battle's parameters handed
/// over, then the start answer's work.
void enter_goal_battle(RealGame& g, int chapter, int goal) {
    ob_sistem& s = sistem(g.w());
    s.agres = 1000;
    s.yrovg = chapter;
    s.ob_tip_st = 1;
    s.res_gor = 0;
    s.tm_celi_msng = 300;
    s.rs_tmp = 12;
    s.rs_tmp_osn = 17;
    start_goal_battle(g.w(), chapter, goal);
}

/// The goal's work done by hand would take minutes: its elements are finished here, and the
/// result dialogue's "go on" taken.
void win_the_battle(RealGame& g) {
    g.run("wait 40");
    for (ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>()) e.prc_str = e.tm_str;
    g.run("wait 40");
    ASSERT_EQ(open_step(g), 2000);
    g.run("tap-text Go on");
    g.run("wait 60");
}

TEST(MissionStory, ChapterOnesLastGoalIsBriefedFoughtAndEndsInTheShelterWithSonia) {
    RealGame g("missdlg");
    open_chapter(g, 1);
    ASSERT_NE(g.w().first<ob_sis_Missing>(), nullptr);

    // The token, then goal 3's marker: SONIA briefs from the mall.
    g.tap_room(200, ob_sis_Missing::token_row_y);
    g.run("wait 5");
    g.tap_room(1320, 280);
    g.run("wait 40");
    ASSERT_EQ(open_step(g), 2013);
    EXPECT_TRUE(shows(g, "SONIA here"));
    EXPECT_TRUE(shows(g, "Hold out for a while."));
    g.run("tap-text Get ready");
    g.run("wait 40");
    ob_sistem& s = sistem(g.w());
    EXPECT_EQ(g.w().scene().name, "rm_M1_map3");
    EXPECT_EQ(s.mis_nmr, 3);

    win_the_battle(g);

    // Back on the map the win ends the chapter: SONIA thanks the squad, and squad 2 is hers.
    EXPECT_EQ(g.w().scene().name, "rm_osn_syget_01A");
    ASSERT_EQ(open_step(g), 3001);
    EXPECT_TRUE(shows(g, "You came for us"));
    EXPECT_TRUE(shows(g, "SONIA"));
    EXPECT_EQ(s.Osn_Miss, 2);
    EXPECT_EQ(s.NGame, ResumeCode::shelter);
    EXPECT_EQ(s.otr[2].AkOtr, SquadAvailability::ready);
    g.run("tap-text MISSION COMPLETE");
    g.run("wait 60");

    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    bool sonia_in_hall = false;
    for (const ob_Miss_Un_Otr& leader : g.w().each<ob_Miss_Un_Otr>()) sonia_in_hall |= leader.otrdoas == 2;
    EXPECT_TRUE(sonia_in_hall);
}

TEST(MissionStory, CancellingABriefingLeavesTheMapAsItWas) {
    RealGame g("missdlg");
    open_chapter(g, 1);
    g.tap_room(200, ob_sis_Missing::token_row_y);
    g.run("wait 5");
    g.tap_room(420, 330);  // goal 2: ALICE's mine
    g.run("wait 40");
    ASSERT_EQ(open_step(g), 2012);
    EXPECT_TRUE(shows(g, "300%"));
    g.run("tap-text Cancel.");
    g.run("wait 40");
    EXPECT_FALSE(g.w().exists<ob_osn_chat>());
    EXPECT_EQ(g.w().scene().name, "rm_osn_syget_01A");
    EXPECT_EQ(sistem(g.w()).mis_nmr, 0);
}

TEST(MissionStory, ChapterNinesShuttleTakesTheCurrentSquadAloneToTheShipWhereHankWarnsIt) {
    RealGame g("missdlg");
    open_chapter(g, 9);
    ob_sistem& s = sistem(g.w());
    s.otr[2].AkOtr = SquadAvailability::ready;
    g.run("scene rm_osn_syget_09A");
    g.run("wait 20");
    g.tap_room(200, ob_sis_Missing::token_row_y);
    g.run("wait 5");
    const double squad = s.N_otr;
    enter_goal_battle(g, 9, 3);  // the shuttle's goal, open once goals 1 and 2 are won
    win_the_battle(g);

    ASSERT_EQ(open_step(g), 3009);
    EXPECT_TRUE(shows(g, "Countdown"));
    EXPECT_EQ(s.Osn_Miss, 9) << "the page alone moves nothing";
    g.run("tap-text MISSION COMPLETE");
    g.run("wait 60");

    EXPECT_EQ(g.w().scene().name, "rm_osn_syget_10A");
    EXPECT_EQ(s.Osn_Miss, 10);
    EXPECT_EQ(s.NGame, 1010);
    for (int k = 1; k <= 5; ++k) {
        const SquadAvailability expected = k == squad ? SquadAvailability::ready
                                           : k <= 2   ? SquadAvailability::out_after_defeat
                                                      : SquadAvailability::not_owned;
        EXPECT_EQ(s.otr[k].AkOtr, expected) << "squad " << k;
    }
    // Hank speaks as soon as the last chapter's map is up; both his answers only close.
    ASSERT_EQ(open_step(g), 2190);
    EXPECT_TRUE(shows(g, "health sensors"));
    g.run("tap-text Will the vaccine");
    g.run("wait 60");
    g.run("tap-text Fine, we will");
    g.run("wait 40");
    EXPECT_FALSE(g.w().exists<ob_osn_chat>());
    EXPECT_EQ(g.w().scene().name, "rm_osn_syget_10A");
}

TEST(MissionStory, HankMeetsTheSquadWhenChapterFivesEighthGoalIsWonAndTheMapGoesOn) {
    RealGame g("missdlg");
    open_chapter(g, 5);
    g.tap_room(200, ob_sis_Missing::token_row_y);
    g.run("wait 5");
    enter_goal_battle(g, 5, 8);
    g.run("wait 5");
    EXPECT_EQ(g.w().scene().name, "rm_M5_map7") << "goal 8 is fought in goal 7's room";
    win_the_battle(g);

    EXPECT_EQ(g.w().scene().name, "rm_osn_syget_05A");
    ASSERT_EQ(open_step(g), 4005);
    EXPECT_TRUE(shows(g, "HANK"));
    EXPECT_TRUE(shows(g, "micro-discs"));
    g.run("tap-text glad to meet");
    g.run("wait 40");
    EXPECT_FALSE(g.w().exists<ob_osn_chat>());
    EXPECT_EQ(g.w().scene().name, "rm_osn_syget_05A");
    EXPECT_EQ(sistem(g.w()).Osn_Miss, 5) << "meeting Hank changes nothing";
}

}  // namespace
}  // namespace holdout
