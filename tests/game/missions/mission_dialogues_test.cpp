// The missions' dialogues in the real game: every rescue and signal page opens, every answer
// closes it, and only the main-goal signals touch the campaign (they end the tutorial).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/core/sistem.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/real_game.h"
#include "game/save/save.h"

namespace holdout {
namespace {

using testing::RealGame;

// Opens dialogue steps by number in the running game, reads the page the open ob_osn_chat has
// loaded and answers it by tapping its buttons. Most tests share one game across all their steps,
// so each step has to be closed and given time to go before the next one opens. The campaign
// fields are set to known values beforehand and compared afterwards, which shows whether a
// dialogue changed more than the screen. The line counts at the end need no game and load their
// pages in a bare dialogue room.
void start_up(RealGame& g) {
    g.past_first_dialogue();
}

bool dialogue_open(RealGame& g) {
    return g.w().exists<ob_osn_chat>();
}

/// Opens a step and answers it, always with the answer of `pick` (0 A, 1 B, else the last),
/// until it closes. Returns the pages seen.
std::vector<std::string> answer_through(RealGame& g, int step, int pick) {
    // The text of a page is copied before its answer is tapped, since the chat may be gone or on
    // another page afterwards.
    std::vector<std::string> pages;
    g.run("dialogue " + std::to_string(step));
    // The guard of 8 ends the loop for a dialogue that never closes; the longest one expected here
    // has 3 pages.
    for (int guard = 0; guard < 8 && dialogue_open(g); ++guard) {
        g.run("wait 60");
        const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
        if (!chat) break;
        pages.push_back(chat->text_osn);
        std::vector<const ob_chat_otvet*> buttons;
        for (const ob_chat_otvet& b : g.w().each<ob_chat_otvet>()) buttons.push_back(&b);
        if (buttons.empty()) break;
        // A pick past the end falls back to the last button: with a single answer, pick 1 gives
        // index 0. The pointers are collected anew for each page and used before the world runs
        // again, so none outlives its button.
        const ob_chat_otvet* b = buttons[pick < static_cast<int>(buttons.size()) ? pick : buttons.size() - 1];
        // The tap goes to the middle of the button's plate, so the answer passes through the
        // game's own touch handling.
        const engine::Rect r = b->plate();
        g.run("tap " + std::to_string(static_cast<int>((r.left + r.right) / 2)) + " " +
              std::to_string(static_cast<int>((r.top + r.bottom) / 2)));
        g.run("wait 30");
    }
    g.run("wait 30");
    return pages;
}

TEST(MissionsDialogues, RescueDialoguesOnlyTalkAndEveryAnswerCloses) {
    RealGame g("missions-dlg");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    // An arbitrary rescue number in mid-campaign: an effect that moved the rescues on would show
    // as a change from 3.
    s.Sos_Miss = 3;
    const std::vector<int> steps{4101, 4102, 4103, 4201, 4202, 4203, 4301, 4302,
                                 4303, 4401, 4402, 4403, 4501, 4502, 4503};
    for (int step : steps) {
        for (int pick : {0, 1}) {
            // The trace joins step and pick, so 44021 means step 4402 answered with pick 1.
            SCOPED_TRACE(step * 10 + pick);
            const std::vector<std::string> pages = answer_through(g, step, pick);
            ASSERT_FALSE(pages.empty());
            EXPECT_FALSE(pages.front().empty());
            EXPECT_FALSE(dialogue_open(g));
            const std::size_t expected = step == 4402 ? 3 : step == 4502 ? 2 : 1;
            EXPECT_EQ(pages.size(), expected);
        }
    }
    // These are things the rescue battles change when they end. Opening the same pages by number
    // has to leave them alone.
    EXPECT_EQ(s.Sos_Miss, 3);
    EXPECT_EQ(s.pers[103], CompanionState::not_met);
    EXPECT_EQ(s.otr[5].AkOtr, SquadAvailability::not_owned);
}

TEST(MissionsDialogues, RescueDialoguesNameTheirOwnLeftSpeaker) {
    RealGame g("missions-dlg");
    start_up(g);
    struct Case {
        int step;
        double left;
    };
    for (const Case c : {Case{4103, 6}, Case{4203, 11}, Case{4303, 9}, Case{4402, 5}, Case{4403, 5}, Case{4503, 8}}) {
        SCOPED_TRACE(c.step);
        // The chat is created directly, not by the dialogue command, so that the speakers can be
        // handed over before its first frame. No expected left speaker is 7, so a page that merely
        // kept the value passed in would fail.
        ob_osn_chat& opened = g.w().create<ob_osn_chat>(900, 450);
        opened.N_Syget = c.step;
        opened.otrdoas = 7;  // the battle controllers pass Alice; the page names its own speaker
        opened.otrdoas2 = sistem(g.w()).N_otr;
        g.run("wait 60");
        // Looked up again because the world has run since the chat was created.
        const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
        ASSERT_NE(chat, nullptr);
        EXPECT_EQ(chat->rs_pers_1, c.left);
        EXPECT_EQ(chat->rs_pers_2, sistem(g.w()).N_otr);
        close_dialogue(g.w());
        g.run("wait 30");
    }
}

TEST(MissionsDialogues, MainGoalSignalsEndTheTutorialAndSiteSignalsOnlyClose) {
    RealGame g("missions-dlg");
    start_up(g);
    ob_sistem& s = sistem(g.w());
    for (int step : {5111, 5112, 5113, 5114}) {
        // 20 stands for a tutorial still under way; 777 is the value that marks it as over.
        s.trng_1 = 20;
        answer_through(g, step, 0);
        EXPECT_EQ(s.trng_1, 20) << step;
    }
    for (int step : {5101, 5102}) {
        s.trng_1 = 20;
        answer_through(g, step, 0);
        // The result is read back from storage, not from the live state. Starting from 0, a load
        // that finds nothing cannot pass for 777.
        double stored = 0;
        s_load_trng(g.w().storage(), stored);
        EXPECT_EQ(stored, 777) << step;
    }
}

TEST(MissionsDialogues, TheShelterSiteBriefingsDifferOnlyInTheShelterNamed) {
    RealGame g("missions-dlg");
    start_up(g);
    struct Site {
        int step;
        const char* shelter;
    };
    std::string first_text, first_answer;
    for (const Site site : {Site{5111, "N107"}, Site{5112, "N187"}, Site{5113, "N301"}, Site{5114, "N401"}}) {
        SCOPED_TRACE(site.step);
        g.run("dialogue " + std::to_string(site.step));
        g.run("wait 60");
        const ob_osn_chat* chat = g.w().first<ob_osn_chat>();
        ASSERT_NE(chat, nullptr);
        std::string text = chat->text_osn;
        const std::size_t at = text.find(site.shelter);
        ASSERT_NE(at, std::string::npos) << text;
        // Each shelter name is four characters long, so replacing four leaves the same text for
        // all sites. Only the first mention is replaced: a second one would keep its number and
        // fail the comparison.
        text.replace(at, 4, "{}");
        // The first site becomes the pattern for the others. Its text already holds the
        // placeholder, so it cannot be empty and the pattern is set just once.
        if (first_text.empty()) {
            first_text = text;
            first_answer = chat->otvet_1A;
        }
        EXPECT_EQ(text, first_text);
        EXPECT_EQ(chat->otvet_1A, first_answer);
        EXPECT_EQ(chat->otvet_B, 0);
        close_dialogue(g.w());
        g.run("wait 30");
    }
}

TEST(MissionsDialogues, RescueAnswersTakeTwoLinesWhereTheirTranslationBreaksThem) {
    // Lines of answer A on the first page in English, Russian, German, French, Spanish and
    // Italian, and again in the two languages that fall back to English; answer B (where there
    // is one) always takes one.
    struct Answer {
        double step;
        std::array<double, 8> lines;
    };
    constexpr std::array<Answer, 15> answers{{
        {4101, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4102, {1, 1, 2, 1, 1, 1, 1, 1}},
        {4103, {2, 2, 2, 2, 2, 2, 2, 2}},
        {4201, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4202, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4203, {1, 1, 2, 2, 1, 1, 1, 1}},
        {4301, {1, 1, 2, 2, 2, 2, 1, 1}},
        {4302, {1, 1, 2, 2, 2, 2, 1, 1}},
        {4303, {1, 1, 2, 2, 2, 2, 1, 1}},
        {4401, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4402, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4403, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4501, {1, 1, 1, 1, 1, 1, 1, 1}},
        {4502, {2, 2, 2, 2, 2, 2, 2, 2}},
        {4503, {1, 1, 1, 1, 1, 1, 1, 1}},
    }};
    for (const Answer& a : answers) {
        // The index into lines is also the value of Lang. For step 4102 only index 2, German,
        // expects two lines.
        for (std::size_t lang = 0; lang < a.lines.size(); ++lang) {
            // A new room for each page keeps the language and the measured lines of one case out
            // of the next.
            testing::DialogueRoom r;
            r.s->Lang = static_cast<double>(lang);
            ob_osn_chat& c = r.open(a.step, 7, 1);
            ASSERT_TRUE(load_page(c, dialogue_table()));
            EXPECT_EQ(c.text1_tabl, a.lines[lang]) << a.step << " in language " << lang;
            EXPECT_EQ(c.text2_tabl, c.otvet_B > 0 ? 1 : 0) << a.step << " in language " << lang;
        }
    }
}

}  // namespace
}  // namespace holdout
