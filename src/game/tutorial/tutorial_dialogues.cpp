/*
 * Builds the training's one-page dialogues and carries out their answers. The dialogue table pairs
 * a step number with a page function, which checks the number, fills in text and answers and hands
 * them to play_script with a final function. That final function gets the chosen answer's code and
 * either closes the dialogue or moves the campaign to the next scene. Progress passes through the
 * shared ob_sistem object, whose stage request the tutorial controller watches.
 */
#include "game/tutorial/tutorial_dialogues.h"

#include <array>
#include <string>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/tutorial/tutorial_dialogues_form.h"

namespace holdout {

namespace training {

std::string start_caption(const ob_osn_chat& c) {
    return c.tr("Understood");
}

std::string skip_caption(const ob_osn_chat& c) {
    return c.tr("Skip this part of the training");
}

// Wraps the text as page 1 of a one-page script. The speakers come from the runner:
// open_tutorial_dialogue sets otrdoas to 0, which leaves the left side empty, and otrdoas2 to the
// current squad's leader.
void one_page(ob_osn_chat& c, double lines, std::string text, ScriptAnswer a, ScriptAnswer b, ScriptFinal final) {
    const std::array pages{ScriptPage{1, lines, std::move(text), std::move(a), std::move(b)}};
    play_script(c, ScriptSpeakers{c.otrdoas, 1, c.otrdoas2, 1}, pages, final);
}

// Differs from one_page in that the caller names the left speaker and the second answer stays
// empty, so no skip is offered.
void one_page_with(ob_osn_chat& c, double left, double lines, std::string text, ScriptAnswer a, ScriptFinal final) {
    const std::array pages{ScriptPage{1, lines, std::move(text), std::move(a), {}}};
    play_script(c, ScriptSpeakers{left, 1, c.otrdoas2, 1}, pages, final);
}

// Final for pages whose answer has no other effect; a code other than take_on leaves the dialogue
// open.
void just_close(ob_osn_chat& c, double code) {
    if (code == take_on) close_dialogue(c.world());
}

}  // namespace training

void leave_training_scene(ob_osn_chat& c, const TrainingStep& next) {
    ob_sistem& s = sistem(c.world());
    s.NGame = next.resume_code;
    s.sis_save = 1;
    s.g_save = 1;
    // The stage goes in together with its save request. Once the request reads written, the
    // controller clears both and reloads its own stage from the file. After the first scene that
    // stage is 10, with resume code 106 and room rm_train_A106.
    s.trng_1 = next.stage;
    s.str_save = StageSaveRequest::asked;
    c.world().goto_scene(next.room);
    close_dialogue(c.world());
}

namespace {

using training::skip;
using training::take_on;

/// The skip of the first scene; in 8102 both answers end the scene this way.
void skip_first_steps(ob_osn_chat& c, double code) {
    if (code == skip) leave_training_scene(c, after_first_steps);
}

// The two codes part here: take_on only closes the page so play goes on in this scene, while skip
// leaves for the shelter.
void final_8100(ob_osn_chat& c, double code) {
    if (code == take_on) close_dialogue(c.world());
    skip_first_steps(c, code);
}

/// The squad leader takes one painkiller from the terminal's first aid box.
void final_8101(ob_osn_chat& c, double code) {
    if (code == take_on) {
        // Adds to the stock rather than setting it, so 2 tablets become 3. Skipping gives none.
        sistem(c.world()).rz_tab += 1;
        close_dialogue(c.world());
    }
    skip_first_steps(c, code);
}

void final_8102(ob_osn_chat& c, double code) {
    if (code == take_on) leave_training_scene(c, after_first_steps);
}

}  // namespace

void mn_trng_8100(ob_osn_chat& c) {
    if (c.N_Syget != 8100) return;
    training::one_page(c, 3,
                       c.tr("Cold... so cold. Where is everyone? My head is splitting and my legs won't hold "
                            "still. A screen is blinking across the room. Tap me, then tap the marker by the "
                            "terminal, and I'll walk over."),
                       {take_on, training::start_caption(c)}, {skip, training::skip_caption(c)}, &final_8100);
}

void mn_trng_8101(ob_osn_chat& c) {
    if (c.N_Syget != 8101) return;
    training::one_page(
        c, 5,
        // The leader wakes infected: the pain is named as the infection his card shows, which the
        // tablet lowers.
        c.tr("The terminal's screen wakes up. It reads my pulse: the pain comes from an infection, which shows "
             "on my Infection line when you tap me, so that comes first. There are tablets here by the terminal. Take "
             "one: "
             "it goes into my backpack, where the tablets show how many I carry. Then tap me, tap the backpack "
             "button and tap the tablets, and I'll swallow one."),
        {take_on, c.tr("Take a tablet")}, {skip, training::skip_caption(c)}, &final_8101);
}

void mn_trng_8102(ob_osn_chat& c) {
    if (c.N_Syget != 8102) return;
    // Both answers carry take_on, so final_8102 needs no skip branch and either one leads to the
    // shelter.
    training::one_page(c, 5,
                       // A tablet lowers the infection once; the cold keeps raising it, and he says so.
                       c.tr("The pain is going down and the infection with it, a little: in this cold it will creep "
                            "back up. The rest of the squad still sleeps in the capsules behind me: six soldiers, and "
                            "nobody set a wake-up timer. Waking them comes next. After that, this base has to become "
                            "our shelter, and I will show you how."),
                       {take_on, c.tr("Wake the squad")}, {take_on, training::skip_caption(c), 0}, &final_8102);
}

// A row's number must match the one its page function tests, or the page returns without showing
// anything. The rows follow training_dialogue_steps, so a new step belongs in both.
void add_training_dialogues(DialogueTable& t) {
    t.add(8100, &mn_trng_8100);
    t.add(8101, &mn_trng_8101);
    t.add(8102, &mn_trng_8102);
    t.add(8110, &mn_trng_8110);
    t.add(8111, &mn_trng_8111);
    t.add(8112, &mn_trng_8112);
    t.add(8114, &mn_trng_8114);
    t.add(8115, &mn_trng_8115);
    t.add(8117, &mn_trng_8117);
    t.add(8118, &mn_trng_8118);
    t.add(8119, &mn_trng_8119);
    t.add(8120, &mn_trng_8120);
    t.add(8121, &mn_trng_8121);
    t.add(8122, &mn_trng_8122);
    t.add(8130, &mn_trng_8130);
    t.add(8131, &mn_trng_8131);
    t.add(8132, &mn_trng_8132);
    t.add(8133, &mn_trng_8133);
    t.add(8134, &mn_trng_8134);
    // 8140 stands before 8135 because it is played first.
    t.add(8140, &mn_trng_8140);
    t.add(8135, &mn_trng_8135);
    t.add(8150, &mn_trng_8150);
    t.add(8170, &mn_trng_8170);
    t.add(8177, &mn_trng_8177);
}

}  // namespace holdout
