/*
 * Checks the pages of the training dialogues and what their answers do, by driving load_page
 * directly without a tap. Each test opens a step in a fresh DialogueRoom and loads it once to get
 * the page. To answer, it writes an answer code into text_NT and loads again, then reads the
 * results from the dialogue and from the global state r.s. The tables at the top say what is
 * expected for each step, and the later tests cover stock changes, skips and the map lesson's two
 * wordings.
 */
#include "game/tutorial/tutorial_dialogues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_room.h"

namespace holdout {
namespace {

using testing::DialogueRoom;

// Expected in rs_pers_1 for step 8135, the one row here with a left speaker; the other rows expect
// 0 there.
constexpr double naki = 6;

/// What a training dialogue shows and where each of its answers leads.
struct Shape {
    double step;
    double left;                ///< left speaker shown
    // 777 takes the step's own answer and 888 skips the scene; 0 means no such button, so the test
    // does not try it.
    double answer_a, answer_b;  ///< answer codes shown
    double lines_b;             ///< second caption's line count
    const char* room_after;     ///< room after the final answer: empty to stay
    double stage_after;         ///< tutorial stage requested by the answer (0 none)
};

// Rows stand in the order of training_dialogue_steps, because the test compares the two index by
// index; that is why 8135 comes after 8140. A step added there needs a row at the same place here.
constexpr Shape shapes[] = {
    {8100, 0, 777, 888, 1, "", 0},
    {8101, 0, 777, 888, 1, "", 0},
    {8102, 0, 777, 777, 0, "rm_train_A106", 10},
    {8110, 0, 777, 888, 1, "", 0},
    {8111, 0, 777, 888, 1, "", 0},
    {8112, 0, 777, 888, 1, "", 0},
    {8114, 0, 777, 888, 1, "", 0},
    {8115, 0, 777, 888, 1, "", 0},
    {8117, 0, 777, 888, 1, "", 0},
    {8118, 0, 777, 888, 1, "", 0},
    {8119, 0, 777, 888, 1, "", 0},
    {8120, 0, 777, 888, 1, "", 0},
    {8121, 0, 777, 888, 1, "", 0},
    {8122, 0, 777, 0, 0, "rm_train_A107", 20},
    {8130, 0, 777, 0, 0, "", 0},
    {8131, 0, 777, 0, 0, "", 0},
    {8132, 0, 777, 0, 0, "", 0},
    {8133, 0, 777, 0, 0, "", 0},
    {8134, 0, 777, 0, 0, "", 0},
    {8140, 0, 777, 0, 0, "", 0},
    {8135, naki, 777, 0, 0, "", 0},
    {8150, 0, 777, 0, 0, "", 0},
    {8170, 0, 777, 0, 0, "", 0},
    {8177, 0, 777, 0, 0, "", 0},
};

/// The skip of the scene a two-answer dialogue belongs to.
struct Skip {
    const char* room;
    // The stage is what the skip requests in trng_1, and resume is the value expected in NGame.
    double stage, resume;
};

// 8101 gives rm_train_A106 with stage 10, and 8115 gives rm_train_A107 with stage 20.
// Room-changing answers that are not skips use the resume number too: 8102 expects 106 and 8122
// expects 107.
Skip skip_of(double step) {
    return step < 8110 ? Skip{"rm_train_A106", 10, 106} : Skip{"rm_train_A107", 20, 107};
}

TEST(TrainingDialogues, EveryStepShowsItsPageAndEveryAnswerLeadsOn) {
    // Must stop the test on a mismatch, since the loop indexes both arrays with the same i.
    ASSERT_EQ(std::size(shapes), std::size(training_dialogue_steps));
    std::set<std::string> texts;
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        const Shape& k = shapes[i];
        SCOPED_TRACE(k.step);
        EXPECT_EQ(k.step, training_dialogue_steps[i]);
        for (double answer : {k.answer_a, k.answer_b}) {
            if (answer == 0) continue;
            // A new room for each answer, as the first one may already have requested a save or
            // changed the scene. Step 8102 has 777 on both buttons, so it runs the same answer
            // twice.
            DialogueRoom r;
            ob_osn_chat& c = r.open(k.step, 0, 2);  // squad 2: SONIA speaks on the right
            ASSERT_TRUE(load_page(c, dialogue_table()));
            // 750 in text_NT marks a page as loaded; it returns to this value after an answer has
            // been handled as well.
            EXPECT_EQ(c.text_NT, 750);
            EXPECT_FALSE(c.text_osn.empty());
            texts.insert(c.text_osn);
            EXPECT_GE(c.text_tabl, 3);
            EXPECT_LE(c.text_tabl, 5);
            EXPECT_EQ(c.rs_pers_1, k.left);
            EXPECT_EQ(c.rs_pers_2, 2);
            EXPECT_EQ(c.nam_pers_2, "SONIA");
            EXPECT_EQ(c.ten_pers_1, 1);
            EXPECT_EQ(c.ten_pers_2, 1);
            EXPECT_EQ(c.otvet_A, k.answer_a);
            EXPECT_EQ(c.otvet_B, k.answer_b);
            EXPECT_FALSE(c.otvet_1A.empty());
            EXPECT_GE(c.text1_tabl, 1);
            EXPECT_EQ(c.otvet_2B.empty(), k.answer_b == 0);
            EXPECT_EQ(c.text2_tabl, k.lines_b);

            // Stands in for the tap: the next load_page finds the answer code instead of a page
            // request and carries it out.
            c.text_NT = answer;
            ASSERT_TRUE(load_page(c, dialogue_table()));
            EXPECT_EQ(c.text_NT, 750);
            EXPECT_EQ(c.Aktiv_D, 2) << "answer " << answer << " leaves the dialogue open";
            const bool skips = answer == 888;
            const std::string room = skips ? skip_of(k.step).room : k.room_after;
            const double stage = skips ? skip_of(k.step).stage : k.stage_after;
            if (room.empty()) {
                // An answer that stays must request neither a stage save nor a resume point; the
                // frame that follows would let a wrongly requested room change show.
                EXPECT_EQ(r.s->str_save, 0);
                EXPECT_EQ(r.s->NGame, 0);
                r.frames(1);
                EXPECT_EQ(r.w().scene().name, "rm_test") << "answer " << answer;
                continue;
            }
            // The requests as the answer leaves them; the global state serves them next frame.
            EXPECT_EQ(r.s->trng_1, stage);
            EXPECT_EQ(r.s->NGame, skip_of(k.step).resume);
            EXPECT_EQ(r.s->sis_save, 1);
            EXPECT_EQ(r.s->g_save, 1);
            EXPECT_EQ(r.s->str_save, StageSaveRequest::asked);
            r.frames(1);
            EXPECT_EQ(r.w().scene().name, room) << "answer " << answer;
        }
    }
    // Two-answer steps insert their text twice, which the set absorbs, so the sizes agree only
    // when every step has its own text.
    EXPECT_EQ(texts.size(), std::size(shapes)) << "two dialogues share a page";
}

TEST(TrainingDialogues, AnotherStepsLoadLeavesThePageAlone) {
    DialogueRoom r;
    ob_osn_chat& c = r.open(8113);  // between the shelter's numbers: nobody answers it
    EXPECT_FALSE(load_page(c, dialogue_table()));
    EXPECT_TRUE(c.text_osn.empty());
    // Still 0 rather than 750, so the request was not taken as served.
    EXPECT_EQ(c.text_NT, 0);
}

/// A hand-out: the stock before the answer and after it.
struct HandOut {
    double step;
    // A member pointer lets one table check different stocks of the global state.
    double ob_sistem::*stock;
    double before, after;
};

TEST(TrainingDialogues, HandOutsSetOrAddExactlyTheirAmounts) {
    // The starting amounts tell setting from adding: 8115 ends at 10 from both 25 and 0, so it
    // sets, while 8135 goes from 7 to 17, adding ten. Rows of 8134 that fall, such as 7 to 2, can
    // only be sets.
    const HandOut cases[] = {
        {8101, &ob_sistem::rz_tab, 0, 1},     {8115, &ob_sistem::rs_tp0, 25, 10}, {8115, &ob_sistem::rs_tp0, 0, 10},
        {8117, &ob_sistem::rs_xl1, 3, 8},     {8118, &ob_sistem::rs_xl1, 8, 13},  {8119, &ob_sistem::rs_mt0, 37, 200},
        {8120, &ob_sistem::rs_mt0, 200, 0},   {8120, &ob_sistem::rs_mt1, 5, 199}, {8135, &ob_sistem::rs_tp0, 7, 17},
        {8134, &ob_sistem::rs_tp0, 100, 145}, {8134, &ob_sistem::rs_mt0, 1, 251}, {8134, &ob_sistem::rs_xl0, 1, 101},
        {8134, &ob_sistem::rs_xl1, 1, 36},    {8134, &ob_sistem::rs_xl2, 1, 11},  {8134, &ob_sistem::rs_mk0, 1, 26},
        {8134, &ob_sistem::rs_sm0, 1, 51},    {8134, &ob_sistem::rs_ed0, 1, 31},  {8134, &ob_sistem::rs_vd0, 1, 26},
        {8134, &ob_sistem::rz_pak, 7, 2},     {8134, &ob_sistem::rz_bin, 12, 10}, {8134, &ob_sistem::rz_tab, 0, 10},
        {8134, &ob_sistem::rz_rad, 9, 2},     {8134, &ob_sistem::rz_vtm, 0, 1},   {8134, &ob_sistem::rz_map, 6, 5},
        {8134, &ob_sistem::rz_pat, 30, 10},   {8134, &ob_sistem::grn_A1, 3, 5},
    };
    for (const HandOut& k : cases) {
        SCOPED_TRACE(k.step);
        DialogueRoom r;
        r.s->*k.stock = k.before;
        ob_osn_chat& c = r.open(k.step);
        load_page(c, dialogue_table());
        // Loading the page must change nothing, otherwise reopening a dialogue would hand out its
        // goods again.
        EXPECT_EQ(r.s->*k.stock, k.before) << "the page alone hands something out";
        c.text_NT = 777;
        load_page(c, dialogue_table());
        EXPECT_EQ(r.s->*k.stock, k.after);
    }
}

TEST(TrainingDialogues, AStagesSkipHandsOutNothingAndSavesNoKit) {
    // These steps change stock when answered with 777. All five stocks are checked after every
    // skip, with starting values that differ from the hand-outs' results: 8115 would turn 25 into
    // 10.
    for (double step : {8101.0, 8115.0, 8117.0, 8119.0, 8120.0}) {
        SCOPED_TRACE(step);
        DialogueRoom r;
        r.s->rz_tab = 0;
        r.s->rs_tp0 = 25;
        r.s->rs_xl1 = 3;
        r.s->rs_mt0 = 40;
        r.s->rs_mt1 = 4;
        ob_osn_chat& c = r.open(step);
        load_page(c, dialogue_table());
        c.text_NT = 888;
        load_page(c, dialogue_table());
        EXPECT_EQ(r.s->rz_tab, 0);
        EXPECT_EQ(r.s->rs_tp0, 25);
        EXPECT_EQ(r.s->rs_xl1, 3);
        EXPECT_EQ(r.s->rs_mt0, 40);
        EXPECT_EQ(r.s->rs_mt1, 4);
    }
    // The kit itself asks for no save: the stage's own save writes it.
    DialogueRoom r;
    ob_osn_chat& c = r.open(8134);
    load_page(c, dialogue_table());
    c.text_NT = 777;
    load_page(c, dialogue_table());
    EXPECT_EQ(r.s->g_save, 0);
    EXPECT_EQ(r.s->str_save, 0);
}

TEST(TrainingDialogues, TheMapsLessonOnTheDriveHomeSaysTheSquadGoesToTheShelterFirst) {
    // After an evacuation the map's first visit is the drive back to the shelter, which ends in
    // the shelter's hall: the lesson may not send the player off to find the signal then.
    struct Case {
        const char* name;
        TravelMode order;
        bool shelter, leg_home;
        // Whether the page should send the squad to the shelter first.
        bool home;
    };
    // The last row shows that the order alone is not enough: with no shelter to drive to, the
    // ordinary wording stays.
    const Case cases[] = {
        {"an ordinary visit", TravelMode::none, true, false, false},
        {"the roads on offer", TravelMode::choose_next, true, false, false},
        {"the evacuation's order pending", TravelMode::return_to_shelter, true, false, true},
        {"the drive home under way", TravelMode::none, true, true, true},
        {"an evacuation with no shelter yet", TravelMode::return_to_shelter, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DialogueRoom r;
        r.s->go_car = k.order;
        if (k.shelter) {
            r.s->shild_sv_x = 3700;
            r.s->shild_sv_y = 350;
        }
        // Here go_car is none, so the leg under way must by itself bring up the shelter wording.
        if (k.leg_home) r.s->map_leg = {true, 3950, 550, TravelMode::return_to_shelter};
        ob_osn_chat& c = r.open(8177);
        ASSERT_TRUE(load_page(c, dialogue_table()));
        EXPECT_EQ(c.otvet_1A, k.home ? "On to the shelter" : "Find the main task");
        // Checked in both directions: the phrase must be present on the way home and absent
        // otherwise.
        EXPECT_EQ(c.text_osn.find("back to the shelter first") != std::string::npos, k.home);
        EXPECT_NE(c.text_osn.find("ALICE's button"), std::string::npos) << "the lesson itself stays";
        c.text_NT = 777;
        ASSERT_TRUE(load_page(c, dialogue_table()));
        EXPECT_EQ(c.Aktiv_D, 2);
    }
}

}  // namespace
}  // namespace holdout
