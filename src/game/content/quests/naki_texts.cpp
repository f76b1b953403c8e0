// NAKI keeps the shelter's radio. She hears every call for help before anyone else does,
// and she takes each one personally: she asks, she pleads, and she counts who came home.

#include "game/content/quests/quest_dialogues.h"
#include "game/core/text_marks.h"

namespace holdout {

namespace {

// Supplies the English wording of NAKI's dialogues, chosen by `line_texts` for `QuestLine::naki`
// and read by quest number less one. Step 133 is quest 4 and asks with `offers[3]`, the hospital;
// step 733 pays for it and opens with `finds[3]`, the doctors. `accept`, `decline` and `home`
// serve all ten quests, so their wording must fit each of them. An Italian player reads `finds[0]`
// and, on that page alone, `home` exactly as they stand here. The remarks at steps 238 and 239
// reserve 4 and 5 rows and do not grow with the language.
const QuestLineTexts texts{
    {{
        catalogue_text("I've picked up a distress call, very close to the shelter. A family, I think, maybe more; "
                       "the voice keeps breaking up. They've barricaded themselves in, but they won't last. Please "
                       "bring them in."),
        catalogue_text("An underground bunker to the east used to check in with us every night. Now it's silent. "
                       "Maybe its radio broke. Maybe not. People live down there, and someone has to go and look."),
        catalogue_text("A call from a housing district in the city centre: dozens of people hiding in the flats, "
                       "on every floor. I know the centre is dangerous. But there are children with them."),
        catalogue_text("This one is urgent! The old hospital is calling. Doctors and patients are locked in the "
                       "wards, and the monsters are already on the lower floors. They can't move the sick alone."),
        catalogue_text("Survivors in the underground railway. They've been living on a stalled train, and the "
                       "monsters have finally found their tunnel. I can hear the fighting on the channel."),
        catalogue_text("A passenger ship is nearing the port, calling on every frequency. Whoever is aboard has "
                       "sailed for weeks to find anyone alive. Hold the docks while they come ashore."),
        catalogue_text("A survivors' camp in the northern mountains held out all this time, but their walls are "
                       "down and the snow has cut their road. It's a long way, I know. They have nobody else."),
        catalogue_text("A cargo plane has landed at the airport with people aboard, and its engines drew a whole "
                       "horde to the runway. The crew is still inside, out of fuel and out of time. Hurry!"),
        catalogue_text("The papers we captured mention a secret shelter in the desert. I tried its frequency and "
                       "somebody answered! They're surrounded. Nobody has been out there before us, so be careful."),
        catalogue_text("The last signal comes from a secret facility under the city. It's automatic, sent by a "
                       "cryogenic capsule: somebody is asleep down there and the power is failing. Wake them first."),
    }},
    catalogue_text("We'll bring them in, NAKI"),
    catalogue_text("We can't go right now"),
    {{
        catalogue_text("We brought the family home, all five of them, and they didn't come empty-handed. They "
                       "gave us:"),
        catalogue_text("The bunker's radio had simply broken. Its twelve people are with us now, with their "
                       "stores:"),
        catalogue_text("Everyone from the housing district is safe, the children too. They shared what they had:"),
        catalogue_text("The doctors and their patients are in our infirmary now. From the hospital's stores:"),
        catalogue_text("The people from the train saw daylight again today. They brought up from the tunnels:"),
        catalogue_text("The ship's passengers are ashore and warming up in the shelter. From their cargo:"),
        catalogue_text("The mountain camp came down with us, sledges and all. They brought:"),
        catalogue_text("The plane's crew made it out. The hold was mostly army kit, and little food:"),
        catalogue_text("The desert shelter's people are with us. Their rations had nearly run out, but they "
                       "brought:"),
        catalogue_text("The sleeper from the capsule is awake, and safe with us. The facility's stores held:"),
    }},
    catalogue_text("Take them home to the shelter"),
    {{
        catalogue_text("Aliens, sleeping ships, an immortal doctor... A year ago I'd have laughed at all of it. "
                       "Everything has been so strange. But the radio still calls. People are still out there, "
                       "and they need us."),
        catalogue_text("You let HANK have the ship, and now he's gone. I keep asking myself if that was right. I "
                       "think it was the only way we had. The monsters are dying out. Let's find everyone who can "
                       "still be saved."),
    }},
    {4, 5},
    {{
        catalogue_text("Agreed. Let's answer the calls"),
        catalogue_text("Agreed. Keep listening, NAKI"),
    }},
};

}  // namespace

// The same strings are returned for every language; the exception for the first reward in Italian
// lies in the function that `reward_language` picks, not in a second table. At step 730 an Italian
// player's `home` passes through `as_written`, at step 731 the same `home` goes through `tr`. The
// offer at step 130 goes through `tr` in Italian as well, since only the reward page asks for that
// choice.
const QuestLineTexts& naki_texts() {
    // Callers get the shared constant itself and can't change it through this reference. Its
    // initialiser fills the struct in member order, so swapping two neighbours of one type, such
    // as `accept` and `decline`, still compiles and puts the wrong words on the answers. If a
    // remark outgrows its rows, its number in `remark_lines` has to be raised by hand.
    return texts;
}

}  // namespace holdout
