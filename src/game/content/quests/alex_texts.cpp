// ALEX scavenged his way across the city before he found the shelter. He knows where things
// are kept, counts everything twice and talks like a man who has carried heavy crates.

#include "game/content/quests/quest_dialogues.h"
#include "game/core/text_marks.h"

namespace holdout {

namespace {

// Supplies the English wording of ALEX's dialogues as one constant table, which `line_texts` picks
// for `QuestLine::alex`. The page procedures in quest_dialogues.cpp read it at index k - 1: step
// 124 is quest 5, so it shows `offers[4]`, the town centre, and step 724 opens with `finds[4]`,
// its haul. An offer and its find must therefore move together, and offer 4 recalls the bunker of
// offer 3. Each find ends in a colon because the goods list follows on the next line. Remark rows
// come straight from `remark_lines`, whatever the language: 5 at step 228, 4 at step 229.
const QuestLineTexts texts{
    {{
        catalogue_text("On my way here I walked past a row of storehouses nobody has touched. Doors still sealed, "
                       "locks still on. Only a few slow monsters hang around them. An easy first run. Want to "
                       "see what's inside?"),
        catalogue_text("I went scouting again and found more storehouses, bigger ones. Trouble is, half the "
                       "monsters in the district sleep around them. Bring plenty of ammunition and we'll still "
                       "come out ahead."),
        catalogue_text("There's a police station two districts over. Under the holding cells a staircase goes down "
                       "to a bunker, and police bunkers were always stocked. The street outside is crawling, "
                       "mind you."),
        catalogue_text("Remember the army maps we pulled out of that bunker? One of them marks another bunker close "
                       "by, and nobody has crossed it off. If the army stocked it, it's still full. Shall we?"),
        catalogue_text("Nobody has ever searched the town centre, because the square is packed with monsters wall "
                       "to wall. Every shop there is still full. We grab what we can, fast, and get out before they "
                       "close in."),
        catalogue_text("An old mine outside town hides a bunker at the bottom of its shaft. The way in is blocked, "
                       "so we need explosives to open it, and time to set them while the monsters come at us."),
        catalogue_text("The liner is still in the harbour. That's where the outbreak began, they say: the first "
                       "sick came off that ship. Its holds were full of cargo for the whole city. Nobody dares go "
                       "near it. We will."),
        catalogue_text("At the edge of the city there's a bunker they never finished. Half its supplies were "
                       "already in when the builders ran. Quick job."),
        catalogue_text("I've found a military site nobody knew about. You can't reach it from above: the only way "
                       "in is through the underground railway, tunnel after tunnel. The deepest we've gone yet. "
                       "Worth it."),
        catalogue_text("Last one, and the biggest. A secret government site where they studied the mutations. "
                       "Whatever they kept there, they guarded it with everything. Clear it, and we're set for a "
                       "long winter."),
    }},
    catalogue_text("We're in. Lead the way, ALEX"),
    catalogue_text("Not now, ALEX. Later"),
    {{
        catalogue_text("The storehouses were just as ALEX said. Here's what we carried back:"),
        catalogue_text("We fought through the guards and emptied the storehouses. The haul:"),
        catalogue_text("The police bunker was stocked, just as promised. We brought home:"),
        catalogue_text("The bunker on the army map was still full. We hauled back:"),
        catalogue_text("We got in and out of the town centre alive, and loaded:"),
        catalogue_text("The charges opened the mine's bunker. Everything we could carry:"),
        catalogue_text("The liner's holds are empty now. Its cargo is ours:"),
        catalogue_text("The unfinished bunker gave up its supplies:"),
        catalogue_text("Through the tunnels and back again. The military site held:"),
        catalogue_text("The government site is cleared. Our biggest haul yet:"),
    }},
    catalogue_text("Unload it all at the shelter"),
    {{
        catalogue_text("So we saved a ship full of aliens from a madman, and not one of them said thank you. They "
                       "took HANK and flew off. Well, I never did it for thanks. The storehouses won't empty "
                       "themselves. Back to work."),
        catalogue_text("You made the hard choice out there, and I don't envy you. It'll weigh on you for a long "
                       "time. But you woke us all from HANK's sleep. Thank you for getting us back."),
    }},
    {5, 4},
    {{
        catalogue_text("Thanks for everything, ALEX"),
        catalogue_text("Thank you, ALEX"),
    }},
};

}  // namespace

// Gives other files their way to the table, which has internal linkage, so naki_texts.cpp can name
// its own table `texts` too. Nothing here checks an index: the page procedures first ask
// `line_of_offer`, `line_of_reward` or `line_of_epilogue` and stop on null, which keeps k - 1
// within 0-9, or 0-1 for the remarks.
const QuestLineTexts& alex_texts() {
    // The table has static storage, so no array is copied and a caller may hold the reference for
    // the program's whole run. The fixed array sizes guard edits only in part: an eleventh offer
    // fails to compile, but a missing one leaves the last element an empty view, and the texts
    // after the gap shift by one quest.
    return texts;
}

}  // namespace holdout
