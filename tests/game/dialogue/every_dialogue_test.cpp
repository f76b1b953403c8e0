// Every step number the dialogue table serves, opened as an opener would open it: its pages
// have texts, every answer leads to another page or to a final answer, and every final answer
// closes the dialogue or changes the scene.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

constexpr double final_accept = 777, final_decline = 888;

ob_osn_chat& open_step(DialogueRoom& r, int step) {
    r.s->Osn_Miss = 1;
    r.s->N_otr = 1;
    return r.open(step, 7, 1);
}

TEST(EveryDialogue, OpensOnAPageWhoseAnswersAllLeadToAnEnd) {
    const std::vector<int> steps = dialogue_table().steps();
    ASSERT_GT(steps.size(), 200u);
    for (int step : steps) {
        SCOPED_TRACE(step);
        std::set<double> finals;
        {
            DialogueRoom r;
            ob_osn_chat& c = open_step(r, step);
            std::vector<double> todo{0};
            std::set<double> seen{0};
            while (!todo.empty()) {
                const double page = todo.back();
                todo.pop_back();
                c.text_NT = page;
                ASSERT_TRUE(load_page(c, dialogue_table())) << "page " << page;
                EXPECT_EQ(c.text_NT, 750) << "page " << page;
                if (c.Aktiv_D == 2) break;  // an answer that closes from a page of its own
                EXPECT_FALSE(c.text_osn.empty()) << "page " << page;
                EXPECT_GE(c.text_tabl, 1) << "page " << page;
                EXPECT_LE(c.text_tabl, 6) << "page " << page;
                ASSERT_NE(c.otvet_A, 0) << "page " << page << " has no way on";
                EXPECT_FALSE(c.otvet_1A.empty()) << "page " << page;
                if (c.otvet_B != 0) {
                    EXPECT_FALSE(c.otvet_2B.empty()) << "page " << page;
                }
                for (double code : {c.otvet_A, c.otvet_B}) {
                    if (code == 0) continue;
                    if (code == final_accept || code == final_decline) {
                        finals.insert(code);
                    } else if (seen.insert(code).second) {
                        todo.push_back(code);
                    }
                }
            }
        }
        for (double code : finals) {
            DialogueRoom r;
            ob_osn_chat& c = open_step(r, step);
            ASSERT_TRUE(load_page(c, dialogue_table()));
            c.text_NT = code;
            ASSERT_TRUE(load_page(c, dialogue_table())) << "answer " << code;
            const bool closing = c.Aktiv_D == 2;
            r.frames(2);  // whatever the answer set going runs without a fault
            // It closes, or the scene change or restart it asked for has taken it away.
            EXPECT_TRUE(closing || !r.w().exists<ob_osn_chat>()) << "answer " << code << " leaves the dialogue open";
        }
    }
}

}  // namespace
}  // namespace holdout
