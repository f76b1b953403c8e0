/*
 * Opens prologue steps in a DialogueRoom by writing a page state to text_NT and calling load_page,
 * which fills in the speakers, texts and answer codes. A final answer is loaded the same way, and
 * the scene change it asks for is read after the room has run a frame. The speaker tests check the
 * name lookup alone and then through mn_Person, which writes the name into an open chat.
 */
#include "game/dialogue/prologue.h"

#include <gtest/gtest.h>

#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"
#include "game/dialogue/speakers.h"
#include "game/real_game.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

/// Loads the given page state and checks what the page leaves.
struct Expect {
    double state;  ///< page state loaded
    double left, left_lit, right, right_lit;
    // An answer code is the page state to load next: 0 means there is no such answer, and 777 ends
    // the dialogue.
    double answer_a, answer_b;
};

TEST(Prologue, TheStrangersPagesMoveThroughTheirSpeakersAndAnswers) {
    DialogueRoom r;
    ob_osn_chat& c = r.open(104);
    // In the first row speaker 14 is on the left with lit value 0, speaker 1 on the right with 1,
    // answer A leads to page 2 and there is no B. Page 2 gives 3 for both answers, so its choice
    // does not branch.
    const Expect pages[] = {
        {0, 14, 0, 1, 1, 2, 0},   {2, 14, 1, 1, 1, 3, 3},   {3, 14, 1, 1, 1, 4, 0},
        {4, 14, 1, 1, 0, 5, 777}, {5, 14, 1, 1, 0, 777, 0},
    };
    // One chat serves all the pages, so a value left over from the page before shows up: page 2
    // has answer B, page 3 must be back to 0.
    for (const Expect& e : pages) {
        c.text_NT = e.state;
        ASSERT_TRUE(load_page(c, dialogue_table())) << e.state;
        // Loading overwrites the state with 750, so text_NT has to be written again before each
        // load.
        EXPECT_EQ(c.text_NT, 750);
        EXPECT_EQ(c.rs_pers_1, e.left) << e.state;
        EXPECT_EQ(c.ten_pers_1, e.left_lit) << e.state;
        EXPECT_EQ(c.rs_pers_2, e.right) << e.state;
        EXPECT_EQ(c.ten_pers_2, e.right_lit) << e.state;
        EXPECT_EQ(c.otvet_A, e.answer_a) << e.state;
        EXPECT_EQ(c.otvet_B, e.answer_b) << e.state;
        EXPECT_FALSE(c.text_osn.empty());
    }
    EXPECT_TRUE(c.nam_pers_1.empty());  // the stranger has no name
    EXPECT_EQ(c.nam_pers_2, "TONI");

    c.text_NT = 777;
    ASSERT_TRUE(load_page(c, dialogue_table()));
    EXPECT_EQ(r.s->NGame, 105);
    EXPECT_EQ(r.s->sis_save, 1);
    EXPECT_EQ(r.s->trng_1, 1);
    EXPECT_EQ(r.s->str_save, StageSaveRequest::asked);
    EXPECT_EQ(c.Aktiv_D, 2);
    // The chat is checked before this frame, because the scene change may take it away.
    r.frames(1);
    EXPECT_EQ(r.w().scene().name, "rm_train_A105");
}

TEST(Prologue, EachFinalAnswerStoresTheNextRoomsCode) {
    struct Case {
        double step, resume;
        const char* room;
    };
    const Case cases[] = {{101, 102, "rm_syget_102"}, {102, 103, "rm_syget_103"}, {103, 104, "rm_syget_104"}};
    for (const Case& k : cases) {
        // A new room for each case, so NGame and sis_save cannot be left over from the case
        // before.
        DialogueRoom r;
        ob_osn_chat& c = r.open(k.step);
        ASSERT_TRUE(load_page(c, dialogue_table()));
        EXPECT_EQ(c.otvet_A, 777);
        EXPECT_EQ(c.otvet_B, 0);
        c.text_NT = 777;
        load_page(c, dialogue_table());
        EXPECT_EQ(r.s->NGame, k.resume);
        EXPECT_EQ(r.s->sis_save, 1);
        r.frames(1);
        EXPECT_EQ(r.w().scene().name, k.room);
    }
    // The last heading only closes.
    DialogueRoom r;
    ob_osn_chat& c = r.open(107);
    c.text_NT = 777;
    load_page(c, dialogue_table());
    EXPECT_EQ(c.Aktiv_D, 2);
    EXPECT_EQ(r.s->NGame, 0);
}

TEST(Speakers, NamesFollowTheLanguage) {
    EXPECT_EQ(speaker_name(10, 1), "ХЭНК");
    EXPECT_EQ(speaker_name(10, 2), "HANK");
    // Language 7 gets the same name as language 2: a number without names of its own falls back to
    // English.
    EXPECT_EQ(speaker_name(10, 7), "HANK");
    EXPECT_EQ(speaker_name(14, 0), "");
    EXPECT_EQ(speaker_name(19, 0), "");
    EXPECT_EQ(speaker_name(-1, 1), "");
    // A label spells the name as the texts do: Claire's is CLAIRE, not CLAIR.
    EXPECT_EQ(speaker_name(8, 0), "CLAIRE");
    EXPECT_EQ(speaker_name(8, 1), "КЛЕР");
}

TEST(Speakers, NamesAreEnglishInEveryLanguageButRussianRolesIncluded) {
    // language, speaker code, name under the portrait
    const struct {
        int language;
        double code;
        const char* name;
    } cases[] = {
        {0, 12, "GUARD"},   {1, 12, "ОХРАННИК"}, {2, 12, "GUARD"}, {3, 12, "GUARD"},
        {4, 12, "GUARD"},   {5, 12, "GUARD"},    {2, 13, "GIRL"},  {3, 16, "MONSTER GIRL"},
        {5, 18, "GENERAL"}, {1, 18, "ГЕНЕРАЛ"},  {2, 1, "TONI"},   {3, 7, "ALICE"},
        {1, 7, "ЭЛИС"},     {4, 14, ""},         {6, 10, "HANK"},  {1, 16, "ДЕВОЧКА-МОНСТР"},
    };
    for (const auto& c : cases) {
        DialogueRoom r;
        // The language is set on the world's text table and in s->Lang, so both agree before the
        // chat opens.
        r.w().texts() = testing::baked_data().texts;
        r.w().texts().set_language(c.language);
        r.s->Lang = c.language;
        ob_osn_chat& chat = r.open(1);
        mn_Person(chat, c.code, 2, 1);
        EXPECT_EQ(chat.nam_pers_2, c.name) << "language " << c.language << ", speaker " << c.code;
    }
}

}  // namespace
}  // namespace holdout
