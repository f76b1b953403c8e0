// Chapter 6: down through the guarded shelter to the data section that holds the vaccine's
// data. Hank briefs where the way leads through his own people's work.

#include <array>

#include "game/content/missions/mission_pages.h"

namespace holdout {

namespace {

// The same number stands for Hank in arrivals.cpp, where it is the speaker of his dialogue. Each
// file has its own constant in an unnamed namespace, so the compiler won't notice if they drift
// apart.
constexpr double hank = 10;

// Each row opens with its chapter and goal, in order, so goal 3 sits at index 2. Goal 3 alone goes
// on past its briefing, with a second text that holds a line break, and a 2; the others leave
// those values at their defaults. A tenth row fails to compile until the 9 is raised.
constexpr std::array<GoalBriefing, 9> rows{{
    {6,
     1,
     from_opener,
     {5},
     catalogue_text("The shelter's main security system sits in this part of the top floor. Hack its terminal and "
                    "I can switch the turrets on from here. Their machine guns can cut the danger of all goals by "
                    "200%. An extra mission.")},
    {6,
     2,
     from_opener,
     {4},
     catalogue_text("The freight elevator is the only way down to the bottom floor, and it won't move until we start "
                    "the power generators.")},
    {6,
     3,
     from_opener,
     {4},
     catalogue_text("You're too slow. Go down to the lower floor. I've entered the activation code, but the bio "
                    "defence lets the elevator reach only the second floor. From there I'll guide you myself."),
     catalogue_text("We will send one team first.\nNeed to mop up the perimeter."),
     2},
    {6,
     4,
     from_opener,
     {3},
     catalogue_text("The way down runs through the research department. Go carefully: every piece of its equipment "
                    "is one of a kind.")},
    {6,
     5,
     from_opener,
     {3},
     catalogue_text("I've been over the shelter's ventilation system. The way down leads through the life-support "
                    "centre.")},
    {6,
     6,
     from_opener,
     {4},
     catalogue_text("This is the main control panel. Once it's hacked, I can enter your bio data into the security "
                    "system, and you'll have unlimited access to the elevator.")},
    {6,
     7,
     from_opener,
     {5},
     catalogue_text("You're almost in the data section. Enter the access codes I gave you, then move each of the 50 "
                    "keys, one by one. Only then will every security system be disabled.")},
    {6,
     8,
     from_opener,
     {5},
     catalogue_text("One team should block the west corridors. It lowers the danger, and the main goal's aggression "
                    "will grow only half as fast. An extra task.")},
    // Hank speaks at the end, whoever the map passes.
    {6,
     9,
     hank,
     {4},
     catalogue_text("You've made it. Save the data of all eight terminals and relay it to me at once, in case you "
                    "can't come back.")},
}};

}  // namespace

// The table is private to this file, so other files reach it through this call, as a view and not
// a copy.
std::span<const GoalBriefing> briefings_chapter_6() {
    // The span stays valid after the return because the array has static storage and lives as long
    // as the program.
    return rows;
}

}  // namespace holdout
