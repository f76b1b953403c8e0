// UGO studies the virus with whatever the shelter can spare. He is polite, precise and a
// little nervous outside the walls, and he always explains more than he was asked.

#include "game/content/quests/quest_dialogues.h"
#include "game/core/text_marks.h"

namespace holdout {

namespace {

// The values fill the struct by position, so their order must follow its members. Within the two
// lists of ten, position is the quest: the seventh offer asks for the central laboratory's
// archives, and the seventh result says they are copied. The results end in a colon because the
// list of finds follows. The two closing speeches pair with the two last answers in the same way:
// the regret over lost knowledge gets the first, the thanks get the second. Long texts are
// adjacent literals joined without a separator, so each piece but the last keeps its trailing
// space.
const QuestLineTexts texts{
    {{
        catalogue_text("We haven't properly met. I'm UGO, and I study the virus, or try to, with very few tools. "
                       "A research centre nearby has the equipment I need. Would you escort me there?"),
        catalogue_text("I've run out of working material. There's a biomaterials factory not far from here, and I "
                       "know exactly which department keeps the samples I need. Cover me while I look?"),
        catalogue_text("A research facility to the north is said to keep classified data on the outbreak. I'll "
                       "need good cover there. I'm a scientist, you understand, not a soldier."),
        catalogue_text("I've found traces of a secret research centre. They recreated the virus and studied part "
                       "of it, which is more than anyone else managed. I need their data. Will you take me?"),
        catalogue_text("Curious: the virus might also help people, if it can be tamed. For that I need a plasma "
                       "device that splits molecules, and I know where one still stands. Shall we fetch it?"),
        catalogue_text("A hospital at the edge of the city tried to treat people with the virus, before the "
                       "monsters came. Their records would show what worked and what failed. I must read them."),
        catalogue_text("My samples hold two kinds of the virus! One is older, and of another origin entirely. "
                       "The central laboratory's archives may explain it. Will you see me through?"),
        catalogue_text("The archives point to a small secret laboratory. I can't tell you more: the details are "
                       "in files I'll only find on arrival. I know it's a great deal of trust to ask."),
        catalogue_text("I've taken DNA from nearly everyone in the shelter, you included; thank you for your "
                       "patience. To analyse it I need an advanced technology centre. Escort me there?"),
        catalogue_text("I've found the virus's origin, and I have a first vaccine sample! It must be tested at a "
                       "bioengineering plant, with proper equipment. This is the last trip, I promise."),
    }},
    catalogue_text("Stay close, UGO. We'll cover you"),
    catalogue_text("Not today, UGO"),
    {{
        catalogue_text("UGO has his equipment. On the way we picked up:"),
        catalogue_text("The samples are safe in UGO's case. We also found:"),
        catalogue_text("UGO got his classified data. We brought back:"),
        catalogue_text("The secret centre's data are ours. Also found:"),
        catalogue_text("The plasma device is in UGO's lab. There's more:"),
        catalogue_text("UGO read the hospital's records. Its stores held:"),
        catalogue_text("The archives are copied. The laboratory also had:"),
        catalogue_text("The little laboratory is cleared out. We took:"),
        catalogue_text("The DNA is analysed. From the technology centre:"),
        catalogue_text("The vaccine sample passed its test! We also carry:"),
    }},
    catalogue_text("Back to the shelter with it"),
    {{
        catalogue_text("The monsters are dying out, and mankind has a new chance, perhaps its last, to do better. "
                       "And yet the aliens took all their knowledge with them. A hundred thousand years of science, "
                       "gone. I can't help regretting it."),
        catalogue_text("The monsters are dying out, and mankind has a new chance. Many here doubt your bargain "
                       "with HANK. I don't. He has his ship; we have our lives and our future. You chose well, "
                       "and I thank you."),
    }},
    {5, 5},
    {{
        catalogue_text("That's how it had to be, UGO"),
        catalogue_text("Thank you, UGO"),
    }},
};

}  // namespace

// The one way to these texts from other source files, since the table itself sits in an unnamed
// namespace and its short name cannot clash with a table of the same name elsewhere. Callers get a
// read-only view of a single shared object.
const QuestLineTexts& ugo_texts() {
    // Returning a reference is sound because the table has static storage and lives until the
    // program ends. It is const but not constexpr, so code that runs during another file's static
    // initialisation should not count on it being filled already.
    return texts;
}

}  // namespace holdout
