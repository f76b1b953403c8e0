/*
 * Holds the dialogue content of seven steps, one procedure each. A procedure returns at once
 * unless the runner's N_Syget is its own step; otherwise it builds its pages and passes them to
 * play_script with the opening speakers and a final handler. The handlers act on the final answer
 * alone: those for 101 to 106 write the next resume code, raise save flags, change room and close
 * the dialogue, while the one for 107 only closes it.
 */
#include "game/dialogue/prologue.h"

#include <array>
#include <string_view>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/speakers.h"

namespace holdout {

namespace {

// Answer and speaker codes travel as doubles, so the enumerators are converted once here. A double
// holds an int exactly, which lets the handlers compare with plain equality.
constexpr double final_answer = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double toni = static_cast<double>(static_cast<int>(Speaker::toni));
constexpr double stranger = static_cast<double>(static_cast<int>(Speaker::stranger));

/// TONI alone on the right, lit.
constexpr ScriptSpeakers toni_alone{0, 1, toni, 1};

/// Stores the next resume code and moves to its room; the settings record keeps the code.
void move_on(ob_osn_chat& c, double resume_code, std::string_view room) {
    ob_sistem& s = sistem(c.world());
    // The new code is in place before the save flag and the room change, so whatever acts on
    // either finds it.
    s.NGame = resume_code;
    s.sis_save = 1;
    c.world().goto_scene(room);
}

void final_101(ob_osn_chat& c, double code) {
    if (code != final_answer) return;
    move_on(c, 102, "rm_syget_102");
    // Closing comes last, since c is still needed to reach the world in the calls before it.
    close_dialogue(c.world());
}

void final_102(ob_osn_chat& c, double code) {
    if (code != final_answer) return;
    move_on(c, 103, "rm_syget_103");
    close_dialogue(c.world());
}

void final_103(ob_osn_chat& c, double code) {
    if (code != final_answer) return;
    move_on(c, 104, "rm_syget_104");
    close_dialogue(c.world());
}

// Unlike the three handlers above, this one also sets the training stage and asks for a stage
// save, so it writes its fields itself instead of going through move_on.
void final_104(ob_osn_chat& c, double code) {
    if (code != final_answer) return;
    ob_sistem& s = sistem(c.world());
    s.NGame = 105;
    s.sis_save = 1;
    s.trng_1 = 1;  // the training begins at its first stage
    s.str_save = StageSaveRequest::asked;
    c.world().goto_scene("rm_train_A105");
    close_dialogue(c.world());
}

// Differs from move_on in two ways: it raises g_save too, and it closes the dialogue itself, so
// its callers must not close it again.
void training_move_on(ob_osn_chat& c, double resume_code, std::string_view room) {
    ob_sistem& s = sistem(c.world());
    s.NGame = resume_code;
    s.sis_save = 1;
    s.g_save = 1;
    c.world().goto_scene(room);
    close_dialogue(c.world());
}

void final_105(ob_osn_chat& c, double code) {
    if (code == final_answer) training_move_on(c, 106, "rm_train_A106");
}

void final_106(ob_osn_chat& c, double code) {
    if (code == final_answer) training_move_on(c, 107, "rm_train_A107");
}

// Stores no code and changes no room: NGame keeps the 107 that final_106 wrote.
void final_107(ob_osn_chat& c, double code) {
    if (code == final_answer) close_dialogue(c.world());
}

// N is deduced from the array, so one wrapper serves the single-page steps and the five pages of
// step 104.
template <std::size_t N>
void play(ob_osn_chat& c, const ScriptSpeakers& opening, const std::array<ScriptPage, N>& pages, ScriptFinal final) {
    play_script(c, opening, pages, final);
}

}  // namespace

void mn_Syget_101(ob_osn_chat& c) {
    if (c.N_Syget != 101) return;
    // The array takes its length from the initialiser, so a page can be added without changing a
    // count. The texts go through tr each time the procedure gets this far.
    const std::array pages{ScriptPage{
        1,
        3,
        c.tr("We made it. All of us, still breathing. That thing had grown huge down here; I thought it would "
             "never go down. One job left: switch the antivirus on."),
        {final_answer, c.tr("Go to the control room")}}};
    play(c, toni_alone, pages, final_101);
}

void mn_Syget_102(ob_osn_chat& c) {
    if (c.N_Syget != 102) return;
    const std::array pages{ScriptPage{
        1,
        3,
        c.tr("The antivirus protocol is running. Whatever is still crawling in these pipes will burn out on its "
             "own now. Our part is done, and I'm not staying to watch. We get out."),
        {final_answer, c.tr("Climb to the top floor")}}};
    play(c, toni_alone, pages, final_102);
}

void mn_Syget_103(ob_osn_chat& c) {
    if (c.N_Syget != 103) return;
    const std::array pages{ScriptPage{
        1,
        3,
        c.tr("Not one monster all the way up. Nothing moving, nothing screaming. I think we've actually won. "
             "Now let's find out who else is still alive out there."),
        {final_answer, c.tr("Leave the secret facility")}}};
    play(c, toni_alone, pages, final_103);
}

// An answer's code is the number of the page it leads to, or the final answer. Both answers on
// page 2 lead to 3, so that choice changes only the wording; page 4 either ends the dialogue or
// goes through page 5, which can only end it. Renumbering a page means changing the answers that
// point to it.
void mn_Syget_104(ob_osn_chat& c) {
    if (c.N_Syget != 104) return;
    // The empty braces on page 1 fill the second answer's place so that the speakers can follow.
    // The light moves from TONI on page 1 to both on page 2 and to the stranger alone on page 4.
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("Hold it. Two figures in protective suits, coming at us from the exit. Could be people. "
                        "Could be more of those things, wearing what's left of them."),
                   {2, c.tr("Get ready to shoot")},
                   {},
                   ScriptSpeakers{stranger, 0, toni, 1}},
        ScriptPage{2,
                   3,
                   c.tr("Don't shoot! We're people, same as you. Nobody here wants a fight. We came to help you, "
                        "so point those barrels at the floor."),
                   {3, c.tr("Lower the weapons")},
                   {3, c.tr("Keep them covered")},
                   ScriptSpeakers{stranger, 1, toni, 1}},
        ScriptPage{
            3, 1, c.tr("Sorry, soldier. Orders: protocol K-7, now!"), {4, c.tr("The whole squad drops to the ground")}},
        ScriptPage{4,
                   3,
                   c.tr("Easy, easy. That was only a stun charge, nobody is hurt. Orders from above, nothing "
                        "personal. One injection each and you'll sleep like babies."),
                   {5, c.tr("Resist the drug")},
                   {final_answer, c.tr("Fall asleep")},
                   ScriptSpeakers{stranger, 1, toni, 0}},
        ScriptPage{5,
                   1,
                   c.tr("Seven cryo capsules to Block Four. No wake-up timer on any of them."),
                   {final_answer, c.tr("Fall asleep")}},
    };
    // The same pair as page 1 names, so the opening and the first page agree; change them
    // together.
    play(c, ScriptSpeakers{stranger, 0, toni, 1}, pages, final_104);
}

void mn_Syget_105(ob_osn_chat& c) {
    if (c.N_Syget != 105) return;
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("Training, part 1 of 3. A dream before waking: somewhere between sleep and the ice, a robot "
                        "introduces itself and shows you the ropes."),
                   {final_answer, c.tr("Leave the secret facility")}}};
    play(c, toni_alone, pages, final_105);
}

void mn_Syget_106(ob_osn_chat& c) {
    if (c.N_Syget != 106) return;
    const std::array pages{ScriptPage{
        1,
        3,
        c.tr("Training, part 2 of 3. Search and economy: go through what the base has left you, keep the stock "
             "in order, and clear the debris out of the rooms."),
        {final_answer, c.tr("Leave the secret facility")}}};
    play(c, toni_alone, pages, final_106);
}

void mn_Syget_107(ob_osn_chat& c) {
    if (c.N_Syget != 107) return;
    const std::array pages{
        ScriptPage{1,
                   3,
                   c.tr("Training, part 3 of 3. The base's service staff teach the rest: throwing grenades, shooting "
                        "straight, refuelling the vehicle and leading the squad out of the zone."),
                   {final_answer, c.tr("Leave the secret facility")}}};
    play(c, toni_alone, pages, final_107);
}

// Number and procedure must match in each row: a procedure filed under another step would fail its
// N_Syget check and supply no pages.
void add_prologue_dialogues(DialogueTable& t) {
    t.add(101, &mn_Syget_101);
    t.add(102, &mn_Syget_102);
    t.add(103, &mn_Syget_103);
    t.add(104, &mn_Syget_104);
    t.add(105, &mn_Syget_105);
    t.add(106, &mn_Syget_106);
    t.add(107, &mn_Syget_107);
}

}  // namespace holdout
