// Hank and Claire in the squad hall. Hank, busy with his vaccine, sends the squad away in
// chapters 6 and 7 (and walks off himself); Claire tells what she knows of the virus, the
// ship and the decoder, and after each ending looks back on it. Only Hank's first two lines
// change anything: they send his figure out of the hall.

#include <array>

#include "engine/world.h"
#include "game/content/missions/mission_pages.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/story_lines.h"

namespace holdout {

namespace {

// A tapped button copies its answer code into `text_NT`, a double, so the enum value is converted
// once here. An answer with this code makes the next load the final action, while a small code
// such as 2 or 3 names the page to show next.
constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));

// N is deduced from the array, so a dialogue grows by one more ScriptPage and no count has to be
// kept in step. `final` is the only thing that sets Hank's first two dialogues apart from the
// others.
template <std::size_t N>
void play(ob_osn_chat& c, const std::array<ScriptPage, N>& pages, ScriptFinal final) {
    play_script(c, hall_speakers(c), pages, final);
}

/// Hank is done talking: his figure leaves the hall once the world runs again.
void send_hank_off(ob_osn_chat& c, double code) {
    // The flag depends on the code, the closing does not: a final with another code would still
    // reach close_on_final but leave Hank's figure where it is.
    if (code == accept) sistem(c.world()).Dok_go = 1;
    close_on_final(c, code);
}

/// Claire's epilogues run to five lines in the four languages whose sentences are longest.
double epilogue_rows(const ob_osn_chat& c) {
    // The count decides the bubble's height. With 4 in `text_tabl`, skr_red_syget makes a bubble
    // of 4 + 1 + 1 = 6 rows, a body of 120 pixels; with 5 it is 7 rows and 140 pixels. For a
    // translation skr_red_syget may still raise the count to fit the text, but it never lowers it.
    return page_rows(c, {4, LongerIn::four_languages});
}

// --- Hank, chapters 6 to 9 ---

void mn_Syget_155(ob_osn_chat& c) {
    // On a mismatch the page state stays untouched, so load_page does not take this row as having
    // answered. The guard must name the same step under which the procedure is added to the table
    // below.
    if (c.N_Syget != 155) return;
    // The procedure runs again for each load, the final one included, so the array is rebuilt and
    // its texts are looked up anew every time.
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("So you're the ones who broke into my research centre. Don't look so pleased with "
                        "yourselves: half of my data is still in that building, and I expect you to bring me the "
                        "rest. Now let me work."),
                   {accept, c.tr("We'll take that as a thank-you")}},
    };
    play(c, pages, &send_hank_off);
}

void mn_Syget_156(ob_osn_chat& c) {
    if (c.N_Syget != 156) return;
    // The first load arrives with `text_NT` 0 and shows page 1. Its answer puts 2 there, which
    // selects page 2, and that page's answer puts `accept` there, which runs the final.
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("The vaccine against this kind of monster isn't ready yet. Don't stand there waiting "
                        "for it."),
                   {2, c.tr("How long will it take?")}},
        ScriptPage{
            2, 3, c.tr("As long as it takes. I'm busy. Go and talk to somebody else."), {accept, c.tr("Understood")}},
    };
    // Asking how long it takes does not send Hank away: the flag waits for `accept`, which only
    // page 2 offers.
    play(c, pages, &send_hank_off);
}

void mn_Syget_157(ob_osn_chat& c) {
    if (c.N_Syget != 157) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("While I finish this study, see to the base. Food, water, fuel, medicine: a shelter that "
                        "starves has no use for a vaccine. Keep the stores full."),
                   {accept, c.tr("Since when do you worry about the rest of us?"), 2}},
    };
    // From here on Hank's dialogues end without touching `Dok_go`, so they leave his figure as it
    // is.
    play(c, pages, &close_on_final);
}

void mn_Syget_158(ob_osn_chat& c) {
    if (c.N_Syget != 158) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("A flight into space. Madness, if you ask me, and nobody did. Up there I can't help you. "
                        "Wear the health sensors the whole time, so that I can watch from here what that ship "
                        "does to you."),
                   {accept, c.tr("Alice has already fitted the sensors on all of us"), 2}},
    };
    play(c, pages, &close_on_final);
}

// --- Claire, chapters 7 to 9 ---

void mn_Syget_166(ob_osn_chat& c) {
    if (c.N_Syget != 166) return;
    // Three pages in a fixed chain, 1 to 2 to 3 and then the final. An answer's code must match
    // the number of a page in the array or be `accept`, or the load has no page to show.
    const std::array pages{
        ScriptPage{1,
                   2,
                   c.tr("They tell me I owe you my life. Thank you for coming for me."),
                   {2, c.tr("What happened to you out there?")}},
        ScriptPage{2,
                   4,
                   c.tr("I studied the virus at an underwater research station. The further we went, the clearer "
                        "it was that it never started on Earth. It came from space."),
                   {3, c.tr("Are you sure of that?")}},
        ScriptPage{3,
                   5,
                   c.tr("Sure enough to stake my life on it. To prove it, we first need the decoder for their "
                        "language. We were building it when the monsters overran the underwater base, and it's "
                        "still down there."),
                   {accept, c.tr("Then we'll fetch it")}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_167(ob_osn_chat& c) {
    if (c.N_Syget != 167) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("Ten years ago an alien ship came down. It was kept quiet, and a team was sent in to "
                        "examine it. The team came back, but not as people: they were the first of the "
                        "monsters."),
                   {2, c.tr("Go on")}},
        ScriptPage{2,
                   5,
                   c.tr("The virus spread before anyone understood the danger. We started the decoder from a sample "
                        "of the ship's data; that is all we ever had of them. Every other answer is on board."),
                   {accept, c.tr("Then we have to get aboard that ship"), 2}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_168(ob_osn_chat& c) {
    if (c.N_Syget != 168) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("Something doesn't add up: there are two ships in orbit, not one. The program that will "
                        "watch your lifeboat up there is nearly ready."),
                   {accept, c.tr("We'll fly up and find out")}},
    };
    play(c, pages, &close_on_final);
}

// --- Claire, after the endings ---

void mn_Syget_268(ob_osn_chat& c) {
    if (c.N_Syget != 268) return;
    // Nothing here checks which ending was reached: `N_Syget` alone chooses between this epilogue
    // and 269, so whoever opens the dialogue must set the right step.
    const std::array pages{
        ScriptPage{1,
                   epilogue_rows(c),
                   c.tr("You did well, all of you. The aliens erased everything they had left here, and the "
                        "fallen ship is gone for good. We'll never learn what it knew, but everyone is alive."),
                   {accept, c.tr("We're better off without that technology"), 2}},
    };
    play(c, pages, &close_on_final);
}

void mn_Syget_269(ob_osn_chat& c) {
    if (c.N_Syget != 269) return;
    const std::array pages{
        ScriptPage{1,
                   epilogue_rows(c),
                   c.tr("You did all you could to protect us. Hank is a monster, but the aliens' technology was "
                        "too dangerous to leave in anyone's hands. Perhaps this was the only way."),
                   {accept, c.tr("I think so too")}},
    };
    play(c, pages, &close_on_final);
}

}  // namespace

// Each step number stands here as the key and again in the procedure's guard. If the two differ,
// the row is called but returns at once, and the runner logs that there is no content and closes
// the dialogue. Adding a step twice keeps both rows, and both run at each load.
void add_companion_story_lines(DialogueTable& t) {
    t.add(155, &mn_Syget_155);
    t.add(156, &mn_Syget_156);
    t.add(157, &mn_Syget_157);
    t.add(158, &mn_Syget_158);
    t.add(166, &mn_Syget_166);
    t.add(167, &mn_Syget_167);
    t.add(168, &mn_Syget_168);
    t.add(268, &mn_Syget_268);
    t.add(269, &mn_Syget_269);
}

}  // namespace holdout
