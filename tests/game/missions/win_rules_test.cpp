// The goal win rules and the chapter tables, as pure functions.

#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"
#include "game/missions/chapter_tables.h"
#include "game/missions/win_rules.h"

namespace holdout {
namespace {

// Each test copies a chapter's starting goals into a ChapterProgress, passes it with a chosen goal
// to goal_win_rule, and checks both the edited progress and the returned WinOutcome. The rule
// changes the progress in place, so tests that call it several times on one object check how wins
// add up, while the table-driven ones start afresh for each row. The expected numbers are the
// chapter tables' values after a rule, so a change to either can break a case. Goal states are
// plain doubles, as in the progress itself.
constexpr double open = 1, closed = 2;

// The chapter must be one that has a table, because the pointer is dereferenced unchecked and
// chapter_goals gives null for 0 and 11. Progress is indexed by goal number from 1 and the table
// from 0, so goal 3 is read from slot 2.
ChapterProgress from_table(int chapter) {
    ChapterProgress p;
    const ChapterGoals& t = *chapter_goals(chapter);
    for (int g = 1; g <= goal_count; ++g) {
        const GoalSlot& s = t[static_cast<std::size_t>(g - 1)];
        p.statys[g] = s.statys;
        p.agress[g] = s.agress;
        p.rost_ag[g] = s.rost_ag;
        p.lv_mon[g] = s.lv_mon;
    }
    return p;
}

TEST(MissionsTables, EveryChapterHasNineGoalsWithTheirBriefings) {
    EXPECT_EQ(chapter_goals(0), nullptr);
    EXPECT_EQ(chapter_goals(11), nullptr);
    for (int c = 1; c <= chapter_count; ++c) {
        const ChapterGoals* t = chapter_goals(c);
        ASSERT_NE(t, nullptr);
        for (int g = 1; g <= goal_count; ++g) {
            const GoalSlot& s = (*t)[static_cast<std::size_t>(g - 1)];
            EXPECT_EQ(s.briff, briefing_step(c, g)) << c << "/" << g;
            EXPECT_NE(s.znach, static_cast<double>(GoalIcon::exit)) << "no goal wears the exit's icon";
        }
    }
    // The loop compares only briefings and icons, so a few stored numbers are pinned here. Slots
    // count from 0: [2] is goal 3 and [5] is goal 6.
    const GoalSlot& ch1_goal3 = (*chapter_goals(1))[2];
    EXPECT_EQ(ch1_goal3.agress, 550);
    EXPECT_EQ(ch1_goal3.person, 2);
    EXPECT_EQ((*chapter_goals(9))[5].rost_ag, 10) << "out of play, still growing";
}

TEST(MissionsWinRules, GoalsCloseOpenAndCutAsTheirRowsSay) {
    engine::Random rng(3);
    struct Case {
        int chapter, goal;
        int watched;  // the goal whose values the case checks
        double statys, agress, rost_ag;
    };
    // Rows of one chapter share their starting values. In chapter 3, goal 3 begins at 1200 and 600
    // after goal 1's win; goal 2's win instead leaves 1200 − 600 = 600 and 600 − 150 = 450.
    const std::vector<Case> cases{
        {1, 2, 3, open, 250, 25},      // goal 3 − 300
        {3, 1, 3, open, 1200, 600},    // opens 2, 3, 4
        {3, 2, 3, closed, 600, 450},   // − 600 and − 150 (still closed: 1 not won)
        {3, 4, 3, closed, 700, 250},   // − 500 and − 350
        {4, 1, 8, closed, 200, 200},   // goals 4-8 − 100 each
        {5, 2, 1, closed, 250, 100},   // goal 1's 500 halved, rounded up
        {5, 5, 6, closed, 250, 100},   // goal 6 halved
        {6, 1, 9, closed, 600, 500},   // goals 2-9 − 200
        {6, 8, 9, closed, 400, 250},   // halved, no rounding
        {7, 1, 5, open, 100, 500},     // growths 2-9 − 500
        {8, 1, 6, closed, 2750, 500},  // goals 3-6 − 500
        {10, 2, 5, open, 500, 500},    // opens 5, 6
    };
    for (const Case& c : cases) {
        // Goals have one digit, so the trace is unique: chapter 3 goal 4 prints 34, chapter 10
        // goal 2 prints 102.
        SCOPED_TRACE(c.chapter * 10 + c.goal);
        ChapterProgress p = from_table(c.chapter);
        const WinOutcome o = goal_win_rule(c.chapter, c.goal, p, rng);
        EXPECT_TRUE(o.applied);
        EXPECT_TRUE(o.write_record);
        EXPECT_FALSE(o.ends_chapter);
        EXPECT_EQ(p.statys[c.goal], closed) << "the won goal closes";
        EXPECT_EQ(p.statys[c.watched], c.statys);
        EXPECT_EQ(p.agress[c.watched], c.agress);
        EXPECT_EQ(p.rost_ag[c.watched], c.rost_ag);
    }
}

TEST(MissionsWinRules, HalvingRoundsUpAndCutsMayGoBelowZero) {
    engine::Random rng(1);
    ChapterProgress p = from_table(5);
    // An odd value is needed to show the rounding: 251 / 2 = 125.5, which becomes 126.
    p.agress[1] = 251;
    goal_win_rule(5, 2, p, rng);
    EXPECT_EQ(p.agress[1], 126);
    ChapterProgress q = from_table(8);
    // Each repeat cuts again although goal 1 is closed after the first, and nothing clamps the
    // result: 1500 − 2500 = −1000.
    for (int i = 0; i < 5; ++i) goal_win_rule(8, 1, q, rng);
    EXPECT_EQ(q.agress[3], 1500 - 5 * 500);
}

TEST(MissionsWinRules, RewardsSpentDaysAndDialogues) {
    engine::Random rng(1);
    ChapterProgress p = from_table(1);
    EXPECT_TRUE(goal_win_rule(1, 1, p, rng).armoured_vehicle);
    ChapterProgress q = from_table(8);
    const WinOutcome o = goal_win_rule(8, 3, q, rng);
    EXPECT_TRUE(o.spend_every_squad);
    EXPECT_EQ(q.statys[1], open);
    EXPECT_EQ(q.statys[4], open);
    ChapterProgress r = from_table(5);
    const WinOutcome hank = goal_win_rule(5, 8, r, rng);
    EXPECT_EQ(hank.dialogue, 4005);
    EXPECT_EQ(hank.left, 10);
    EXPECT_EQ(hank.right, 1);
    EXPECT_EQ(r.statys[9], open);
}

TEST(MissionsWinRules, ChapterNineNeedsBothOfItsFirstGoals) {
    engine::Random rng(1);
    ChapterProgress p = from_table(9);
    // Both wins go through the same p, which carries the first one over to the second; goal 3
    // stays closed until then.
    goal_win_rule(9, 2, p, rng);
    EXPECT_EQ(p.statys[3], closed);
    goal_win_rule(9, 1, p, rng);
    EXPECT_EQ(p.statys[3], open);
    const WinOutcome end = goal_win_rule(9, 3, p, rng);
    EXPECT_EQ(end.dialogue, 3009);
    EXPECT_FALSE(end.ends_chapter) << "3009 moves the campaign on itself";
    EXPECT_FALSE(end.write_record);
}

TEST(MissionsWinRules, ChapterFourOpensItsLastGoalAfterTheFourthOfGoalsFourToSeven) {
    // Many seeds: with or without the early chance, goal 8 is open after the four wins.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random rng(seed);
        ChapterProgress p = from_table(4);
        goal_win_rule(4, 3, p, rng);
        // Goal 5 is won last, so the opening cannot depend on goal 7 being the final win.
        for (int g : {6, 4, 7, 5}) goal_win_rule(4, g, p, rng);
        EXPECT_EQ(p.statys[8], open);
        for (int g = 4; g <= 7; ++g) EXPECT_EQ(p.statys[g], closed);
    }
}

TEST(MissionsWinRules, ChapterEndsAndEndings) {
    engine::Random rng(1);
    // `state` is compared with end.Aktv_Osn_Miss and `story` with end.Osn_Miss. In chapters 1 to 8
    // the story value is the next chapter; chapter 10 has four endings, of which goals 5 and 6 go
    // back to 9 with state 1.
    struct Case {
        int chapter, goal;
        double dialogue, state, story, left, right, okmisng;
    };
    const std::vector<Case> cases{
        {1, 3, 3001, 0, 2, 2, 1, 1},   {2, 4, 3002, 0, 3, 3, 1, 2},  {3, 3, 3003, 0, 4, 3, 1, 3},
        {4, 8, 3004, 0, 5, 2, 1, 4},   {5, 9, 3005, 0, 6, 2, 1, 5},  {6, 9, 3006, 2, 7, 2, 1, 6},
        {7, 9, 3007, 0, 8, 2, 1, 7},   {8, 6, 3008, 0, 9, 2, 1, 8},  {10, 3, 3112, 0, 11, 7, 0, 9},
        {10, 4, 3111, 0, 12, 7, 0, 9}, {10, 5, 3121, 1, 9, 7, 0, 9}, {10, 6, 3122, 1, 9, 7, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter * 10 + c.goal);
        ChapterProgress p = from_table(c.chapter);
        const WinOutcome o = goal_win_rule(c.chapter, c.goal, p, rng);
        ASSERT_TRUE(o.ends_chapter);
        EXPECT_FALSE(o.write_record) << "the next chapter starts fresh";
        EXPECT_EQ(o.end.dialogue, c.dialogue);
        EXPECT_EQ(o.end.Aktv_Osn_Miss, c.state);
        EXPECT_EQ(o.end.Osn_Miss, c.story);
        EXPECT_EQ(o.end.left, c.left);
        EXPECT_EQ(o.end.right, c.right);
        EXPECT_EQ(o.end.okmisng, c.okmisng);
    }
    // These two fields are set apart from the columns above, so they get checks of their own.
    ChapterProgress p = from_table(2);
    EXPECT_EQ(goal_win_rule(2, 4, p, rng).end.Shl_Miss, 1);
    ChapterProgress q = from_table(5);
    EXPECT_EQ(goal_win_rule(5, 9, q, rng).end.pers_105, 1);
}

TEST(MissionsWinRules, AGoalWithoutARuleChangesNothing) {
    engine::Random rng(1);
    for (const auto& [chapter, goal] : {std::pair{1, 4}, {2, 6}, {9, 5}, {0, 1}, {1, 0}}) {
        // Chapter 0 has no table to copy, so chapter 1's stands in, while the rule is still given
        // 0.
        ChapterProgress p = from_table(chapter == 0 ? 1 : chapter);
        // The rule edits p directly, so a copy from before the call is needed to compare against.
        const ChapterProgress before = p;
        const WinOutcome o = goal_win_rule(chapter, goal, p, rng);
        EXPECT_FALSE(o.applied);
        EXPECT_FALSE(o.write_record);
        for (int g = 1; g <= goal_count; ++g) EXPECT_EQ(p.statys[g], before.statys[g]);
    }
}

}  // namespace
}  // namespace holdout
