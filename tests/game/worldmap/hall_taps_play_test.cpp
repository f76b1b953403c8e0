// The squad hall of the real shelter with all five squads at home and every companion in:
// a tap on a companion where he stands reaches him, and not the leader of a squad whose place
// is near his. Before any squad is picked the leaders wear their mark and a giver's tap is
// seen to be refused.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/squad_hall.h"

namespace holdout {
namespace {

TEST(HallTaps, EveryCompanionTakesHisOwnTapWithFiveSquadsAtHome) {
    testing::RealGame g{"hall-taps"};
    g.run("wait 300");
    ob_sistem& s = sistem(g.w());
    s.Osn_Miss = 8;  // late enough for CLAIR
    for (int k = 1; k <= 5; ++k) {
        s.otr[k].AkOtr = 1;
        s.otr[k].StatO = 0;
    }
    for (int n = 102; n <= 106; ++n) s.pers[n] = 1;
    s.LM_PSK = s.LM_SOS = s.LM_MED = 1;
    g.run("scene rm_Sheld_Osn");
    g.run("wait 20");
    ASSERT_EQ(g.w().count<ob_Miss_Un_Otr>(), 5);
    ASSERT_EQ(g.w().count<ob_Miss_Un_Zdn>(), 7);
    // A tap goes to the nearest figure within a tenth of the view's height: no leader may be
    // at home within that reach of a giver's home, or the leader takes the giver's taps.
    const double reach = 90;
    for (const ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
        for (const ob_Miss_Un_Otr& l : g.w().each<ob_Miss_Un_Otr>())
            EXPECT_GT(std::abs(z.strt_x - l.strt_x), reach)
                << "giver " << z.ris_unbr << " and squad " << l.otrdoas << "'s leader share a place at " << z.strt_x;

    // Each companion's offer: ALEX 120, NAKI 130, UGO 140 (the first of each line).
    for (const auto& [skin, step] :
         {std::pair{GiverSkin::alex, 120.0}, {GiverSkin::naki, 130.0}, {GiverSkin::ugo, 140.0}}) {
        ob_Miss_Un_Otr* leader = g.w().first<ob_Miss_Un_Otr>();
        ASSERT_NE(leader, nullptr);
        g.tap_room(leader->x, leader->y);
        g.run("wait 3");
        const ob_Miss_Un_Zdn* companion = nullptr;
        for (const ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
            if (z.ris_unbr == static_cast<double>(skin)) companion = &z;
        ASSERT_NE(companion, nullptr) << static_cast<int>(skin);
        g.tap_room(companion->x, companion->y);
        g.run("wait 3");
        const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
        ASSERT_NE(chat, nullptr) << "the tap on companion " << static_cast<int>(skin) << " opened nothing";
        EXPECT_EQ(chat->N_Syget, step);
        g.run("wait 40");
        g.run("tap-text " + std::string(step == 120   ? "Not now, ALEX"
                                        : step == 130 ? "We can't go right now"
                                                      : "Not today, UGO"));
        g.run("wait 40");
        ASSERT_EQ(g.w().first<ob_osn_chat>(), nullptr);
    }
}

/// The hall's pictures of the task icons in the last frame, one line each.
std::vector<std::string> task_icons_drawn(testing::RealGame& g) {
    std::ostringstream out;
    std::string error;
    g.driver().run_line("sprites hall_task_icons", out, error);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

/// The hall as the first squad, back from the map and not yet picked, comes into it.
ob_sistem& enter_hall_with_the_first_squad(testing::RealGame& g) {
    g.run("wait 300");
    ob_sistem& s = sistem(g.w());
    s.otr[1].AkOtr = 1;
    s.otr[1].StatO = 0;
    g.run("scene rm_Sheld_Osn");
    g.run("wait 20");
    return s;
}

TEST(HallTaps, TheLeadersShowTheFirstTapAndAGiverRefusesOneBeforeIt) {
    testing::RealGame g{"hall-first-tap"};
    ob_sistem& s = enter_hall_with_the_first_squad(g);
    ob_Miss_Un_Otr* leader = g.w().first<ob_Miss_Un_Otr>();
    ob_Miss_Un_Zdn* alice = nullptr;
    for (ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
        if (z.ris_unbr == static_cast<double>(GiverSkin::alice)) alice = &z;
    ASSERT_TRUE(leader && alice);
    g.run("wait 1");
    // Nobody picked: only the leader's mark is up, and no giver's icon.
    std::vector<std::string> icons = task_icons_drawn(g);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].rfind("hall_task_icons 0 ", 0), 0u) << icons[0];

    g.tap_room(alice->x, alice->y - 60);
    g.run("wait 2");
    EXPECT_EQ(g.w().first<ob_osn_chat>(), nullptr) << "a giver waits for a picked squad";
    EXPECT_TRUE(s.refusal_mark.showing()) << "the dropped tap is seen";
    g.run("wait 30");

    // The mark itself takes the tap that picks its leader.
    g.tap_room(leader->x, leader->y - task_icon_rise);
    g.run("wait 3");
    ASSERT_EQ(leader->Aktiv_otr, 1);
    EXPECT_GT(task_icons_drawn(g).size(), 1u) << "the picked leader and the givers show their icons";
    g.tap_room(alice->x, alice->y - 60);
    g.run("wait 3");
    EXPECT_NE(g.w().first<ob_osn_chat>(), nullptr) << "after the pick ALICE answers";
    EXPECT_FALSE(s.refusal_mark.showing());
}

// The hall's map board and the squad's parked car look like things to tap and take none: the
// guard by the door is the way out. A tap on either, with no figure near, shows the refusal mark.
TEST(HallTaps, TheMapBoardAndTheParkedCarAreSeenToRefuseATap) {
    testing::RealGame g{"hall-furniture"};
    ob_sistem& s = enter_hall_with_the_first_squad(g);
    const ob_Ilyz_Car* car = g.w().first<ob_Ilyz_Car>();
    ob_Miss_Un_Otr* leader = g.w().first<ob_Miss_Un_Otr>();
    ASSERT_TRUE(car && leader);
    // Where the hall's picture draws the board: its left end, clear of the leader's reach.
    struct Spot {
        const char* what;
        double x, y;
    };
    for (const Spot at : {Spot{"the board", 1235, 570}, Spot{"the car", car->x, car->y - 50}}) {
        SCOPED_TRACE(at.what);
        s.refusal_mark.age(RefusalMark::lasts);
        leader->x = leader->strt_x = 2100;  // out of the way, between the car and ALICE
        g.tap_room(at.x, at.y);
        g.run("wait 2");
        EXPECT_TRUE(s.refusal_mark.showing());
        EXPECT_EQ(leader->Aktiv_otr, 0) << "nobody was picked";
    }
}

// The board of a squad away on a quest shows its lines and has no leader under it to pick.
TEST(HallTaps, TheBoardOfASquadAwayIsSeenToRefuseATap) {
    testing::RealGame g{"hall-away-board"};
    g.run("wait 300");
    ob_sistem& s = sistem(g.w());
    s.otr[1].AkOtr = 1;
    s.otr[1].StatO = SquadStatus::on_quest;
    g.run("scene rm_Sheld_Osn");
    g.run("wait 20");
    ASSERT_FALSE(g.w().exists<ob_Miss_Un_Otr>());
    const ob_Kntr_Bar* board = nullptr;
    for (const ob_Kntr_Bar& b : g.w().each<ob_Kntr_Bar>())
        if (b.opis_otr == 101) board = &b;
    ASSERT_NE(board, nullptr);
    // Its plate hangs over the place where the leader would stand, 400 right of the marker.
    double bx = 0, by = 0;
    for (double py = board->y; py < board->y + 200 && bx == 0; py += 2)
        if (board->board_shown_at(board->x + 400, py)) bx = board->x + 400, by = py + 10;
    ASSERT_NE(bx, 0) << "no board drawn";
    s.refusal_mark.age(RefusalMark::lasts);
    g.tap_room(bx, by);
    g.run("wait 2");
    EXPECT_TRUE(s.refusal_mark.showing());
}

}  // namespace
}  // namespace holdout
