/*
 * Turns a won goal into changes to its chapter's progress and a set of requests for the caller.
 * goal_win_rule checks the goal number, wraps the progress in Goals and passes both to the
 * chapter's function, where a switch picks the rule. Statuses, aggression and growth are written
 * straight into the caller's record, while rewards, dialogues and the chapter's end travel back in
 * WinOutcome. A chapter and goal without a rule give an outcome with `applied` false and leave the
 * progress as it was. The win is taken as given: whether the goal was open is not examined.
 */
#include "game/missions/win_rules.h"

#include <cmath>
#include <initializer_list>

#include "engine/random.h"
#include "game/missions/chapter_tables.h"

namespace holdout {

namespace {

// Zero is also the default of both `right` fields, so a rule that names no right speaker gets the
// current squad.
constexpr double current_squad = 0;

/// The rules' view of one chapter's progress.
struct Goals {
    // A reference, so each change lands in the caller's progress at once and a Goals must not
    // outlive it. Goal numbers index the arrays directly, with no shift by one.
    ChapterProgress& p;
    void open(std::initializer_list<int> gs) {
        for (int g : gs) p.statys[g] = static_cast<double>(GoalStatus::open);
    }
    void close(std::initializer_list<int> gs) {
        for (int g : gs) p.statys[g] = static_cast<double>(GoalStatus::closed);
    }
    bool closed(int g) const { return p.statys[g] == static_cast<double>(GoalStatus::closed); }
    // Cuts add up over several wins. In chapter 3, goals 2 and 4 together take 600 + 500 = 1100
    // from goal 3's aggression and 150 + 350 = 500 from its growth.
    void cut_aggression(std::initializer_list<int> gs, double by) {
        for (int g : gs) p.agress[g] -= by;
    }
    void cut_growth(std::initializer_list<int> gs, double by) {
        for (int g : gs) p.rost_ag[g] -= by;
    }
};

// `write_record` stays false, and the rules that return this leave the goal statuses alone: what
// follows is described by `end`.
WinOutcome ends(const ChapterEnd& e) {
    WinOutcome o;
    o.applied = true;
    o.ends_chapter = true;
    o.end = e;
    return o;
}

WinOutcome changed() {
    WinOutcome o;
    o.applied = true;
    o.write_record = true;
    return o;
}

WinOutcome chapter_1(int goal, Goals& g) {
    WinOutcome o = changed();
    switch (goal) {
        case 1:
            g.close({1});
            o.armoured_vehicle = true;
            return o;
        case 2:
            g.close({2});
            g.cut_aggression({3}, 300);
            return o;
        case 3:
            // The values fill ChapterEnd in the order of its fields: state 0, story chapter 2,
            // dialogue 3001, left speaker 2, right speaker 1, squad action code 1. Reordering the
            // struct would silently change every such list.
            return ends({0, 2, 3001, 2, 1, 1});
        default:
            return {};
    }
}

WinOutcome chapter_2(int goal, Goals& g) {
    switch (goal) {
        case 1:
        case 2:
        case 3:
        case 5: {
            // The braces of this case are needed: without them the later labels would jump past
            // the initialisation of `won`, which C++ rejects.
            const std::initializer_list<int> won{goal};
            g.close(won);
            return changed();
        }
        case 4: {
            ChapterEnd e{0, 3, 3002, 3, 1, 2};
            // Set by name after the six listed values; the other optional field, `pers_105`, keeps
            // the -1 that means "leave it".
            e.Shl_Miss = 1;
            return ends(e);
        }
        default:
            return {};
    }
}

WinOutcome chapter_3(int goal, Goals& g) {
    switch (goal) {
        case 1:
            g.close({1});
            g.open({2, 3, 4});
            return changed();
        case 2:
            g.close({2});
            g.cut_aggression({3}, 600);
            g.cut_growth({3}, 150);
            return changed();
        case 4:
            g.close({4});
            g.cut_aggression({3}, 500);
            g.cut_growth({3}, 350);
            return changed();
        case 3:
            return ends({0, 4, 3003, 3, 1, 3});
        default:
            return {};
    }
}

WinOutcome chapter_4(int goal, Goals& g, engine::Random& rng) {
    switch (goal) {
        case 1:
        case 2: {
            const std::initializer_list<int> won{goal};
            g.close(won);
            g.cut_aggression({4, 5, 6, 7, 8}, 100);
            g.cut_growth({4, 5, 6, 7, 8}, 100);
            return changed();
        }
        case 3:
            g.close({3});
            g.open({1, 2, 4, 5, 6, 7});
            return changed();
        case 4:
        case 5:
        case 6:
        case 7: {
            const std::initializer_list<int> won{goal};
            g.close(won);
            // The goal just won is closed before this test, so the last of the four counts itself.
            // The draw below is made on each of these wins, even when goal 8 has just been opened
            // here.
            if (g.closed(4) && g.closed(5) && g.closed(6) && g.closed(7)) g.open({8});
            // One chance in twenty that the way to the last goal opens early.
            if (rng.random(100) > 95) {
                g.close({4, 5, 6, 7});
                g.open({8});
            }
            return changed();
        }
        case 8:
            return ends({0, 5, 3004, 2, 1, 4});
        default:
            return {};
    }
}

WinOutcome chapter_5(int goal, Goals& g) {
    WinOutcome o = changed();
    switch (goal) {
        case 1:
            g.open({4});
            g.close({1, 2});
            return o;
        case 2:
            g.close({2});
            // Rounding up keeps the halved aggression whole: 301 becomes 151, not 150.5.
            g.p.agress[1] = std::ceil(g.p.agress[1] / 2);
            return o;
        case 3:
            g.close({3});
            g.open({1, 2});
            return o;
        case 4:
            g.close({4});
            g.open({5, 6});
            return o;
        case 5:
            g.close({5});
            g.p.agress[6] = std::ceil(g.p.agress[6] / 2);
            return o;
        case 6:
            g.close({6, 5});
            g.open({8});
            return o;
        case 7:
            g.close({7});
            g.open({9});
            return o;
        case 8:
            g.close({8});
            g.open({9});
            // The chapter goes on after this win, so the dialogue is requested through the
            // outcome's own fields and not through a ChapterEnd.
            o.dialogue = 4005;
            o.left = 10;
            o.right = 1;
            return o;
        case 9: {
            ChapterEnd e{0, 6, 3005, 2, 1, 5};
            e.pers_105 = 1;
            return ends(e);
        }
        default:
            return {};
    }
}

WinOutcome chapter_6(int goal, Goals& g) {
    switch (goal) {
        case 1:
            g.close({1});
            g.cut_aggression({2, 3, 4, 5, 6, 7, 8, 9}, 200);
            return changed();
        case 2:
            g.close({2});
            g.open({3});
            return changed();
        case 3:
            g.close({3});
            g.open({4, 5});
            return changed();
        case 4:
        case 5:
            g.close({4, 5});
            g.open({6});
            return changed();
        case 6:
            g.close({6});
            g.open({7});
            return changed();
        case 7:
            g.close({7});
            g.open({8, 9});
            return changed();
        case 8:
            g.close({8});
            // Halved without rounding, unlike in chapter 5, so 301 becomes 150.5.
            g.p.agress[9] = g.p.agress[9] / 2;
            g.p.rost_ag[9] = g.p.rost_ag[9] / 2;
            return changed();
        case 9:
            return ends({2, 7, 3006, 2, 1, 6});
        default:
            return {};
    }
}

WinOutcome chapter_7(int goal, Goals& g) {
    switch (goal) {
        case 1:
            g.close({1});
            g.cut_growth({2, 3, 4, 5, 6, 7, 8, 9}, 500);
            return changed();
        case 2:
            g.close({2});
            g.open({3});
            return changed();
        case 3:
            g.close({3});
            g.open({4});
            return changed();
        case 4:
            // Two routes lead to goal 7, one over 2, 3 and 4, the other over 5 and 6. Finishing
            // either closes what is left of the other.
            g.close({4, 5, 6});
            g.open({7});
            return changed();
        case 5:
            g.close({5});
            g.open({6});
            return changed();
        case 6:
            g.close({2, 3, 4, 6});
            g.open({7});
            return changed();
        case 7:
            g.close({7});
            g.open({8});
            return changed();
        case 8:
            g.close({8});
            g.open({9});
            return changed();
        case 9:
            return ends({0, 8, 3007, 2, 1, 7});
        default:
            return {};
    }
}

WinOutcome chapter_8(int goal, Goals& g) {
    WinOutcome o = changed();
    switch (goal) {
        case 1:
            g.close({1});
            g.cut_aggression({3, 4, 5, 6}, 500);
            return o;
        case 2:
            g.close({2});
            g.cut_aggression({3, 4, 5, 6}, 500);
            return o;
        case 3:
            // Goals 1 and 2 come back after each win of 3, 4 or 5, so their cut of 500 can be
            // earned again before the next goal.
            g.open({1, 2});
            g.close({3});
            g.open({4});
            o.spend_every_squad = true;
            return o;
        case 4:
            g.open({1, 2});
            g.close({4});
            g.open({5});
            o.spend_every_squad = true;
            return o;
        case 5:
            g.open({1, 2});
            g.close({5});
            g.open({6});
            o.spend_every_squad = true;
            return o;
        case 6:
            return ends({0, 9, 3008, 2, 1, 8});
        default:
            return {};
    }
}

WinOutcome chapter_9(int goal, Goals& g) {
    WinOutcome o = changed();
    switch (goal) {
        case 1:
            // Goals 1 and 2 may be won in either order. Each tests only the other, so the first
            // win opens nothing and the second opens goal 3.
            if (g.closed(2)) g.open({3});
            g.close({1});
            return o;
        case 2:
            if (g.closed(1)) g.open({3});
            g.close({2});
            return o;
        case 3: {
            // The end dialogue itself moves the campaign on; the map writes nothing.
            WinOutcome d;
            // Built from a blank outcome, not from changed() or ends(), so that `write_record` and
            // `ends_chapter` both stay false.
            d.applied = true;
            d.dialogue = 3009;
            d.left = 7;
            d.right = current_squad;
            return d;
        }
        default:
            return {};
    }
}

WinOutcome chapter_10(int goal, Goals& g) {
    switch (goal) {
        case 1:
            // Goals 1 and 2 lead to different pairs of endings: 3 and 4, or 5 and 6. Winning goal
            // 1 also shuts the pair that goal 2 may have opened.
            g.close({1, 2, 5, 6});
            g.open({3, 4});
            return changed();
        case 2:
            g.close({2});
            g.open({5, 6});
            return changed();
        case 3:
            return ends({0, 11, 3112, 7, current_squad, 9});
        case 4:
            return ends({0, 12, 3111, 7, current_squad, 9});
        case 5:
            // This ending and the next leave the same campaign state, 1 with story chapter 9, and
            // differ only in their dialogue; goals 3 and 4 lead on to 11 and 12.
            return ends({1, 9, 3121, 7, current_squad, 9});
        case 6:
            return ends({1, 9, 3122, 7, current_squad, 9});
        default:
            return {};
    }
}

}  // namespace

WinOutcome goal_win_rule(double chapter, double goal, ChapterProgress& p, engine::Random& rng) {
    Goals g{p};
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. Fractions, NaN and numbers outside 1 to goal_count become 0: 2.5 fails the floor
    // test and is refused below, while 3.0 becomes 3.
    const int n = goal == std::floor(goal) && goal >= 1 && goal <= goal_count ? static_cast<int>(goal) : 0;
    if (n == 0) return {};
    if (chapter == 1) return chapter_1(n, g);
    if (chapter == 2) return chapter_2(n, g);
    if (chapter == 3) return chapter_3(n, g);
    if (chapter == 4) return chapter_4(n, g, rng);
    if (chapter == 5) return chapter_5(n, g);
    if (chapter == 6) return chapter_6(n, g);
    if (chapter == 7) return chapter_7(n, g);
    if (chapter == 8) return chapter_8(n, g);
    if (chapter == 9) return chapter_9(n, g);
    if (chapter == 10) return chapter_10(n, g);
    return {};
}

}  // namespace holdout
