#pragma once
// The chapter goal tables: the starting values of the nine goals of each story chapter. The
// chapter map loads the table of the current chapter on every entry; on a continued chapter
// the progress record replaces the status, aggression, growth and level of each goal.

#include <array>

namespace holdout {

/// `statys_<g>`: whether a goal can be chosen.
enum class GoalStatus : int { not_in_play = 0, open = 1, closed = 2 };

/// Speaker codes that brief goals.
enum class Briefer : int { none = 0, sonia = 2, alice = 7, claire = 8, hank = 10 };

/// Icon frames of the goal icon sheet that the rules name.
enum class GoalIcon : int { none = 0, exit = 7, exit_last_chapter = 21 };

/// One goal's starting values.
struct GoalSlot {
    double statys = 0;    ///< GoalStatus
    double agress = 0;    ///< aggression, percent: the battle's `agres`
    double rost_ag = 0;   ///< points of aggression added at every chapter-map day change
    double lv_mon = 0;    ///< monster level of the battle
    double briff = 0;     ///< dialogue step of its briefing
    double znach = 0;     ///< frame of the goal icon sheet, 0 no marker picture
    double person = 0;    ///< the briefing's left speaker (Briefer)
    double taimer_m = 0;  ///< seconds of soldier work each goal element needs
};

inline constexpr int goal_count = 9;
inline constexpr int chapter_count = 10;

/// A chapter's nine goals; goal g is at index g - 1.
using ChapterGoals = std::array<GoalSlot, goal_count>;

/// The table of story chapter 1-10, or null for any other chapter.
const ChapterGoals* chapter_goals(double chapter);

/// The briefing step of goal g in a chapter: 2000 + 10 × chapter + g, in chapter 10 2190 + g.
constexpr double briefing_step(int chapter, int goal) {
    return chapter == 10 ? 2190 + goal : 2000 + 10 * chapter + goal;
}

}  // namespace holdout
