// Chapter ten's last briefings and the four endings: every page walked through its answers,
// the briefings' start and decline, and each ending played in the game from the goal's win.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/content/missions/endings.h"
#include "game/core/sistem.h"
#include "game/dialogue/bubble_lines.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/real_game.h"
#include "game/worldmap/hall_figure.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

using testing::wrapped_lines;

// Adds to the plain dialogue room the scenes that final answers lead to. The endings go to
// rm_Sheld_Osn, and the start answers of steps 2193 to 2196 go to rm_M10_map3 to rm_M10_map6. A
// test for another step needs its target scene added here too.
struct StoryEndRoom : DialogueRoom {
    StoryEndRoom() {
        for (const char* name : {"rm_Sheld_Osn", "rm_M10_map3", "rm_M10_map4", "rm_M10_map5", "rm_M10_map6"})
            add_scene(name);
    }
};

/// One shown page: who stands on each side, lit or dark, and its line count.
struct Shown {
    // A speaker of 0 means nobody stands on that side. The lit values are 1 for lit and 0 for
    // dark. The initialisers in walk() and in the case tables are positional, so the order of
    // these fields must not change.
    double left, left_lit, right, right_lit, lines;
};

/// Follows the answers `path` (answer A unless B is named) from the first page to the end,
/// and returns every page shown on the way.
std::vector<Shown> walk(double step, double squad, const std::string& path, double& final_code,
                        std::set<std::string>& texts, double lang = 0) {
    EXPECT_EQ(dialogue_table().rows(step).size(), 1u) << "one procedure answers each step";
    StoryEndRoom r;
    // Lang has to be set before the first load_page, because the number of rows a page reserves
    // depends on it.
    r.s->Lang = lang;
    // The 7 is the left speaker an opener would pass and `squad` the right one. The endings
    // replace the 7 on their first page, as the expected tables show.
    ob_osn_chat& c = r.open(step, 7, squad);
    std::vector<Shown> shown;
    std::size_t choice = 0;
    // The cap ends the walk if answers ever lead round in a circle. The longest path here needs
    // seven rounds: six pages and the load that closes the dialogue. Running out of rounds shows
    // up in the Aktiv_D check after the loop.
    for (int guard = 0; guard < 20; ++guard) {
        EXPECT_TRUE(load_page(c, dialogue_table()));
        EXPECT_EQ(c.text_NT, 750);
        // The closing code goes through load_page like a page number does, so the end is only
        // noticed here, one round after the last page was recorded.
        if (c.Aktiv_D == 2) break;
        EXPECT_FALSE(c.text_osn.empty());
        // `texts` belongs to the caller and should be empty for each walk. Reusing one set for
        // both paths of 3122 would fail here, since they have pages in common.
        EXPECT_TRUE(texts.insert(c.text_osn).second) << "two pages share a text";
        EXPECT_LE(wrapped_lines(c.text_osn), c.text_tabl) << c.text_osn;
        EXPECT_LE(c.text_tabl, 6);
        EXPECT_EQ(c.msng_fon, step == 3111 ? 11 : step == 3112 ? 12 : step == 3121 ? 21 : 22);
        EXPECT_NE(c.otvet_B, 888) << "an ending cannot be declined";
        EXPECT_LE(wrapped_lines(c.otvet_1A, bubble_layout::button_half_width), c.text1_tabl) << c.otvet_1A;
        shown.push_back({c.rs_pers_1, c.ten_pers_1, c.rs_pers_2, c.ten_pers_2, c.text_tabl});
        // Letter i of `path` answers page i, and pages past its end take answer A. So "B" takes B
        // on the first page and A afterwards, and an empty path takes A throughout.
        const bool take_b = choice < path.size() && path[choice] == 'B';
        ++choice;
        const double code = take_b ? c.otvet_B : c.otvet_A;
        EXPECT_NE(code, 0);
        // Overwritten on each page, so after the loop it holds the answer that closed the
        // dialogue.
        final_code = code;
        c.text_NT = code;
    }
    // Has to be read before the frame below, because `c` refers to an object that is gone once the
    // scene has changed.
    EXPECT_EQ(c.Aktiv_D, 2);
    r.frames(1);  // the scene changes: the dialogue is gone after this frame
    EXPECT_EQ(r.w().scene().name, "rm_Sheld_Osn");
    return shown;
}

void expect_pages(const std::vector<Shown>& got, const std::vector<Shown>& want) {
    // A fatal check, as the loop below indexes `got` by the length of `want`. It leaves only this
    // function, so the caller carries on with its next case.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(got[i].left, want[i].left);
        EXPECT_EQ(got[i].left_lit, want[i].left_lit);
        EXPECT_EQ(got[i].right, want[i].right);
        EXPECT_EQ(got[i].right_lit, want[i].right_lit);
        EXPECT_EQ(got[i].lines, want[i].lines);
    }
}

// Squad 4, SID, is passed as the right speaker. Endings 3111 and 3112 keep it there, while 3121
// puts Alice and 3122 puts Toni in its place. For 3122 both answers of the first page are
// followed, giving five pages by A and four by B.
TEST(Endings, EachTellsItsPagesWithItsSpeakersAndEndsInTheShelter) {
    constexpr double sid = 4, toni = 1, hank = 10, hank2 = 17, alice = 7, general = 18, ugo = 11;
    struct Case {
        double step;
        std::string path;
        std::vector<Shown> pages;
    };
    const std::vector<Case> cases{
        {3111,
         "",
         {{hank, 0, sid, 1, 3},
          {hank, 0, sid, 1, 4},
          {hank, 0, sid, 1, 4},
          {alice, 1, sid, 1, 5},
          {alice, 1, sid, 1, 4}}},
        {3112,
         "",
         {{general, 0, sid, 1, 3},
          {0, 1, sid, 1, 3},
          {general, 1, sid, 1, 3},
          {general, 1, sid, 1, 3},
          {general, 1, sid, 1, 5},
          {general, 1, sid, 1, 4}}},
        {3121,
         "",
         {{hank, 1, alice, 1, 3},
          {hank, 1, alice, 1, 5},
          {hank, 1, alice, 1, 4},
          {hank, 0, alice, 1, 6},
          {hank2, 1, alice, 0, 5}}},
        {3122,
         "A",
         {{hank, 1, toni, 1, 4},
          {hank, 1, toni, 1, 4},
          {hank, 0, toni, 1, 6},
          {hank2, 1, toni, 1, 6},
          {alice, 1, ugo, 1, 4}}},
        {3122, "B", {{hank, 1, toni, 1, 4}, {hank, 0, toni, 1, 5}, {hank2, 1, toni, 1, 4}, {alice, 1, ugo, 1, 4}}},
    };
    std::set<std::string> texts;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step * 10 + k.path.size());
        double last = 0;
        // A fresh set for each walk keeps the duplicate check inside one path. The merged set is
        // counted at the end instead.
        std::set<std::string> own;
        expect_pages(walk(k.step, sid, k.path, last, own), k.pages);
        EXPECT_EQ(last, 777);
        texts.insert(own.begin(), own.end());
    }
    // The 7 comes from 3122: 5 pages by A plus 4 by B, less the 2 that both paths show. The total
    // of 23 also proves that no text is shared between different endings, as a shared one would
    // merge in the set.
    EXPECT_EQ(texts.size(), 5u + 6u + 5u + 7u) << "3122's two paths share only their first and last pages";
}

// Only Lang is changed and no catalogue is loaded, so what is compared is the row count each page
// picks by language. Page 5 of 3112 is the counter-example that keeps 5 rows in all six.
TEST(Endings, APageRunsToARowMoreOnlyInTheLanguagesItsTextIsLongerIn) {
    // Ending, path, page shown (from 1), then its rows in English, Russian, German, French,
    // Spanish and Italian.
    struct Case {
        double step;
        std::string path;
        std::size_t page;
        std::array<double, 6> rows;
    };
    const Case cases[] = {
        {3111, "", 3, {4, 4, 5, 5, 4, 4}},  {3121, "", 3, {4, 4, 5, 4, 4, 5}}, {3122, "A", 5, {4, 4, 5, 5, 4, 4}},
        {3122, "B", 4, {4, 4, 5, 5, 4, 4}}, {3112, "", 5, {5, 5, 5, 5, 5, 5}},
    };
    for (const Case& k : cases) {
        // The index serves as the Lang value and as the column of `rows`, so the columns must stay
        // in the order of the language numbers.
        for (std::size_t lang = 0; lang < 6; ++lang) {
            SCOPED_TRACE(k.step * 10 + static_cast<double>(lang));
            double last = 0;
            std::set<std::string> texts;
            const std::vector<Shown> shown = walk(k.step, 4, k.path, last, texts, static_cast<double>(lang));
            // Stops before the index below could run past a walk that ended early.
            ASSERT_GE(shown.size(), k.page);
            EXPECT_EQ(shown[k.page - 1].lines, k.rows[lang]);
        }
    }
}

// The campaign must already be settled when an ending opens, so its final answer may only close
// the dialogue and change the scene. Non-default chapter and day values are set first, so that any
// write to them would show.
TEST(Endings, TheFinalAnswerWritesNothingOfTheCampaign) {
    for (double step : {3111.0, 3112.0, 3121.0, 3122.0}) {
        SCOPED_TRACE(step);
        StoryEndRoom r;
        r.s->Osn_Miss = 11;
        r.s->day = 40;
        r.s->NGame = ResumeCode::shelter;
        ob_osn_chat& c = r.open(step, 7, 2);
        load_page(c, dialogue_table());
        // The final code is handed over straight after the first page. load_page acts on the code
        // it finds in text_NT, so the pages between need not be read.
        c.text_NT = 777;
        load_page(c, dialogue_table());
        EXPECT_EQ(c.Aktiv_D, 2);
        // Both save requests are checked before a frame runs, while a raised flag would still be
        // visible.
        EXPECT_EQ(r.s->g_save, 0);
        EXPECT_EQ(r.s->sis_save, 0);
        EXPECT_EQ(r.s->day, 40);
        EXPECT_EQ(r.s->Osn_Miss, 11);
        r.frames(1);
        EXPECT_EQ(r.w().scene().name, "rm_Sheld_Osn");
    }
}

// Each briefing is opened twice, once to start and once to decline, in a new room each time
// because either answer closes the dialogue. Speaker 7 is passed on the left but must not appear:
// 2193 to 2195 show nobody there and 2196 shows speaker 10.
TEST(FinalBriefings, StartTheGoalBattleWithFixedLeftSpeakersOrChangeNothing) {
    struct Case {
        double step, left;
        int pages;
    };
    for (const Case k : {Case{2193, 0, 1}, Case{2194, 0, 1}, Case{2195, 0, 2}, Case{2196, 10, 1}}) {
        // The last digit of the step is the goal, so 2195 gives goal 5, which is also the number
        // of the room its battle loads.
        const int goal = static_cast<int>(k.step) - 2190;
        SCOPED_TRACE(goal);
        EXPECT_EQ(dialogue_table().rows(k.step).size(), 1u);
        std::string start_caption;
        for (double answer : {777.0, 888.0}) {
            StoryEndRoom r;
            r.s->mis_nmr = 0;
            r.s->agres = 1500;
            ob_osn_chat& c = r.open(k.step, 7, 3);
            load_page(c, dialogue_table());
            EXPECT_EQ(c.rs_pers_1, k.left);
            EXPECT_EQ(c.rs_pers_2, 3);
            EXPECT_EQ(c.ten_pers_1, 1);
            EXPECT_EQ(c.ten_pers_2, 1);
            EXPECT_LE(wrapped_lines(c.text_osn), c.text_tabl) << c.text_osn;
            // Step 2195 has a page before the choice. Its single answer leads to page 2, and only
            // there are 777 and 888 both on offer.
            if (k.pages == 2) {
                EXPECT_EQ(c.otvet_A, 2);
                EXPECT_EQ(c.otvet_B, 0) << "page 1 of 2195 cannot be declined";
                c.text_NT = 2;
                load_page(c, dialogue_table());
                EXPECT_LE(wrapped_lines(c.text_osn), c.text_tabl) << c.text_osn;
            }
            EXPECT_EQ(c.otvet_A, 777);
            EXPECT_EQ(c.otvet_B, 888);
            start_caption = c.otvet_1A;
            c.text_NT = answer;
            load_page(c, dialogue_table());
            EXPECT_EQ(c.Aktiv_D, 2);
            // Neither answer may touch the aggression the map handed over, so the check stands
            // before the split between start and decline.
            EXPECT_EQ(r.s->agres, 1500);
            r.frames(1);
            if (answer == 777) {
                EXPECT_EQ(r.s->mis_nmr, goal);
                EXPECT_EQ(r.w().scene().name, "rm_M10_map" + std::to_string(goal));
            } else {
                // Declining must leave the goal number at 0 and the player in the room the
                // dialogue was opened in.
                EXPECT_EQ(r.s->mis_nmr, 0);
                EXPECT_EQ(r.w().scene().name, "rm_test");
            }
        }
        EXPECT_EQ(start_caption, "Start the mission");
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

using testing::RealGame;

// Brings a new game past its opening dialogue and marks the tutorial as done, so that the hall can
// be used later. The wait gives the game time to act on the save request before a test sets up its
// own campaign.
void start_up(RealGame& g) {
    g.past_first_dialogue();
    sistem(g.w()).trng_1 = 777;  // the tutorial is over
    sistem(g.w()).str_save = StageSaveRequest::asked;
    g.run("wait 2");
}

// Returns null when no dialogue is open. Fetch it again after a scene change instead of keeping
// the pointer.
const ob_osn_chat* open_chat(RealGame& g) {
    return g.w().first<ob_osn_chat>();
}

/// A giver figure of the hall by its look.
ob_Miss_Un_Zdn* giver(RealGame& g, GiverSkin skin) {
    for (ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
        if (z.ris_unbr == static_cast<double>(skin)) return &z;
    return nullptr;
}

ob_Miss_Un_Otr* leader(RealGame& g, double squad) {
    for (ob_Miss_Un_Otr& l : g.w().each<ob_Miss_Un_Otr>())
        if (l.otrdoas == squad) return &l;
    return nullptr;
}

/// Picks a squad in the hall and taps a giver; returns the step of the dialogue it opens.
double ask_in_hall(RealGame& g, double squad, GiverSkin skin) {
    // Failures come back as values that cannot be steps: -1 for a missing leader, -2 for a missing
    // giver, and 0 if the tap opened nothing. The caller's comparison then fails with a telling
    // number.
    ob_Miss_Un_Otr* l = leader(g, squad);
    if (!l) return -1;
    // The tap lands 50 above the figure's own position. The squad has to be picked before the
    // giver is tapped, hence the wait between the two.
    g.tap_room(l->x, l->y - 50);
    g.run("wait 3");
    ob_Miss_Un_Zdn* z = giver(g, skin);
    if (!z) return -2;
    g.tap_room(z->x, z->y - 50);
    g.run("wait 40");
    const ob_osn_chat* c = open_chat(g);
    return c ? c->N_Syget : 0;
}

// Each case fakes a battle just won in chapter ten, enters the map, and lets the game open the
// ending by itself. Goals and endings do not run in step: goal 3 leads to 3112 and goal 4 to 3111.
// The four captions for 3122 follow its shorter path, by answer B.
TEST(EndingsInTheGame, EachGoalsWinTellsItsEndingOverItsPictureAndLeavesTheCampaignAsItSays) {
    struct Case {
        int goal;
        double ending, picture, chapter, state;
        std::vector<std::string> taps;  ///< captions tapped in order, the last one home
        double alex_after;              ///< what ALEX answers in the hall afterwards
    };
    const std::vector<Case> cases{
        {3,
         3112,
         12,
         11,
         0,
         {"Lower your weapons", "Who's there", "What happens to us", "And HANK", "Good riddance",
          "Home to the shelter"},
         228},
        {4,
         3111,
         11,
         12,
         0,
         {"Well, HANK", "So it's over", "Let's go home", "no other choice", "Home to the shelter"},
         229},
        {5, 3121, 21, 9, 1, {"Where's HANK", "don't do it", "Something is wrong", "Hold him back", "how it ends"}, 120},
        {6, 3122, 22, 9, 1, {"Keep that needle", "Open fire", "Fall back", "Then we start again"}, 120},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.goal);
        RealGame g("endings");
        start_up(g);
        ob_sistem& s = sistem(g.w());
        s.Osn_Miss = 10;
        s.Aktv_Osn_Miss = ChapterState::chapter_map;
        // The squads start in different states so that each rule shows: beaten and spent squads
        // must come back ready, while squads that were not owned must stay so.
        s.otr[1].AkOtr = SquadAvailability::out_after_defeat;
        s.otr[2].AkOtr = SquadAvailability::ready;
        s.otr[3].AkOtr = SquadAvailability::not_owned;
        s.otr[4].AkOtr = SquadAvailability::spent_today;  // won the goal just now
        s.otr[5].AkOtr = SquadAvailability::not_owned;
        for (int n = 1; n <= 5; ++n) s.otr[n].StatO = SquadStatus::awaiting;
        s.pers[102] = CompanionState::in_shelter;
        s.N_otr = 4;
        s.day = 30;
        // Goal number and win flag must both be set before the map scene is entered, since the map
        // reads them to settle the result.
        s.mis_nmr = k.goal;
        s.mis_pbd = 1;
        g.run("scene rm_osn_syget_10A");
        g.run("wait 40");
        const ob_osn_chat* c = open_chat(g);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->N_Syget, k.ending);
        EXPECT_EQ(c->msng_fon, k.picture);
        EXPECT_EQ(g.w().count<ob_osn_chat>(), 1) << "the ending opens alone";
        // The campaign is already what the ending tells, and saved so, before its first page.
        EXPECT_EQ(s.Osn_Miss, k.chapter);
        EXPECT_EQ(s.Aktv_Osn_Miss, static_cast<ChapterState>(k.state));
        EXPECT_EQ(s.day, 31);
        EXPECT_EQ(s.NGame, ResumeCode::shelter);
        EXPECT_EQ(s.g_save, 0);
        EXPECT_EQ(s.otr[1].AkOtr, SquadAvailability::ready);
        EXPECT_EQ(s.otr[4].AkOtr, SquadAvailability::ready);
        EXPECT_EQ(s.otr[3].AkOtr, SquadAvailability::not_owned);
        if (k.chapter > 10) {
            EXPECT_EQ(c->nam_pers_2, "SID") << "the squad that won speaks";
        }
        // `c` is not used from here on, as the last tap closes the dialogue it points to. Each
        // wait lets the next page come up before its caption is searched for.
        for (const std::string& caption : k.taps) {
            g.run("tap-text " + caption);
            g.run("wait 90");
        }
        g.run("wait 60");
        EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
        EXPECT_EQ(g.w().count<ob_osn_chat>(), 0);
        EXPECT_EQ(s.Osn_Miss, k.chapter);
        EXPECT_EQ(s.day, 31);
        // In the hall ALEX now looks back on the ending, or offers his line again.
        g.run("wait 30");
        // Squad 2 asks, being one that is ready in all four cases.
        EXPECT_EQ(ask_in_hall(g, 2, GiverSkin::alex), k.alex_after);
        close_dialogue(g.w());
        g.run("wait 30");
        if (k.chapter == 9) {
            EXPECT_EQ(ask_in_hall(g, 2, GiverSkin::alice), 1808) << "chapter nine is on offer again";
        }
    }
}

}  // namespace
}  // namespace holdout

namespace holdout {
namespace {

TEST(EndingsInTheGame, AGameClosedDuringAnEndingResumesInTheShelterWithTheEndingsCampaign) {
    testing::RealGame g("endings-relaunch");
    g.past_first_dialogue();
    {
        // Scoped so that this reference cannot be used after the relaunch below. The campaign is
        // filled in before the next wait, so the save request is acted on with these values in
        // place.
        ob_sistem& s = sistem(g.w());
        s.trng_1 = 777;
        s.str_save = StageSaveRequest::asked;
        s.Osn_Miss = 10;
        s.Aktv_Osn_Miss = ChapterState::chapter_map;
        s.otr[2].AkOtr = SquadAvailability::spent_today;
        s.N_otr = 2;
        s.day = 12;
        s.mis_nmr = 4;
        s.mis_pbd = 1;
    }
    g.run("wait 2");
    g.run("scene rm_osn_syget_10A");
    g.run("wait 40");
    ASSERT_NE(g.w().first<ob_osn_chat>(), nullptr);
    ASSERT_EQ(g.w().first<ob_osn_chat>()->N_Syget, 3111);
    // Closes the game with the first page still unanswered. The state checked below, chapter 12
    // and day 13 after day 12, can therefore only come from what was stored when the ending
    // opened.
    g.run("relaunch");
    g.run("wait 300");
    const ob_sistem& s = sistem(g.w());
    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    EXPECT_EQ(s.Osn_Miss, 12);
    EXPECT_EQ(s.Aktv_Osn_Miss, ChapterState::approach);
    EXPECT_EQ(s.day, 13);
    EXPECT_EQ(s.otr[2].AkOtr, SquadAvailability::ready);
    // Another dialogue may be open in the shelter, so only the ending's own step is ruled out.
    for (const ob_osn_chat& c : g.w().each<ob_osn_chat>())
        EXPECT_NE(c.N_Syget, 3111) << "the ending is not shown again";
}

}  // namespace
}  // namespace holdout
