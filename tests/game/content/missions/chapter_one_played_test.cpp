// Chapter 1 played by taps in the real game: the squad's token, the goal's marker, the
// briefing's start answer, the battle's result and the chapter's end, into the shelter.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/missions/chapter_map.h"
#include "game/missions/goal_element.h"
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

/// Chapter 1's map opened fresh from its start, squad 1 alone.
void open_chapter_1(RealGame& g) {
    g.run("wait 300");
    close_dialogue(g.w());
    g.run("wait 30");
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = 1;
    s.Aktv_Osn_Miss = ChapterState::chapter_map;
    s.start_missng = 1;
    s.NGame = 1001;
    for (int k = 1; k <= 5; ++k) s.otr[k].AkOtr = k == 1 ? SquadAvailability::ready : SquadAvailability::not_owned;
    g.run("scene rm_osn_syget_01A");
    g.run("wait 20");
}

TEST(MissionStory, ChapterOnesLastGoalIsBriefedFoughtAndEndsInTheShelterWithSonia) {
    RealGame g("missdlg");
    open_chapter_1(g);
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

    // The goal's work done by hand would take minutes: its elements are finished here.
    for (ob_osn_miss_el& e : g.w().each<ob_osn_miss_el>()) e.prc_str = e.tm_str;
    g.run("wait 40");
    ASSERT_EQ(open_step(g), 2000);
    g.run("tap-text Go on");
    g.run("wait 60");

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
    open_chapter_1(g);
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

}  // namespace
}  // namespace holdout
