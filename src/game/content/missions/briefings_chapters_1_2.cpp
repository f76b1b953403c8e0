// Chapter 1, the mall where SONIA's troop is trapped, and chapter 2, the search for the
// survivors of the fallen shelter in the five parts of Vrago.

#include <array>

#include "game/content/missions/mission_pages.h"

namespace holdout {

namespace {

// Goals 1 to 3 of chapter 1 come first, then goals 1 to 5 of chapter 2, so goal numbers repeat and
// only the pair names a row: goal 2 of chapter 2 is at index 4, not 1. After the briefing text,
// goals 1 and 2 of chapter 1 give start_extra_task, while goal 3 gives a text of its own, a 1 and
// a third text. Values are matched by position, so the 1 can't be dropped while the third text
// stays. Chapter 2 stops at the briefing and takes the defaults.
constexpr std::array<GoalBriefing, 8> rows{{
    // The squad leader speaks for himself: nobody briefs the tank.
    {1,
     1,
     from_opener,
     {4},
     catalogue_text("On the way to the mall we passed a column of abandoned army vehicles. If we can repair that "
                    "tank, we'll have the edge in every fight ahead. It's an extra task, but worth it."),
     start_extra_task},
    {1,
     2,
     from_opener,
     {4},
     catalogue_text("Mine the building across from the mall. When the fight begins, the blast will pull the horde "
                    "away from SONIA's people: minus 300% on the main goal. It's an extra task."),
     start_extra_task},
    {1,
     3,
     from_opener,
     {4, LongerIn::german_french},
     catalogue_text("SONIA here, on the radio. We're shut in a tiny room with our wounded and hardly any ammunition. "
                    "Keep the monsters busy out there while we break out to the extraction point."),
     catalogue_text("Get ready, we’re starting out."),
     1,
     catalogue_text("Hold out for a while.")},
    {2,
     1,
     from_opener,
     {5},
     catalogue_text("We've lost contact with the survivors. I've split the city into five parts, and each one gets a "
                    "signal transmitter that broadcasts the extraction point. Start in the west: set it up and keep "
                    "it running.")},
    {2,
     2,
     from_opener,
     {5},
     catalogue_text("We still can't reach the survivors, and they could be hiding in any of the city's five parts. "
                    "So every part gets a transmitter of its own calling out where we'll pick them up. The south is "
                    "yours. Get it on the air.")},
    {2,
     3,
     from_opener,
     {5},
     catalogue_text("If anyone from the lost group is still listening, the inner city is where they'd hole up. Raise "
                    "a signal transmitter there, one of the five, and let it repeat the extraction point until they "
                    "answer.")},
    {2,
     4,
     from_opener,
     {5},
     catalogue_text("Next is the east. Like the other four parts of the city, it needs its own transmitter "
                    "broadcasting the extraction point. If our missing survivors are out there, they'll hear it.")},
    {2,
     5,
     from_opener,
     {5},
     catalogue_text("The north is the last of the five parts. Once its transmitter is up, the extraction point goes "
                    "out over the whole city, and the survivors we lost touch with will know where to go.")},
}};

}  // namespace

// Both chapters come back in one run, so a caller that wants one of them has to tell the rows
// apart by their first number.
std::span<const GoalBriefing> briefings_chapters_1_2() {
    // The view points at the static table and may be kept for the whole run; its size, 8, comes
    // from the array's type.
    return rows;
}

}  // namespace holdout
