// Chapter 5: up the research building, floor by floor, to the scientists on the top floor.

#include <array>

#include "game/content/missions/mission_pages.h"

namespace holdout {

namespace {

// Two of the chapter's goals are briefed with the page of another: the corridor that halves
// a danger, and the climb to the top floor.
constexpr std::string_view block_the_corridor = catalogue_text(
    "If we block the central corridor, the danger at the freight elevator drops by half. It's an "
    "extra mission, but it could save lives.");
constexpr std::string_view clear_the_top_floor = catalogue_text(
    "One squad goes up to the top floor and makes the climb safe for everyone else. Nobody knows how "
    "many monsters are waiting up there.");

constexpr std::array<GoalBriefing, 9> rows{{
    {5,
     1,
     from_opener,
     {4},
     catalogue_text("The freight elevator is the safest way up. Every monster in this part of the building has to "
                    "die, or the other squads won't get past.")},
    {5, 2, from_opener, {4}, block_the_corridor},
    {5,
     3,
     from_opener,
     {5},
     catalogue_text("The research centre is on the top floor, and there's no way in from above: it can only be "
                    "reached from below. First the building's entrance has to be cleared.")},
    {5, 4, from_opener, {4}, clear_the_top_floor},
    {5, 5, from_opener, {5}, block_the_corridor},
    {5,
     6,
     from_opener,
     {5},
     catalogue_text("To reach the research floor we need the elevator, and its security system is locked. The "
                    "security terminal has no network link, so I can't get in from here. You'll have to hack it on "
                    "the spot.")},
    {5,
     7,
     from_opener,
     {5},
     catalogue_text("The research department is shut behind a very advanced security system. No charge we have will "
                    "open that door, but a virus might. Send two soldiers to the control terminal to plant it.")},
    {5, 8, from_opener, {5}, clear_the_top_floor},
    {5,
     9,
     from_opener,
     {4},
     catalogue_text("We clear the helipad of monsters and hold it until the last of the scientists is on board and "
                    "everyone is evacuated.")},
}};

}  // namespace

std::span<const GoalBriefing> briefings_chapter_5() {
    return rows;
}

}  // namespace holdout
