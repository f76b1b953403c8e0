// Chapter ten's last goals, briefed aboard the ship. Each start answer sends the squad into
// the goal's battle; declining leaves the chapter map as it was.

#include <array>
#include <string>

#include "engine/world.h"
#include "game/content/missions/endings.h"
#include "game/content/missions/mission_pages.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/speakers.h"
#include "game/missions/mission_dialogues.h"

namespace holdout {

namespace {

// The two codes that finish a briefing: accept opens the battle, decline only closes the dialogue.
constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double decline = static_cast<double>(static_cast<int>(PageState::final_other));
// Handed to start_goal_battle with the goal, since the briefings here all belong to one chapter.
constexpr int last_chapter = 10;
constexpr int first_briefing = 2190;  // the briefing of goal g is 2190 + g

// One finisher serves the four briefings by working the goal out of the step: for 2195 it is 2195
// - 2190 = 5. N_Syget is read before the dialogue is closed. Closing does not depend on the code,
// so a declined briefing ends here too, with no battle started.
void final_briefing(ob_osn_chat& c, double code) {
    engine::World& w = c.world();
    if (code == accept) start_goal_battle(w, last_chapter, static_cast<int>(c.N_Syget) - first_briefing);
    close_dialogue(w);
}

// Shared by the four briefings so that the caption and the code behind it cannot drift apart. The
// text is translated when the page is built.
ScriptAnswer start_answer(const ob_osn_chat& c) {
    return {accept, c.tr("Start the mission")};
}

// The counterpart of start_answer; its code matches no branch in final_briefing, which then just
// closes.
ScriptAnswer decline_answer(const ob_osn_chat& c) {
    return {decline, c.tr("Not yet. Back to the map")};
}

/// The left speaker is fixed by the briefing, whatever the goal marker hands in.
template <std::size_t N>
void play(ob_osn_chat& c, double left, const std::array<ScriptPage, N>& pages) {
    // The squad on the right still comes from the opener, through otrdoas2. Both sides are lit,
    // and no page here changes the speakers afterwards.
    play_script(c, ScriptSpeakers{left, 1, c.otrdoas2, 1}, pages, &final_briefing);
}

// Leaves the left side without a speaker, for the briefings in which the squad thinks aloud.
constexpr double nobody = static_cast<double>(static_cast<int>(Speaker::none));
constexpr double hank = static_cast<double>(static_cast<int>(Speaker::hank));

// Goal 3: the cryo capsules.
void mn_Misng_2193(ob_osn_chat& c) {
    // Only step 2193 plays this page; the goal battle later relies on the same number.
    if (c.N_Syget != 2193) return;
    // A single page carrying both final answers. Its 5 rows become 6 in German, French, Spanish
    // and Italian.
    const std::array pages{ScriptPage{
        1, page_rows(c, {5, LongerIn::four_languages}),
        c.tr("So these are the cryo capsules. Rows and rows of them, and a living alien asleep in every one. When "
             "they wake and learn what people did to them, what will they think of mankind? I'm not sure we want "
             "to hear their answer. But we can't leave them at HANK's mercy."),
        start_answer(c), decline_answer(c)}};
    play(c, nobody, pages);
}

// Goal 4: the bargain.
void mn_Misng_2194(ob_osn_chat& c) {
    if (c.N_Syget != 2194) return;
    // Here the text outgrows its 5 rows only in German and French; Spanish and Italian keep 5.
    const std::array pages{ScriptPage{
        1, page_rows(c, {5, LongerIn::german_french}),
        c.tr("HANK wants the ship and nothing else. Hand it over, he says, and he'll wake our people, spread his "
             "vaccine and leave us alone for good. Striking a bargain with a monster... But if he keeps his word, "
             "the monsters die out and the shelter lives. Maybe that's worth a ship."),
        start_answer(c), decline_answer(c)}};
    play(c, nobody, pages);
}

// Goal 5: the ramming. The first page cannot be declined.
void mn_Misng_2195(ob_osn_chat& c) {
    if (c.N_Syget != 2195) return;
    // Page 1 has one answer, leading to page 2, where the start and decline answers stand. Both
    // pages use fixed sizes, the same in each language.
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("Two alien ships, and HANK wants them both. There's one thing we could do that he would "
                        "never expect. It would settle the matter of the ships for good: nobody could ever use "
                        "them again, not him and not the aliens."),
                   {2, c.tr("What are you thinking?")}},
        ScriptPage{2, 5,
                   c.tr("We take the shuttle, set its course straight into the second ship and ram it. Both ships go "
                        "up in flames, and HANK's plans with them. The shuttle won't survive it, and we may not "
                        "either. I know. But the shelter would be free of him forever."),
                   start_answer(c), decline_answer(c)}};
    play(c, nobody, pages);
}

// Goal 6: HANK's hurry.
void mn_Misng_2196(ob_osn_chat& c) {
    if (c.N_Syget != 2196) return;
    // A fixed 5 rows, without page_rows, so a longer translation would not get an extra row.
    const std::array pages{ScriptPage{
        1, 5,
        c.tr("Hurry! Shut the bio defence down and get to the hangar. A rescue ship is already on its way to pick "
             "you up, but it can't wait for long. Every minute you stay aboard, the virus eats further into you. "
             "Finish the job quickly, and we all go home."),
        start_answer(c), decline_answer(c)}};
    // The one briefing of the four with HANK on the left, as he is the one who speaks.
    play(c, hank, pages);
}

}  // namespace

// Each step is 2190 plus its goal, and final_briefing depends on that. A briefing registered
// outside the pattern would start the wrong goal.
void add_final_briefings(DialogueTable& t) {
    t.add(2193, &mn_Misng_2193);
    t.add(2194, &mn_Misng_2194);
    t.add(2195, &mn_Misng_2195);
    t.add(2196, &mn_Misng_2196);
}

}  // namespace holdout
