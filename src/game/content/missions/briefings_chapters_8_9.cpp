// Chapter 8, the logbook of the crashed alien ship copied stage by stage while the corridors
// are held, and chapter 9, the shuttle that takes one squad to the ships in orbit.

#include <array>

#include "game/content/missions/mission_pages.h"

namespace holdout {

namespace {

constexpr double alice = 7;

// Both corridors of the ship are briefed alike.
constexpr std::string_view block_the_corridors = catalogue_text(
    "One squad has to block the corridors. That lowers the aggression of the main goal's monsters by "
    "500%.");

constexpr std::array<GoalBriefing, 9> rows{{
    {8, 1, from_opener, {3}, block_the_corridors},
    {8, 2, from_opener, {3}, block_the_corridors},
    {8,
     3,
     from_opener,
     {5},
     catalogue_text("We need the ship's logbook and the system files of its virtual archive. Both can be copied at "
                    "the ship's control station. Let the other squads lower the main goal's danger first.")},
    {8,
     4,
     from_opener,
     {4},
     catalogue_text("The on-board computer is badly damaged, so collecting the data takes far longer than I hoped. "
                    "Loading progress: 25%.")},
    {8,
     5,
     from_opener,
     {3},
     catalogue_text("Halfway there, though the broken computer keeps slowing us down. Loading progress: 50%.")},
    {8,
     6,
     from_opener,
     {3},
     catalogue_text("One last connection to the network. Hold out, whatever comes. Loading progress: 75%.")},
    // The first two goals of chapter 9 are always Alice's.
    {9,
     1,
     alice,
     {3},
     catalogue_text("First command: start the spaceship's main functions. For that you have to reach the control "
                    "centre.")},
    {9,
     2,
     alice,
     {4},
     catalogue_text("One power supply is still running at full capacity. The crash set off its safety protocol, "
                    "which is why it never exploded. Its safe mode has to be switched off.")},
    {9,
     3,
     from_opener,
     {5},
     catalogue_text("The shuttle is almost ready, but nobody can fly it by hand. Connect the device Claire designed "
                    "and it will fly itself.")},
}};

}  // namespace

std::span<const GoalBriefing> briefings_chapters_8_9() {
    return rows;
}

}  // namespace holdout
