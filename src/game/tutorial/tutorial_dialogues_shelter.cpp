// The shelter scene's dialogues: the squad leader walks the player through the first buildings,
// the generator's fuel, a research, the workbench, a class and a weapon, and a supply search.
// Each hand-out below either sets a stock or adds to it; which one is part of the lesson
// (the player is shown exact amounts), so keep them as they are.

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/tutorial/tutorial_dialogues.h"
#include "game/tutorial/tutorial_dialogues_form.h"

namespace holdout {

namespace {

using training::skip;
using training::take_on;

/// The skip of the shelter scene.
void skip_shelter(ob_osn_chat& c, double code) {
    if (code == skip) leave_training_scene(c, after_shelter);
}

void close_or_skip(ob_osn_chat& c, double code) {
    if (code == take_on) close_dialogue(c.world());
    skip_shelter(c, code);
}

/// Enough fuel for the generator's first load, whatever was in stock.
void final_8115(ob_osn_chat& c, double code) {
    if (code == take_on) sistem(c.world()).rs_tp0 = 10;
    close_or_skip(c, code);
}

/// Materials toward the workbench; 8117 and 8118 each give this much.
void add_materials(ob_osn_chat& c, double code) {
    if (code == take_on) sistem(c.world()).rs_xl1 += 5;
    close_or_skip(c, code);
}

/// Scrap metal for the workbench's first job.
void final_8119(ob_osn_chat& c, double code) {
    if (code == take_on) sistem(c.world()).rs_mt0 = 200;
    close_or_skip(c, code);
}

/// The workbench's job turns the scrap into details: 199, one short of a round 200.
void final_8120(ob_osn_chat& c, double code) {
    if (code == take_on) {
        ob_sistem& s = sistem(c.world());
        s.rs_mt0 = 0;
        s.rs_mt1 = 199;
    }
    close_or_skip(c, code);
}

/// The last shelter dialogue has one answer, which leaves as a skip does.
void final_8122(ob_osn_chat& c, double code) {
    if (code == take_on) leave_training_scene(c, after_shelter);
}

/// A shelter page whose first answer takes the task on with the shared caption.
void lesson(ob_osn_chat& c, double lines, std::string text, ScriptFinal final) {
    training::one_page(c, lines, std::move(text), {take_on, training::start_caption(c)},
                       {skip, training::skip_caption(c)}, final);
}

}  // namespace

void mn_trng_8110(ob_osn_chat& c) {
    if (c.N_Syget != 8110) return;
    lesson(c, 3,
           c.tr("The squad is out of the capsules and with me; this level is yours. A camp starts with power: build a "
                "generator. Tap a soldier, then the marked spot. Once he stands there, tap him, the action button and "
                "the generator."),
           &close_or_skip);
}

void mn_trng_8111(ob_osn_chat& c) {
    if (c.N_Syget != 8111) return;
    lesson(c, 3,
           c.tr("The generator's site is marked and your builder is busy. Keep the others working too: tap another "
                "soldier, send him to the next spot, then tap him, the action button and the warehouse."),
           &close_or_skip);
}

void mn_trng_8112(ob_osn_chat& c) {
    if (c.N_Syget != 8112) return;
    lesson(c, 3,
           c.tr("A warehouse keeps everything you find. Now the camp needs a head: send a third soldier to the "
                "next spot and build a command center. That is where all research is done."),
           &close_or_skip);
}

void mn_trng_8114(ob_osn_chat& c) {
    if (c.N_Syget != 8114) return;
    training::one_page(c, 3,
                       c.tr("The generator is still going up, and nothing else runs without it. Building takes "
                            "time: wait here until it is done. Later, the speed button on the bottom bar will let "
                            "you hurry such waits along."),
                       {take_on, c.tr("We'll wait for the generator")}, {skip, training::skip_caption(c)},
                       &close_or_skip);
}

void mn_trng_8115(ob_osn_chat& c) {
    if (c.N_Syget != 8115) return;
    lesson(c, 3,
           c.tr("The generator is finished, but its tank is dry. I found 10 fuel in a corner of the store. Tap the "
                "soldier at the generator, tap the action button and load the fuel into it."),
           &final_8115);
}

void mn_trng_8117(ob_osn_chat& c) {
    if (c.N_Syget != 8117) return;
    lesson(c, 3,
           c.tr("Power is on. Next comes a workbench, where weapons are upgraded; it costs nothing to build, and here "
                "are 5 materials for the stock. "
                "Send a soldier to the last free spot, then tap him, the action button and the workbench."),
           &add_materials);
}

void mn_trng_8118(ob_osn_chat& c) {
    if (c.N_Syget != 8118) return;
    lesson(c, 4,
           c.tr("The workbench's site is placed; here are 5 more materials for the stock. Now your first research: "
                "shelter design, level 1. Tap the soldier at the command center, tap the action button, open the "
                "first branch, choose the research and confirm it."),
           &add_materials);
}

void mn_trng_8119(ob_osn_chat& c) {
    if (c.N_Syget != 8119) return;
    lesson(c, 4,
           c.tr("The research is under way. Weapon upgrades need details, and the workbench makes details out of "
                "scrap metal: here are 200 scrap metal. Tap the soldier at the workbench, tap the action button "
                "and order the details."),
           &final_8119);
}

void mn_trng_8120(ob_osn_chat& c) {
    if (c.N_Syget != 8120) return;
    lesson(c, 4,
           c.tr("The workbench is finishing your details, and for the training the base has turned all your scrap "
                "into details. Now make a fighter of a recruit: tap the soldier at the generator, open his soldier "
                "menu, buy him a combat class, then choose him a better weapon. CANCEL then closes the menu; what "
                "he has bought stays his."),
           &final_8120);
}

void mn_trng_8121(ob_osn_chat& c) {
    if (c.N_Syget != 8121) return;
    lesson(c, 4,
           c.tr("A shelter lives on what its people bring back. I have marked a search point in the old store rooms "
                "upstairs. Scavenging costs a soldier energy, and he may come back wounded. Later searches end with "
                "a card of his finds; this one only scouts the way. Tap a soldier and send him there."),
           &close_or_skip);
}

void mn_trng_8122(ob_osn_chat& c) {
    if (c.N_Syget != 8122) return;
    training::one_page(
        c, 3,
        c.tr("Your scout found no supplies this time, but a way out: from the old store rooms a passage climbs to the "
             "surface, where he waits for you. The squad is armed and has a shelter to come back to."),
        {take_on, c.tr("Lead the squad out")}, {}, &final_8122);
}

}  // namespace holdout
