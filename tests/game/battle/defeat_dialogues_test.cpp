/*
 * Loads single pages of the defeat steps 1994, 1995 and 1997 and of the menu step 601, without
 * running the dialogue. text_NT is both input and output: it chooses the page before load_page and
 * reads 750 after an ordinary page has loaded.
 */
#include "game/battle/defeat_dialogues.h"

#include <gtest/gtest.h>

#include "game/core/location_end.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

TEST(DefeatDialogues, EachDialogueOffersItsAnswersWithTheRightSpeakers) {
    struct Case {
        double step, state;
        double left, right, answer_a, answer_b;
    };
    // An answer's code is the text_NT of the page it leads to: step 601 in state 0 offers 2, and
    // the row 601 with state 2 is that page.
    const Case cases[] = {
        {1994, 0, 0, 2, 888, 0}, {1995, 0, 0, 2, 888, 0},  {1997, 0, 7, 2, 888, 777},
        {601, 0, 0, 2, 2, 21},   {601, 2, 7, 2, 888, 777},
    };
    for (const Case& k : cases) {
        DialogueRoom r;
        r.s->N_otr = 2;
        ob_osn_chat& c = r.open(k.step, 0, 2);
        c.text_NT = k.state;
        ASSERT_TRUE(load_page(c, dialogue_table())) << k.step;
        EXPECT_EQ(c.text_NT, 750);
        EXPECT_EQ(c.rs_pers_1, k.left) << k.step << "/" << k.state;
        EXPECT_EQ(c.rs_pers_2, k.right) << k.step << "/" << k.state;
        EXPECT_EQ(c.otvet_A, k.answer_a) << k.step << "/" << k.state;
        EXPECT_EQ(c.otvet_B, k.answer_b) << k.step << "/" << k.state;
        EXPECT_FALSE(c.text_osn.empty());
    }
}

TEST(DefeatDialogues, CancelChangesNothingAndEvacuationEndsTheLocationForTheSquad) {
    DialogueRoom r;
    r.s->N_otr = 3;
    ob_osn_chat& menu = r.open(601);
    // 21 is the second answer on the menu's first page.
    menu.text_NT = 21;
    load_page(menu, dialogue_table());
    EXPECT_EQ(r.s->otr[3].StatO, SquadStatus::awaiting);
    EXPECT_FALSE(r.w().exists<ob_kntr_save_boi>());

    ob_osn_chat& defeat = r.open(1997);
    // 777 is the second answer of step 1997, and it acts on the squad numbered in N_otr, here 3.
    defeat.text_NT = 777;
    load_page(defeat, dialogue_table());
    EXPECT_EQ(r.s->otr[3].StatO, SquadStatus::evacuated);
    EXPECT_EQ(r.s->blok_vost, 3);
    ASSERT_TRUE(r.w().exists<ob_kntr_save_boi>());
    EXPECT_EQ(r.w().first<ob_kntr_save_boi>()->evokyat, 1);
}

}  // namespace
}  // namespace holdout
