/*
 * Reads companion story steps in a DialogueRoom by following answer A from page to page, and
 * checks what the final answer 777 changes. read_through does the walking and the checks shared by
 * all pages for the first test; the other two load pages themselves to compare row counts and
 * texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

constexpr double hank = 10, clair = 8, alice = 7, jess = 3;

/// Reads a line through: the first page, then answer A until a final answer, which is given.
/// Returns the number of pages shown; every page must offer answer A alone.
int read_through(DialogueRoom& r, ob_osn_chat& c) {
    int pages = 0;
    c.text_NT = 0;
    for (;;) {
        EXPECT_TRUE(load_page(c, dialogue_table()));
        ++pages;
        EXPECT_FALSE(c.text_osn.empty());
        EXPECT_EQ(c.otvet_B, 0) << "page " << pages << " offers a second answer";
        EXPECT_EQ(c.rs_pers_2, jess);
        EXPECT_EQ(c.ten_pers_1, 1);
        EXPECT_EQ(c.ten_pers_2, 1);
        const double next = c.otvet_A;
        // The limit stops a line that never reaches 777. It then returns 6, which matches no
        // expected page count, so the caller's check fails and the test does not hang.
        if (next == 777 || pages > 5) {
            c.text_NT = next;
            EXPECT_TRUE(load_page(c, dialogue_table()));
            // Gives a scene change the frame it needs, so the caller can see that none was asked
            // for.
            r.frames(1);
            return pages;
        }
        c.text_NT = next;
    }
}

TEST(CompanionStoryLines, OnlyHanksFirstTwoLinesSendHimOutAndNoneChangesTheStory) {
    struct Line {
        double step, left, chapter;
        int pages;
        bool sends_hank_off;
    };
    // Step 166, for example, is a line of three pages with Claire on the left in chapter 7.
    for (const Line& l : {Line{155, hank, 6, 1, true}, Line{156, hank, 7, 2, true}, Line{157, hank, 8, 1, false},
                          Line{158, hank, 9, 1, false}, Line{166, clair, 7, 3, false}, Line{167, clair, 8, 2, false},
                          Line{168, clair, 9, 1, false}, Line{268, clair, 11, 1, false}, Line{269, clair, 12, 1, false},
                          Line{288, alice, 11, 2, false}, Line{289, alice, 12, 2, false}}) {
        SCOPED_TRACE(l.step);
        DialogueRoom r;
        r.s->Osn_Miss = l.chapter;
        ob_osn_chat& c = r.open(l.step, l.left, jess);
        EXPECT_EQ(read_through(r, c), l.pages);
        EXPECT_EQ(c.rs_pers_1, l.left);
        EXPECT_EQ(c.Aktiv_D, 2);
        // Dok_go becomes 1 after steps 155 and 156 and stays 0 after the others, including Hank's
        // own 157 and 158.
        EXPECT_EQ(r.s->Dok_go, l.sends_hank_off ? 1 : 0);
        EXPECT_EQ(r.s->Osn_Miss, l.chapter);
        EXPECT_EQ(r.s->g_save, 0);
        EXPECT_EQ(r.s->sis_save, 0);
        EXPECT_EQ(r.w().scene().name, "rm_test");
    }
}

TEST(CompanionStoryLines, ClairesEpiloguesTakeAFifthLineInTheLongerLanguages) {
    for (double step : {268.0, 269.0}) {
        for (Language lang : {Language::english, Language::russian, Language::german, Language::italian}) {
            DialogueRoom r;
            r.s->Lang = lang;
            ob_osn_chat& c = r.open(step, clair, jess);
            load_page(c, dialogue_table());
            // German and Italian need 5 rows, English and Russian 4.
            const bool longer = lang == Language::german || lang == Language::italian;
            EXPECT_EQ(c.text_tabl, longer ? 5 : 4) << step << " in language " << num(lang);
        }
    }
}

TEST(OperatorEpilogues, LookBackEachInItsOwnWayAndShareTheirLastPage) {
    std::string first[2], last[2];
    for (int k = 0; k < 2; ++k) {
        DialogueRoom r;
        ob_osn_chat& c = r.open(288 + k, alice, jess);
        load_page(c, dialogue_table());
        first[k] = c.text_osn;
        // Answer A of the first page leads to the second, and the 777 checked below shows that
        // this one is the last.
        c.text_NT = c.otvet_A;
        load_page(c, dialogue_table());
        last[k] = c.text_osn;
        EXPECT_EQ(c.otvet_A, 777);
    }
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(last[0], last[1]);
}

}  // namespace
}  // namespace holdout
