// The five rescue missions, each told in three dialogues: the distress signal on the world
// map, the start of the defence battle and its end. They only talk: the world map offers the
// signals, and the battle controllers move the line on before the end dialogue opens.

#include <array>

#include "game/content/missions/mission_pages.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/speakers.h"
#include "game/missions/mission_dialogues.h"

namespace holdout {

namespace {

// An answer carries either the number of the page it leads to or one of these two closing codes.
// All are held as double, the type in which close_only receives its code.
constexpr double final_answer = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double other_answer = static_cast<double>(static_cast<int>(PageState::final_other));

// The enum value goes through int to double by explicit casts, so no conversion is left to do
// inside the braces that build the speakers.
constexpr double code(Speaker s) {
    return static_cast<double>(static_cast<int>(s));
}

/// Whichever speaker the opener passed, the rescue dialogues name their own on the left; the
/// current squad's leader answers on the right.
ScriptSpeakers with(const ob_osn_chat& c, Speaker left) {
    // The right-hand speaker is read from the chat when the dialogue is built, so one handler
    // serves whichever squad is current. Only the left speaker differs from one dialogue to the
    // next.
    return {code(left), 1, c.otrdoas2, 1};
}

/// A one-line answer that its translation breaks into two lines in some languages.
double answer_rows(const ob_osn_chat& c, LongerIn longer) {
    // One row is the normal case, and the languages named by `longer` get the second. With
    // LongerIn::german_french, Ugo's answer takes two rows in German and French and one elsewhere.
    return page_rows(c, {1, longer});
}

// The unnamed parameter is the answer's code, kept only to fit the callback's signature. Since it
// is ignored, every closing answer has the same effect: the dialogue closes and no mission state
// is touched here.
void close_only(ob_osn_chat& c, double) {
    close_dialogue(c.world());
}

// N is deduced from the array, so a dialogue can gain or lose a page without a count kept by hand.
// Fixing close_only here gives all fifteen rescue dialogues the same ending; one that must change
// something when answered has to call play_script with its own callback.
template <std::size_t N>
void play(ob_osn_chat& c, Speaker left, const std::array<ScriptPage, N>& pages) {
    play_script(c, with(c, left), pages, &close_only);
}

}  // namespace

// --- mission 1: Naki --------------------------------------------------------------------------

void mn_sos_Msng_4101(ob_osn_chat& c) {
    // The guard comes first, so at any other step no text is translated and no script starts. The
    // number stands in the function's name, in this test and in the table at the end, and all
    // three have to agree.
    if (c.N_Syget != 4101) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("A signal from survivors in the city. Naki went in to bring them out, but the monsters overran "
                        "his team. He is alive, hiding somewhere in the streets, and he can't hold out on his own."),
                   {final_answer, c.tr("We'll get him out")}}};
    play(c, Speaker::alice, pages);
}

// The twenty waves in this text are only spoken. Nothing here sets the length of the battle, so
// the line and the battle's own setting have to be kept in step by hand.
void mn_sos_Msng_4102(ob_osn_chat& c) {
    if (c.N_Syget != 4102) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("I've sent Naki your position and he is already on his way to you. Dig in and get the defence "
                        "ready: you have to hold this place for twenty waves until he gets through."),
                   {final_answer, c.tr("Tell him to be careful, we've got this"), answer_rows(c, LongerIn::german)},
                   {other_answer, c.tr("Tell him to hurry")}}};
    // The two answers have different codes, but close_only treats them alike, so choosing between
    // them only changes what the squad says.
    play(c, Speaker::alice, pages);
}

void mn_sos_Msng_4103(ob_osn_chat& c) {
    if (c.N_Syget != 4103) return;
    // The first answer has a fixed row count of 2 in place of a call to answer_rows: it takes two
    // rows in every language. The second gives no count and is left with the default.
    const std::array pages{ScriptPage{
        1,
        5,
        c.tr("Thanks. You came just in time. They boxed us into a narrow street and closed in from both ends. I "
             "tried to get my people out and lost every one of them. There's nothing left for me here. Let's "
             "go back to your shelter."),
        {final_answer, c.tr("Everyone has lost someone. You're not alone in this"), 2},
        {other_answer, c.tr("Now we think about staying alive ourselves")}}};
    // From here the rescued survivor speaks. The same holds for the end dialogue of each mission:
    // Naki, Ugo, Alex, Leon and Claire each have the left side in theirs.
    play(c, Speaker::naki, pages);
}

// --- mission 2: Ugo ---------------------------------------------------------------------------

void mn_sos_Msng_4201(ob_osn_chat& c) {
    if (c.N_Syget != 4201) return;
    const std::array pages{ScriptPage{
        1,
        4,
        c.tr("Listen up. A group of survivors is holding out in an old army base, and one of them is a "
             "microbiologist. People like him are worth more than ammunition now. Move fast and get them out."),
        {final_answer, c.tr("We're on our way")}}};
    // Naki, brought home by mission 1, now gives the signal and battle briefings of missions 2, 3
    // and 5, while Alice gives those of mission 1 and the signal of mission 4.
    play(c, Speaker::naki, pages);
}

void mn_sos_Msng_4202(ob_osn_chat& c) {
    if (c.N_Syget != 4202) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("The helicopter needs a safe place to land. Clear the area around the base and keep it clear. "
                        "Twenty waves, no less, and the pilot can set down without losing the rotor."),
                   {final_answer, c.tr("We're setting up the defence")}}};
    play(c, Speaker::naki, pages);
}

void mn_sos_Msng_4203(ob_osn_chat& c) {
    if (c.N_Syget != 4203) return;
    // Text and row count are worked out on each call that passes the guard, not stored as
    // constants, because both depend on the language in use.
    const std::array pages{ScriptPage{
        1,
        4,
        c.tr("Ugo, microbiologist. Thank you, truly. I hope we'll talk properly in your shelter: I've been "
             "studying the virus, and there is work I can't finish without your help."),
        {final_answer, c.tr("Later. The pilot is taking us home"), answer_rows(c, LongerIn::german_french)}}};
    play(c, Speaker::ugo, pages);
}

// --- mission 3: Alex --------------------------------------------------------------------------

void mn_sos_Msng_4301(ob_osn_chat& c) {
    if (c.N_Syget != 4301) return;
    const std::array pages{ScriptPage{
        1,
        4,
        c.tr("New target. The signal is weak and dirty, like a radio somebody built in a garage. It may be "
             "nothing. It may be the last person in that town. Worth a look either way."),
        {final_answer, c.tr("If anyone's alive, we'll find them"), answer_rows(c, LongerIn::four_languages)}}};
    play(c, Speaker::naki, pages);
}

void mn_sos_Msng_4302(ob_osn_chat& c) {
    if (c.N_Syget != 4302) return;
    // Neighbouring string literals are joined with nothing between them. The space before each
    // closing quote is what keeps "see" and "you" apart, so it must survive any rewrapping of the
    // text.
    const std::array pages{ScriptPage{
        1,
        5,
        c.tr("You're at a small army base. Whoever sent the signal can't be far. Fire a flare so they can see "
             "you, then hold the perimeter for twenty waves. If they're out there, the light will bring them "
             "in."),
        {final_answer, c.tr("Flare's up. Setting up the defence"), answer_rows(c, LongerIn::four_languages)}}};
    play(c, Speaker::naki, pages);
}

void mn_sos_Msng_4303(ob_osn_chat& c) {
    if (c.N_Syget != 4303) return;
    const std::array pages{ScriptPage{
        1,
        5,
        c.tr("Don't shoot! Please, I'm not one of them. I'm Alex, just an ordinary survivor. I've been alone "
             "so long I thought I was the last one left. That radio was all I had. Please, help me."),
        {final_answer, c.tr("The copter will take you to our shelter"), answer_rows(c, LongerIn::four_languages)}}};
    play(c, Speaker::alex, pages);
}

// --- mission 4: Leon and squad 5 --------------------------------------------------------------

void mn_sos_Msng_4401(ob_osn_chat& c) {
    if (c.N_Syget != 4401) return;
    const std::array pages{ScriptPage{
        1,
        4,
        c.tr("This signal is unusual. No call for help: someone in the city is setting up a refuge and asking "
             "others to come. I'd like to know who, and how. Go and find out what is happening there."),
        {final_answer, c.tr("Now we're curious")}}};
    play(c, Speaker::alice, pages);
}

void mn_sos_Msng_4402(ob_osn_chat& c) {
    if (c.N_Syget != 4402) return;
    // Three pages form a chain: the answer on page 1 carries 2, the one on page 2 carries 3, and
    // page 3 carries final_answer, which closes the dialogue. When a page is inserted, the page
    // numbers and the answers that point to them have to move together.
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("Well, well. You don't look like people who need rescuing. Put your weapons away and come "
                        "inside the perimeter. We'll talk there, not out in the open."),
                   {2, c.tr("How many survivors do you have?")}},
        ScriptPage{2,
                   4,
                   c.tr("First you tell me who you are and where you came from. These days I don't trust anybody "
                        "I haven't seen fight."),
                   {3, c.tr("We're from the shelter. Here's what we know")}},
        ScriptPage{3,
                   5,
                   c.tr("Fair enough. I have forty survivors who must be flown out. The copters will draw every "
                        "monster for miles. My people hold the west entrance, yours take the east. Thirty waves "
                        "should be enough."),
                   {final_answer, c.tr("Call the copters")}},
    };
    // Leon has the left side already at the start of the battle, unlike in the other missions,
    // because here the squad meets the survivors before the defence begins.
    play(c, Speaker::leon, pages);
}

void mn_sos_Msng_4403(ob_osn_chat& c) {
    if (c.N_Syget != 4403) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("I'll fly out with my people and see for myself that all you told me is true. Thank you. I'm "
                        "Leon, by the way. You fought well today, and you have my respect."),
                   {final_answer, c.tr("Fly. We'll cover you")}}};
    play(c, Speaker::leon, pages);
}

// --- mission 5: Claire ------------------------------------------------------------------------

void mn_sos_Msng_4501(ob_osn_chat& c) {
    if (c.N_Syget != 4501) return;
    const std::array pages{ScriptPage{
        1,
        5,
        c.tr("A distress call, and not from some home-made radio. That's a high-tech military transmitter; I "
             "used ones like it in the army. Nobody carries that kit around for fun. Something happened out "
             "there, and I want to know what."),
        {final_answer, c.tr("Heading for the target")}}};
    play(c, Speaker::naki, pages);
}

void mn_sos_Msng_4502(ob_osn_chat& c) {
    if (c.N_Syget != 4502) return;
    // Answer code 2 on the first page leads to page 2, while the 2 after the answer's text is its
    // row count. The two look alike but are independent: changing one must not change the other.
    const std::array pages{
        ScriptPage{1,
                   2,
                   c.tr("You're on site. Report: what did you find?"),
                   {2, c.tr("A girl, badly hurt. We gave first aid; she needs a helicopter"), 2}},
        ScriptPage{2,
                   4,
                   c.tr("Alice is sending a helicopter with a paramedic. Hold the tallest building you can find: "
                        "they'll lift her off the roof. Keep them off you for thirty waves."),
                   {final_answer, c.tr("We'll have the signal lights ready"), 2}},
    };
    play(c, Speaker::naki, pages);
}

void mn_sos_Msng_4503(ob_osn_chat& c) {
    if (c.N_Syget != 4503) return;
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("So close... we were so close... The data. Where is the data? Don't let them... take it..."),
                   {final_answer, c.tr("Easy now. Everything will be all right")}}};
    play(c, Speaker::clair, pages);
}

// The step number encodes mission and phase: in 4302 the 3 is the mission and the final 2 the
// start of its battle; 1 is the signal and 3 the end. The key must equal the number in the
// handler's guard, for a handler filed under another key would return at once when that step came
// up.
void add_rescue_dialogues(DialogueTable& t) {
    t.add(4101, &mn_sos_Msng_4101);
    t.add(4102, &mn_sos_Msng_4102);
    t.add(4103, &mn_sos_Msng_4103);
    t.add(4201, &mn_sos_Msng_4201);
    t.add(4202, &mn_sos_Msng_4202);
    t.add(4203, &mn_sos_Msng_4203);
    t.add(4301, &mn_sos_Msng_4301);
    t.add(4302, &mn_sos_Msng_4302);
    t.add(4303, &mn_sos_Msng_4303);
    t.add(4401, &mn_sos_Msng_4401);
    t.add(4402, &mn_sos_Msng_4402);
    t.add(4403, &mn_sos_Msng_4403);
    t.add(4501, &mn_sos_Msng_4501);
    t.add(4502, &mn_sos_Msng_4502);
    t.add(4503, &mn_sos_Msng_4503);
}

}  // namespace holdout
