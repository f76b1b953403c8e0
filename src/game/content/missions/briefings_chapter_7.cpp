// Chapter 7: Claire leads the squads through the captured underwater research centre to the
// vault that holds the decoder, by the long safe way or the short dangerous one.

#include <array>

#include "game/content/missions/mission_pages.h"

namespace holdout {

namespace {

// Goals 3 and 8 add LongerIn::four_languages beside the number in their braces; the other seven
// leave that value at its default. Long texts are split into literals that the compiler joins with
// nothing between them, so the space before a closing quote counts: without it goal 1 would read
// "passageand". The 500% in goal 1 is wording only; nothing in this table applies it, so a change
// to the figure in play has to be repeated here by hand.
constexpr std::array<GoalBriefing, 9> rows{{
    {7,
     1,
     from_opener,
     {5},
     catalogue_text("The life-support section is the only way to the station's living quarters. Blow up its passage "
                    "and the growth of the monsters' aggression drops by 500%. An extra task.")},
    {7,
     2,
     from_opener,
     {5},
     catalogue_text("A copy of the decoder is kept in the control centre. The way through the engineering centre is "
                    "longer, but it's the safer one.")},
    {7,
     3,
     from_opener,
     {3, LongerIn::four_languages},
     catalogue_text("Go down the corridors and clear the perimeter. The other squads need a safe lane behind you.")},
    {7,
     4,
     from_opener,
     {5},
     catalogue_text("The security system has blocked the way to the command centre, and the control terminal is "
                    "damaged. There's a small laser cutter in the engineering department. It's the only way on.")},
    {7,
     5,
     from_opener,
     {5},
     catalogue_text("The research department is the quicker way, but far more dangerous. My scanner shows a large "
                    "crowd of monsters in there.")},
    {7,
     6,
     from_opener,
     {5},
     catalogue_text("This underwater corridor leads to the command post. Its door is blocked: you'll have to hack it "
                    "open through the control terminal.")},
    {7,
     7,
     from_opener,
     {5},
     catalogue_text("The decoder is in the main vault, on the top floor. First the central corridor must be blocked "
                    "and the lower floors of the command post defended.")},
    {7,
     8,
     from_opener,
     {5, LongerIn::four_languages},
     catalogue_text("The tactical planning department keeps a spare electronic key to the vault. It's split among "
                    "their computers, so the data of every one of them must be saved.")},
    {7,
     9,
     from_opener,
     {5},
     catalogue_text("The vault is open. The document with the mini disc of the research is in one of the "
                    "departments, and I can't tell which. Search them all.")},
}};

}  // namespace

// Being constexpr, the table is complete before any code runs, so this can be called even while
// other globals are still being set up.
std::span<const GoalBriefing> briefings_chapter_7() {
    // The array converts to a span of const rows: a caller can walk the 9 rows but not change
    // them, and has nothing to free.
    return rows;
}

}  // namespace holdout
