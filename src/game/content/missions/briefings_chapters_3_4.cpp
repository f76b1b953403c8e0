// Chapter 3, the secret complex from JESS's papers, and chapter 4, the military facility that
// knows where the Central Laboratory lies.

#include <array>

#include "game/content/missions/mission_pages.h"

namespace holdout {

namespace {

// Chapter 3 has four rows and chapter 4 eight, which makes the 12: goal 1 of chapter 4 is at index
// 4, its goal 8 at index 11. Nothing here catches a pair of chapter and goal entered twice. Every
// row ends with its briefing text, even goals 2 and 4 of chapter 3, whose words speak of an extra
// task or mission; the wording sets nothing by itself, and the values after it stay at their
// defaults. Both outer braces are needed, one pair for std::array and one for the array inside it.
constexpr std::array<GoalBriefing, 12> rows{{
    {3,
     1,
     from_opener,
     {5},
     catalogue_text("The access keys fit, but there's a second lock behind them, and it's biometric. Get your "
                    "soldiers to the defence terminals so their biometric data goes into the database. Then the "
                    "complex will let you in.")},
    {3,
     2,
     from_opener,
     {5},
     catalogue_text("Set up a defence on the complex's west side. It cuts the main goal's threat by 600% and the "
                    "monster rush by 150%. The security office's records also list a combat robot, so watch out. "
                    "An extra task.")},
    {3,
     3,
     from_opener,
     {4},
     catalogue_text("The records won't open until the standby generators are running. Their noise will draw every "
                    "monster around, so the other squads will have to give you cover.")},
    {3,
     4,
     from_opener,
     {5},
     catalogue_text("Monsters are crowding the bottom of the military facility. Plant a bomb and blow up the lift "
                    "shaft: the main goal's danger drops by 500% and the rush by 350%. It's an extra mission.")},
    {4,
     1,
     from_opener,
     {5},
     catalogue_text("Hack the security panel at the laboratory's main entrance and its doors will seal. Fewer "
                    "monsters get through, so the danger and the aggression drop by 100%.")},
    {4,
     2,
     from_opener,
     {5},
     catalogue_text("The rear entrance has a security panel of its own. Break into it and that way in is shut as "
                    "well, for another 100% off both the danger and the aggression.")},
    // The squad leader again: the generators are his own idea.
    {4,
     3,
     from_opener,
     {4},
     catalogue_text("Nothing here works without power. Before the search can begin, we have to repair the old "
                    "standby generators and get them started.")},
    {4,
     4,
     from_opener,
     {4},
     catalogue_text("Our primary mission is to find out where the Central Laboratory lies. Start with the military "
                    "archive: if the place was ever written down, it was filed there.")},
    {4,
     5,
     from_opener,
     {5},
     catalogue_text("The master computer of the security system logged everything that came and went. Search it. "
                    "Somewhere in its records is the location of the Central Laboratory, and finding it is our "
                    "primary mission.")},
    {4,
     6,
     from_opener,
     {5},
     catalogue_text("The research department worked with the Central Laboratory, so it must know where it is. Go "
                    "through its desks and its drives. Finding that laboratory is the primary mission.")},
    {4,
     7,
     from_opener,
     {4},
     catalogue_text("Hack the command centre's computer. The Central Laboratory's location may be on it, and "
                    "finding that place is our primary mission.")},
    {4,
     8,
     from_opener,
     {4},
     catalogue_text("The lower floors are overrun, so the only way out is over the roof. Clear the helipad of "
                    "monsters and hold out until the helicopter arrives.")},
}};

}  // namespace

// Sits outside the unnamed namespace, unlike the table, so that other files can link to it. Its
// name and empty parameter list have to stay as they are in the declaration those files use.
std::span<const GoalBriefing> briefings_chapters_3_4() {
    // Only a pointer and a length are handed back, so no row is copied. A new row needs no edit
    // here, since the length, 12 now, follows the array's type.
    return rows;
}

}  // namespace holdout
