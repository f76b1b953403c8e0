/*
 * Walks the story steps of the dialogue table and checks what their final answers change: the
 * chapter state, the saves, the scene, and the stocks of fuel and food. The room tests open a
 * step, load its first page, then write 777 or 888 to text_NT and load again; scene changes are
 * read after a frame has run. The tests on RealGame reach the same steps by taps, with waits
 * between them for pages to fade and scenes to change.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/battle/wave_generator.h"
#include "game/core/location_end.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/missions/briefing_controller.h"
#include "game/real_game.h"
#include "game/worldmap/hall_figure.h"
#include "game/worldmap/map_graph.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

// Speaker codes given to open for the left and right portraits; the story pages must leave both as
// they are.
constexpr double alice = 7, jess = 3;

/// Every story step of the hall and the approach battles, with the story chapter it is shown in.
struct Step {
    double step, chapter;
};

// A step can be listed twice with different chapters, as 1807 is with 5 and 8, so the step number
// alone does not identify an entry.
std::vector<Step> story_steps() {
    std::vector<Step> v;
    // Three approach steps for each chapter, in the order start, end and leaving: chapter 3 gives
    // 1030, 1031 and 1032.
    for (int c = 1; c <= 8; ++c)
        for (int k = 0; k < 3; ++k) v.push_back({1000.0 + 10 * c + k, double(c)});
    v.push_back({1807, 5});  // the sealed ship, reached early
    // The narration of chapter c is step 179 + c, so 180 for chapter 1 and 188 for chapter 9.
    for (int c = 1; c <= 9; ++c) v.push_back({179.0 + c, double(c)});
    v.push_back({1850, 7});
    // The chapter offers run from 1800 for chapter 1 to 1808 for chapter 9.
    for (int c = 1; c <= 9; ++c) v.push_back({1799.0 + c, double(c)});
    v.push_back({170, 3});
    v.push_back({1102, 3});
    return v;
}

// Stores the chapter before opening, so that whatever opening or loading reads from Osn_Miss
// already belongs to this step.
ob_osn_chat& open_at(DialogueRoom& r, const Step& s) {
    r.s->Osn_Miss = s.chapter;
    return r.open(s.step, alice, jess);
}

// Works in two passes for each step: the first visits every page that can be reached and collects
// the final codes, the second gives each of those codes in a room of its own.
TEST(StoryDialogues, EveryPageIsFilledEveryAnswerLeadsSomewhereAndEveryEndCloses) {
    for (const Step& st : story_steps()) {
        SCOPED_TRACE(st.step);
        std::set<double> finals;
        {
            DialogueRoom r;
            ob_osn_chat& c = open_at(r, st);
            std::vector<double> todo{0};
            // Page 0 counts as seen from the start. A code is queued only the first time it turns
            // up, so answers that lead back to an earlier page cannot keep the walk going for
            // ever.
            std::set<double> seen{0};
            std::set<std::string> texts;
            while (!todo.empty()) {
                const double page = todo.back();
                todo.pop_back();
                c.text_NT = page;
                ASSERT_TRUE(load_page(c, dialogue_table())) << "page " << page;
                EXPECT_EQ(c.text_NT, 750);
                EXPECT_FALSE(c.text_osn.empty()) << "page " << page;
                // Each page is loaded once, so a text that is already in the set must come from a
                // different page.
                EXPECT_TRUE(texts.insert(c.text_osn).second) << "two pages share a text";
                EXPECT_GE(c.text_tabl, 1);
                EXPECT_LE(c.text_tabl, 6);
                ASSERT_NE(c.otvet_A, 0) << "page " << page << " has no way on";
                EXPECT_FALSE(c.otvet_1A.empty());
                EXPECT_EQ(c.rs_pers_1, alice);
                EXPECT_EQ(c.rs_pers_2, jess);
                EXPECT_EQ(c.ten_pers_1, 1);
                EXPECT_EQ(c.ten_pers_2, 1);
                if (c.otvet_B != 0) {
                    EXPECT_FALSE(c.otvet_2B.empty());
                }
                for (double code : {c.otvet_A, c.otvet_B}) {
                    if (code == 0) continue;
                    if (code == 777 || code == 888) {
                        finals.insert(code);
                    } else if (seen.insert(code).second) {
                        todo.push_back(code);
                    }
                }
            }
            // Without this check a step that never ends would leave the second pass with nothing
            // to test.
            EXPECT_FALSE(finals.empty()) << "no page ends the dialogue";
        }
        for (double code : finals) {
            DialogueRoom r;
            ob_osn_chat& c = open_at(r, st);
            // The first page is loaded before the answer, as it would be in play.
            ASSERT_TRUE(load_page(c, dialogue_table()));
            c.text_NT = code;
            ASSERT_TRUE(load_page(c, dialogue_table()));
            EXPECT_EQ(c.Aktiv_D, 2) << "answer " << code << " leaves the dialogue open";
        }
    }
}

/// Page 1's answers of a step.
std::pair<double, double> first_answers(double step, double chapter = 1) {
    DialogueRoom r;
    ob_osn_chat& c = open_at(r, {step, chapter});
    load_page(c, dialogue_table());
    return {c.otvet_A, c.otvet_B};
}

TEST(ApproachBriefings, StartsNameTheirWaveGoalAndOnlyChapterSevenHasOneAnswer) {
    // Indexed by chapter minus one: chapter 1 names 15 waves, chapter 4 names 25.
    const int goals[] = {15, 20, 20, 25, 25, 30, 30, 30};
    for (int ch = 1; ch <= 8; ++ch) {
        DialogueRoom r;
        ob_osn_chat& c = open_at(r, {1000.0 + 10 * ch, double(ch)});
        ASSERT_TRUE(load_page(c, dialogue_table()));
        // The number is searched for together with the English word, so this check depends on the
        // room's language being English.
        EXPECT_NE(c.text_osn.find(std::to_string(goals[ch - 1]) + " waves"), std::string::npos) << ch;
        EXPECT_EQ(c.otvet_A, 777);
        EXPECT_EQ(c.otvet_B, ch == 7 ? 0 : 888) << ch;
        // The end briefing has the one answer.
        EXPECT_EQ(first_answers(1001.0 + 10 * ch, ch), std::make_pair(777.0, 0.0)) << ch;
    }
}

// The leaving step is 1002 + 10 * ch, and both of its answers leave: either one moves the story on
// to the chapter map, and they differ in evokyat alone.
TEST(ApproachBriefings, LeavingPreparesTheChapterAndEndsTheLocationByHelicopterOrCar) {
    for (int ch = 1; ch <= 8; ++ch) {
        for (double code : {777.0, 888.0}) {
            DialogueRoom r;
            ob_osn_chat& c = open_at(r, {1002.0 + 10 * ch, double(ch)});
            load_page(c, dialogue_table());
            // Taken before the answer is given, to show afterwards that the page itself did not
            // touch it.
            const double resume = r.s->NGame;
            c.text_NT = code;
            load_page(c, dialogue_table());
            EXPECT_EQ(r.s->Aktv_Osn_Miss, ChapterState::chapter_map);
            EXPECT_EQ(r.s->NGame, resume);  // the end of the location sets it, not the page
            EXPECT_EQ(r.s->Osn_Miss, ch);
            // The answer creates this object, and no frame runs before the checks, so it is seen
            // as the page left it. The assert also guards the pointer read below.
            ASSERT_EQ(r.w().count<ob_kntr_save_boi>(), 1);
            EXPECT_EQ(r.w().first<ob_kntr_save_boi>()->evokyat, code == 777 ? 1 : 0);
            EXPECT_EQ(c.Aktiv_D, 2);
        }
    }
}

TEST(ApproachBriefings, StartAndEndBriefingsChangeNothing) {
    // Start and end of chapter 1, the start of chapter 7 and the end of chapter 8, all opened as
    // chapter 1.
    for (double step : {1010.0, 1011.0, 1070.0, 1081.0}) {
        DialogueRoom r;
        ob_osn_chat& c = open_at(r, {step, 1});
        load_page(c, dialogue_table());
        c.text_NT = 777;
        load_page(c, dialogue_table());
        // The test never sets this state, so approach is what the room begins with.
        EXPECT_EQ(r.s->Aktv_Osn_Miss, ChapterState::approach);
        EXPECT_EQ(r.w().count<ob_kntr_save_boi>(), 0);
        EXPECT_EQ(c.Aktiv_D, 2);
    }
}

TEST(ChapterStarts, Step1807IsTheSealedShipBeforeChapterEightAndTheStartIn) {
    // Kept outside the loop, since the two texts come from different rooms and are compared after
    // both have run.
    std::string sealed, start;
    for (double chapter : {5.0, 8.0}) {
        DialogueRoom r;
        // The chapter and its state are set together: chapter 8 is ready for its map, chapter 5 is
        // still at the approach.
        r.s->Aktv_Osn_Miss = chapter == 8 ? ChapterState::chapter_map : ChapterState::approach;
        ob_osn_chat& c = open_at(r, {1807, chapter});
        ASSERT_TRUE(load_page(c, dialogue_table()));
        (chapter == 8 ? start : sealed) = c.text_osn;
        c.text_NT = 777;
        load_page(c, dialogue_table());
        r.frames(1);
        if (chapter == 8) {
            EXPECT_EQ(r.w().scene().name, "rm_osn_syget_08A");
            EXPECT_EQ(r.s->start_missng, 1);
        } else {
            // rm_test is the scene the room starts in, so finding it after a frame means that no
            // scene change was asked for.
            EXPECT_EQ(r.w().scene().name, "rm_test");
            EXPECT_EQ(r.s->start_missng, 0);
            EXPECT_EQ(r.s->NGame, 0);
        }
    }
    EXPECT_NE(sealed.find("biometric"), std::string::npos);
    EXPECT_NE(start, sealed);
}

TEST(ChapterStarts, AcceptingStartsTheChapterMapAfreshAndDecliningChangesNothing) {
    for (int ch = 1; ch <= 9; ++ch) {
        SCOPED_TRACE(ch);
        {
            DialogueRoom r;
            r.s->Aktv_Osn_Miss = ChapterState::chapter_map;
            // A value other than 0, so that an answer which cleared NGame would be noticed.
            r.s->NGame = 1;
            ob_osn_chat& c = open_at(r, {1799.0 + ch, double(ch)});
            load_page(c, dialogue_table());
            c.text_NT = 888;
            load_page(c, dialogue_table());
            r.frames(1);
            EXPECT_EQ(r.s->NGame, 1);
            EXPECT_EQ(r.s->start_missng, 0);
            EXPECT_EQ(r.s->g_save, 0);
            EXPECT_EQ(r.s->Aktv_Osn_Miss, ChapterState::chapter_map);
            EXPECT_EQ(r.w().scene().name, "rm_test");
        }
        // Accepting gets a new room, so nothing from the declined offer carries over.
        DialogueRoom r;
        r.s->Aktv_Osn_Miss = ChapterState::chapter_map;
        ob_osn_chat& c = open_at(r, {1799.0 + ch, double(ch)});
        load_page(c, dialogue_table());
        c.text_NT = 777;
        load_page(c, dialogue_table());
        EXPECT_EQ(r.s->start_missng, 1);
        // Chapter 3, for example, stores 1003 and goes to rm_osn_syget_03A.
        EXPECT_EQ(r.s->NGame, 1000 + ch);
        EXPECT_EQ(r.s->sis_save, 1);
        EXPECT_EQ(r.s->g_save, 1);
        r.frames(1);
        // The fixed zero in the name works because the chapters here stop at 9.
        EXPECT_EQ(r.w().scene().name, "rm_osn_syget_0" + std::to_string(ch) + "A");
    }
}

TEST(ChapterStarts, EachOfferReservesItsRowsInEveryLanguage) {
    // Rows of each offer in English, Russian, German, French, Spanish and Italian.
    struct Offer {
        double step;
        // The index is the value of Lang, 0 to 5, in the order given above. Step 1805, for
        // example, takes 3 rows for Lang 0 to 2 and 4 rows for 3 to 5.
        std::array<double, 6> rows;
    };
    constexpr std::array<Offer, 9> offers{{
        {1800, {4, 4, 5, 5, 5, 5}},
        {1801, {4, 4, 4, 5, 4, 4}},
        {1802, {4, 4, 4, 4, 4, 4}},
        {1803, {4, 4, 5, 5, 5, 5}},
        {1804, {4, 4, 4, 4, 4, 4}},
        {1805, {3, 3, 3, 4, 4, 4}},
        {1806, {4, 4, 4, 4, 4, 4}},
        {1807, {4, 4, 4, 4, 4, 4}},
        {1808, {5, 5, 5, 5, 5, 5}},
    }};
    for (const Offer& o : offers) {
        for (std::size_t lang = 0; lang < o.rows.size(); ++lang) {
            DialogueRoom r;
            // The language has to be in place before the page is loaded, because the row count
            // depends on it.
            r.s->Lang = static_cast<double>(lang);
            r.s->Aktv_Osn_Miss = ChapterState::chapter_map;
            // The chapter follows from the step: 1800 is chapter 1 and 1808 is chapter 9.
            ob_osn_chat& c = open_at(r, {o.step, o.step - 1799});
            ASSERT_TRUE(load_page(c, dialogue_table()));
            EXPECT_EQ(c.text_tabl, o.rows[lang]) << o.step << " in language " << lang;
            EXPECT_EQ(c.text1_tabl, 1);
            EXPECT_EQ(c.text2_tabl, 1);
        }
    }
}

TEST(ChapterNarration, ChainsAsTold) {
    // Step 180's B detours through page 3, which only leads back to page 2.
    {
        DialogueRoom r;
        ob_osn_chat& c = open_at(r, {180, 1});
        load_page(c, dialogue_table());
        EXPECT_EQ(c.otvet_A, 2);
        EXPECT_EQ(c.otvet_B, 3);
        c.text_NT = 3;
        load_page(c, dialogue_table());
        EXPECT_EQ(c.otvet_A, 2);
        EXPECT_EQ(c.otvet_B, 0);
    }
    // In these steps answer A ends the dialogue on the first page and B goes on to page 2, while
    // step 186 has to be read on to page 2.
    for (double step : {184.0, 185.0, 1850.0}) EXPECT_EQ(first_answers(step), std::make_pair(777.0, 2.0)) << step;
    EXPECT_EQ(first_answers(186), std::make_pair(2.0, 0.0));
}

TEST(ChapterNarration, OnlyAcceptingTheLastNarrationPreparesItsChapter) {
    for (double step : {180.0, 186.0, 188.0}) {
        DialogueRoom r;
        ob_osn_chat& c = open_at(r, {step, step == 188 ? 9.0 : 1.0});
        load_page(c, dialogue_table());
        c.text_NT = 777;
        load_page(c, dialogue_table());
        r.frames(1);
        // Step 188 moves the state to the chapter map but neither saves nor changes the scene;
        // starting the map is left to the offer in step 1808. The other two steps leave the state
        // at approach.
        EXPECT_EQ(r.s->Aktv_Osn_Miss, step == 188 ? ChapterState::chapter_map : ChapterState::approach) << step;
        EXPECT_EQ(r.s->g_save, 0);
        EXPECT_EQ(r.s->sis_save, 0);
        EXPECT_EQ(r.w().scene().name, "rm_test");
    }
}

// Goes the whole way a player would: from the map into the hall, a tap on the leader, a tap on
// Alice, then the answers one by one.
TEST(StoryDialoguesInTheGame, AliceTellsTheFirstChapterInTheHallAndTheTapsReadItThrough) {
    testing::RealGame g("story-narration");
    g.enter("rm_map_Osn", 100);
    g.run("wait 30");
    const MapNode& start = *find_map_node(101);
    g.tap_room(start.x, start.y);
    g.run("wait 150");
    ASSERT_EQ(g.w().scene().name, "rm_Sheld_Osn");
    ASSERT_EQ(sistem(g.w()).Osn_Miss, 1);
    ASSERT_EQ(sistem(g.w()).Aktv_Osn_Miss, ChapterState::approach);
    g.run("wait 10");
    ob_Miss_Un_Otr* leader = g.w().first<ob_Miss_Un_Otr>();
    ASSERT_NE(leader, nullptr);
    // The tap lands 50 above the figure's own y, on the body and not at the point where it stands.
    g.tap_room(leader->x, leader->y - 50);
    g.run("wait 3");
    // The figures share one type, so she is picked out by her skin number.
    ob_Miss_Un_Zdn* alice_figure = nullptr;
    for (ob_Miss_Un_Zdn& z : g.w().each<ob_Miss_Un_Zdn>())
        if (z.ris_unbr == static_cast<double>(GiverSkin::alice)) alice_figure = &z;
    ASSERT_NE(alice_figure, nullptr);
    g.tap_room(alice_figure->x, alice_figure->y - 50);
    g.run("wait 40");
    const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->N_Syget, 180);
    EXPECT_EQ(chat->nam_pers_1, "ALICE");
    EXPECT_EQ(chat->nam_pers_2, "TONI");
    // Answers are tapped by a piece of their wording, so a change to these English texts has to be
    // made here too.
    g.run("tap-text going on here");
    g.run("wait 60");
    g.run("tap-text Back to the rescue");
    g.run("wait 60");
    g.run("tap-text start the search");
    g.run("wait 90");
    // The chat is counted anew, because the pointer taken above no longer holds once the dialogue
    // has closed.
    EXPECT_EQ(g.w().count<ob_osn_chat>(), 0);
    EXPECT_EQ(sistem(g.w()).Aktv_Osn_Miss, ChapterState::approach);
    EXPECT_EQ(g.w().scene().name, "rm_Sheld_Osn");
}

TEST(GuardDialogue, LeavingTopsUpFuelAndFoodAndStartsADayDecliningChangesNothing) {
    struct Case {
        double fuel, food, fuel_after, food_after;
    };
    // Fuel is raised to at least 20 and food to at least 10, and a larger stock is kept: 35 and 4
    // become 35 and 10, 20 and 12 stay, 3 and 10 become 20 and 10.
    for (const Case k : {Case{35, 4, 35, 10}, Case{20, 12, 20, 12}, Case{3, 10, 20, 10}}) {
        DialogueRoom r;
        r.s->rs_tp0 = k.fuel;
        r.s->rs_ed1 = k.food;
        // These start away from the values expected after leaving (25 becomes 10, 1 becomes 0,
        // hour 3 becomes 24), so each check proves a change.
        r.s->vostan = 25;
        r.s->blok_vost = 1;
        r.s->day = 4;
        r.s->vremia = 3;
        ob_osn_chat& c = r.open(170, 12, 2);
        load_page(c, dialogue_table());
        c.text_NT = 777;
        load_page(c, dialogue_table());
        r.frames(1);
        EXPECT_EQ(r.s->rs_tp0, k.fuel_after);
        EXPECT_EQ(r.s->rs_ed1, k.food_after);
        EXPECT_EQ(r.s->vostan, 10);
        EXPECT_EQ(r.s->blok_vost, 0);
        EXPECT_EQ(r.s->day, 5);
        EXPECT_EQ(r.s->vremia, 24);
        EXPECT_EQ(r.s->go_car, TravelMode::choose_next);
        EXPECT_EQ(r.w().scene().name, "rm_map_Osn");
    }
    // Two ways to stay: declining step 170 with 888, and step 1102, whose one answer is 777.
    for (double step : {170.0, 1102.0}) {
        DialogueRoom r;
        r.s->rs_ed1 = 4;
        r.s->day = 4;
        ob_osn_chat& c = r.open(step, 7, 2);
        load_page(c, dialogue_table());
        if (step == 1102) {
            EXPECT_EQ(c.otvet_B, 0) << "busy has one answer";
        }
        c.text_NT = step == 170 ? 888 : 777;
        load_page(c, dialogue_table());
        r.frames(1);
        EXPECT_EQ(c.Aktiv_D, 2);
        EXPECT_EQ(r.s->rs_ed1, 4);
        EXPECT_EQ(r.s->day, 4);
        EXPECT_EQ(r.w().scene().name, "rm_test");
    }
}

// Returns the step of the open dialogue, or 0 when none is open, so one call can check both which
// briefing is up and that it has closed.
double open_step(testing::RealGame& g) {
    const ob_osn_chat* c = g.w().first<ob_osn_chat>();
    return c ? c->N_Syget : 0;
}

TEST(StoryDialoguesInTheGame, TheFirstApproachIsBriefedHeldAndLeftByCarThroughItsAnswers) {
    testing::RealGame g("story-approach");
    g.past_first_dialogue();
    ob_sistem& s = sistem(g.w());
    s.trng_1 = 777;  // past the tutorial, so its controller leaves the night alone
    s.str_save = StageSaveRequest::asked;
    s.Osn_Miss = 1;
    s.Aktv_Osn_Miss = ChapterState::approach;
    g.run("wait 2");
    g.run("scene rm_maps_109");
    g.run("wait 40");
    // Chapter 1's start briefing, 1000 + 10 * 1.
    ASSERT_EQ(open_step(g), 1010);
    g.run("tap-text as long as it takes");
    g.run("wait 40");
    EXPECT_EQ(open_step(g), 0);
    ob_osn_Gener* gen = g.w().first<ob_osn_Gener>();
    ASSERT_NE(gen, nullptr);
    // One more than the 15 waves chapter 1 asks for, which brings up the end briefing without the
    // waves being played.
    gen->N_volna = 16;
    g.run("wait 40");
    ASSERT_EQ(open_step(g), 1011);
    g.run("tap-text call when we need you");
    g.run("wait 40");
    // The end briefing leaves the state alone; it is the answer to the leaving step 1012 that
    // moves it on.
    EXPECT_EQ(s.Aktv_Osn_Miss, ChapterState::approach);
    ASSERT_TRUE(take_exit_tap(g.w()));
    g.run("wait 40");
    ASSERT_EQ(open_step(g), 1012);
    g.run("tap-text Drive back on our own");
    g.run("wait 40");  // the page fades out before its answer acts
    EXPECT_EQ(s.Aktv_Osn_Miss, ChapterState::chapter_map);
    EXPECT_EQ(open_step(g), 0);
    // The location takes time to end after the dialogue has closed, so the map is looked for only
    // after this longer wait.
    g.run("wait 150");
    EXPECT_EQ(g.w().scene().name, "rm_map_Osn");
    EXPECT_EQ(s.Osn_Miss, 1);
}

}  // namespace
}  // namespace holdout
