// The last chapter, aboard the ship in orbit: Hank's warning as it begins, the two-page
// briefings of its first goals, and the archive's log that tells who Hank is.

#include <array>
#include <string>

#include "engine/world.h"
#include "game/content/missions/mission_pages.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/missions/mission_dialogues.h"

namespace holdout {

namespace {

// The answer codes that finish a talk. Other answers carry the number of the page to show next.
constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double decline = static_cast<double>(static_cast<int>(PageState::final_other));
// Speaker codes as doubles, the form in which ScriptSpeakers takes them.
constexpr double alice = 7, hank = 10;
constexpr int last_chapter = 10;

/// Either start answer sends the squad to goal 1 or 2 of the last chapter.
template <int Goal>
void final_briefing(ob_osn_chat& c, double code) {
    // The goal is a template argument because play_script takes a finisher that receives only the
    // dialogue and the code; final_briefing<1> and final_briefing<2> are two such functions. The
    // battle is started first and the code then goes on to close_on_final, whether it was accept
    // or not.
    if (code == accept) start_goal_battle(c.world(), last_chapter, Goal);
    close_on_final(c, code);
}

// A warning, not a briefing: its finisher is close_on_final itself, so neither answer starts a
// battle from here. Trusting or distrusting Hank ends the talk the same way, and the choice is not
// stored by this function.
void mn_Misng_2190(ob_osn_chat& c) {
    if (c.N_Syget != 2190) return;
    // Page 1 leads to page 2, which offers both final codes. To make the distrust matter, a
    // finisher that tells accept from decline would be needed.
    const std::array pages{
        ScriptPage{
            1,
            5,
            c.tr("Your health sensors show heavy exposure. The virus on this ship grew differently from ours. My "
                 "vaccine is holding it off, but the ship's bio defence has to be shut down."),
            {2, c.tr("Will the vaccine protect us?")}},
        ScriptPage{2,
                   4,
                   c.tr("Not for long. The vaccine alone won't be enough. Shut the bio defence down at once, from the "
                        "ship's control panel."),
                   {accept, c.tr("Fine, we will disable the bio defense system first.")},
                   {decline, c.tr("We will decide what we are going to do. (Distrust)")}},
    };
    play_script(c, ScriptSpeakers{hank, 1, c.otrdoas2, 1}, pages, &close_on_final);
}

// The goal can be started from either page, but it can be cancelled only on page 2, reached by
// asking about the health indicators. Both start answers carry the same code, so the finisher does
// not know which page it came from.
void mn_Misng_2191(ob_osn_chat& c) {
    if (c.N_Syget != 2191) return;
    // Page 1 has 3 rows in each language. Page 2 has 5, and 6 in German and French.
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("The path leads to the ship's archives. Copy the data of every medium you find. We'll receive "
                        "it here, however far away, and decrypt it."),
                   {accept, c.tr("Start the task...")},
                   {2, c.tr("What about our health indicators?")}},
        ScriptPage{2,
                   page_rows(c, {5, LongerIn::german_french}),
                   c.tr("Nothing critical, only slightly distorted data, though I can't read most of the indicators. "
                        "And Hank is more nervous than I've ever seen him. It's your lives at risk: you decide what "
                        "comes next."),
                   {accept, c.tr("Start the task...")},
                   {decline, c.tr("Cancel.")}},
    };
    // The template argument has to match the step, 2191 for goal 1; nothing here checks one
    // against the other.
    play_script(c, ScriptSpeakers{alice, 1, c.otrdoas2, 1}, pages, &final_briefing<1>);
}

// Built like the briefing of goal 1, with Hank on the left in place of Alice: start at once, or
// ask first and then start or cancel.
void mn_Misng_2192(ob_osn_chat& c) {
    if (c.N_Syget != 2192) return;
    // Page 1 takes 4 rows, or 5 in German, French, Spanish and Italian; page 2 stays at 4.
    const std::array pages{
        ScriptPage{1,
                   page_rows(c, {4, LongerIn::four_languages}),
                   c.tr("The path leads to the command centre. Unlock the central computer first, and then the "
                        "security department is open to you. Hurry, time is short."),
                   {accept, c.tr("Start the task...")},
                   {2, c.tr("How do you know all this?")}},
        ScriptPage{2,
                   4,
                   c.tr("I analysed the data of the fallen ship. But there's no time for that now. See to the bio "
                        "defence, and... (the connection breaks off)"),
                   {accept, c.tr("Start the task...")},
                   {decline, c.tr("Cancel.")}},
    };
    // Goal 2 for step 2192. Copying this line for another briefing means changing the number in
    // the brackets as well.
    play_script(c, ScriptSpeakers{hank, 1, c.otrdoas2, 1}, pages, &final_briefing<2>);
}

// The long talk with no way to decline: each page has one answer, and the last one carries accept.
// Page numbers are labels, so the order is 1, 2, 4, 6, then 7 to 12, 14, 15; there is no page 3, 5
// or 13 for an answer to lead to.
void mn_Misng_2199(ob_osn_chat& c) {
    if (c.N_Syget != 2199) return;
    // Pages 4 and 6 set both sides anew, so the squad's code is repeated there to keep it in place
    // on the right.
    const double squad = c.otrdoas2;
    // Translated once and used as the answer of pages 7 to 10, where Hank tells his story without
    // a reply from the squad.
    const std::string more = c.tr("Continue...");
    // Alice fades out on page 4; Hank takes her place from page 6.
    const std::array pages{
        ScriptPage{1,
                   page_rows(c, {4, LongerIn::german_french}),
                   c.tr("The archive data is coming in and the decryption is running. While it works, I'll look at "
                        "the latest log entries."),
                   {2, c.tr("5 minutes to wait...")}},
        ScriptPage{2,
                   page_rows(c, {5, LongerIn::german_french}),
                   c.tr("The log says the aliens helped mankind for ages. When people tried to seize the ship, a "
                        "security system was raised. And aboard every ship the aliens sleep in cryo capsules."),
                   {4, c.tr("What else does it say?")}},
        ScriptPage{4,
                   5,
                   c.tr("It all happened a hundred thousand years ago, and the capsules were started without a "
                        "wake-up timer. The head of research... his name was Hank... I feel so..."),
                   {6, c.tr("Alice, are you all right?... ALICE...")},
                   {},
                   ScriptSpeakers{alice, 0, squad, 1}},
        ScriptPage{6,
                   5,
                   c.tr("Don't worry about Alice, she's only resting. We can go on talking without her, you and I."),
                   {7, c.tr("What did you do to her?...")},
                   {},
                   ScriptSpeakers{hank, 1, squad, 1}},
        ScriptPage{7,
                   5,
                   c.tr("I've put everyone in your shelter to sleep. Whether they live now depends on you. But first, "
                        "let me tell you my story."),
                   {8, more}},
        ScriptPage{8,
                   page_rows(c, {5, LongerIn::four_languages}),
                   c.tr("I was born in an age much like the one your world has just lost: epidemics, wars, and far "
                        "too many people for one planet. We were tearing ourselves apart. Then the aliens came."),
                   {9, more}},
        ScriptPage{9,
                   6,
                   c.tr("They shared their knowledge freely: medicine, energy, the way to the stars. It was never "
                        "enough for our rulers. They seized the ships and tortured the aliens to squeeze out more."),
                   {10, more}},
        ScriptPage{10,
                   6,
                   c.tr("Then one of their commanders woke, and he set off the bio defence of all three ships. Nobody "
                        "aboard had a chance. Nobody but me: my protective suit let me escape, with a sample of the "
                        "virus."),
                   {11, more}},
        ScriptPage{11,
                   5,
                   c.tr("I modified the virus, and it made me immortal. I passed the same gift to my daughter. She "
                        "has never thanked me for it, not once in all these years."),
                   {12, c.tr("So you've been toying with our planet all along.")}},
        ScriptPage{12,
                   5,
                   c.tr("With their technologies, cloning among them, I have made civilisations and unmade them. Now "
                        "tell me: what would waking the aliens bring?"),
                   {14, c.tr("You're afraid of them,\nbecause nobody knows what they can do."), 2}},
        ScriptPage{14,
                   5,
                   c.tr("Here is my offer. You shut down the bio defence. I free your shelter, spread the vaccine over "
                        "the world, and leave."),
                   {15, c.tr("The virus on board could change you.\nThat's why you need us."), 2}},
        ScriptPage{15,
                   5,
                   c.tr("I made you resistant to the virus, all of you. No one else on this ship can say that. "
                        "Choose rightly."),
                   {accept, c.tr("We will make the right choice."), 2}},
    };
    // Alice opens the talk lit. The finisher only handles the end of the dialogue, so the bargain
    // Hank offers on page 14 starts no battle and sets nothing here.
    play_script(c, ScriptSpeakers{alice, 1, squad, 1}, pages, &close_on_final);
}

}  // namespace

// The two talks that lead to no battle. The step has to equal the number its function tests, or
// the talk returns without showing a page.
void add_last_chapter_talks(DialogueTable& t) {
    t.add(2190, &mn_Misng_2190);
    t.add(2199, &mn_Misng_2199);
}

// The two briefings whose start answers open a battle. They are kept apart from the table-driven
// briefings because each has a second page, which a GoalBriefing row does not provide for.
void add_last_chapter_briefings(DialogueTable& t) {
    t.add(2191, &mn_Misng_2191);
    t.add(2192, &mn_Misng_2192);
}

}  // namespace holdout
