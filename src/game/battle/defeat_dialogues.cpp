#include "game/battle/defeat_dialogues.h"

#include <array>

#include "engine/world.h"
#include "game/core/codes.h"
#include "game/core/location_end.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/speakers.h"

namespace holdout {

namespace {

constexpr double evacuate = static_cast<int>(PageState::final_action);  // 777
constexpr double restart = static_cast<int>(PageState::final_other);    // 888
constexpr double menu_evacuation = 2, menu_cancel = 21, menu_request = 5;
constexpr double alice = static_cast<int>(Speaker::alice);

ScriptSpeakers squad_alone(const ob_osn_chat& c) {
    return {0, 1, sistem(c.world()).N_otr, 1};
}

ScriptSpeakers alice_and_squad(const ob_osn_chat& c) {
    return {alice, 1, sistem(c.world()).N_otr, 1};
}

/// The shelter's answer to a distress call, with its two requests. It opens by naming the loss
/// and why: it comes when the last soldier has fallen (a newcomer who left his squad standing
/// without orders sees them fall one by one and must read that it is over, and why) or when
/// the player gives the night up, and the same words serve both. Its words lead to the two
/// answers beneath it, the only ways on from here. There is nothing to wait for: the choice
/// comes at once, so the helicopter is said to land as soon as one is chosen.
ScriptPage helicopter_page(ob_osn_chat& c, int number, std::string restart_caption) {
    return ScriptPage{number,
                      3,
                      c.tr("Your last soldier has fallen, or you gave the night up: it is lost. We have your distress "
                           "call: a helicopter is on its way to you. Hold on: it lands the moment you choose: back "
                           "to a save, or out to the shelter."),
                      {restart, std::move(restart_caption)},
                      {evacuate, c.tr("Evacuate to the shelter (autosave)")}};
}

void restart_from_last_state(ob_osn_chat& c, double code) {
    if (code != restart) return;
    // The settings still hold this battle's snapshot mark when a wave group has ended, so the
    // restart resumes from the snapshot; otherwise from the campaign's last save.
    c.world().restart_game();
    close_dialogue(c.world());
}

void final_1997(ob_osn_chat& c, double code) {
    if (code == restart) restart_from_last_state(c, code);
    if (code == evacuate) evacuate_squad(c.world());
}

void final_menu(ob_osn_chat& c, double code) {
    if (code == restart) {
        // Replays the battle from the campaign's last save: no snapshot to resume.
        ob_sistem& s = sistem(c.world());
        s.akt_battle = BattleResume::none;
        s.sis_save_rest = 1;
        close_dialogue(c.world());
    }
    if (code == evacuate) evacuate_squad(c.world());
}

}  // namespace

void evacuate_squad(engine::World& w) {
    ob_sistem& s = sistem(w);
    const int squad = static_cast<int>(s.N_otr);
    if (squad >= 1 && squad <= 5) s.otr[squad].StatO = SquadStatus::evacuated;
    s.blok_vost = s.N_otr;
    auto& end = w.create<ob_kntr_save_boi>(0, 0);
    end.evokyat = 1;
    close_dialogue(w);
}

void mn_Misng_1994(ob_osn_chat& c) {
    if (c.N_Syget != static_cast<int>(BattleDialogue::defeat_tutorial_early)) return;
    const std::array pages{ScriptPage{1,
                                      3,
                                      c.tr("Standing around and waiting gets us nowhere. Send the soldiers to their "
                                           "posts and make them fight, or the monsters will overrun us."),
                                      {restart, c.tr("Try again")}}};
    play_script(c, squad_alone(c), pages, &restart_from_last_state);
}

void mn_Misng_1995(ob_osn_chat& c) {
    if (c.N_Syget != static_cast<int>(BattleDialogue::defeat_tutorial_battle)) return;
    const std::array pages{ScriptPage{1,
                                      3,
                                      c.tr("Take extra ammunition, use the special attack and run the monsters down "
                                           "with the car. Let's try this mission once more."),
                                      {restart, c.tr("Try again")}}};
    play_script(c, squad_alone(c), pages, &restart_from_last_state);
}

void mn_Misng_1997(ob_osn_chat& c) {
    if (c.N_Syget != static_cast<int>(BattleDialogue::defeat)) return;
    // Once a wave group of this battle has ended, the restart resumes its snapshot; before that
    // it goes back to the campaign's save on the map. The caption holds for both.
    const std::array pages{helicopter_page(c, 1, c.tr("Go back to the last save (autoload)"))};
    play_script(c, alice_and_squad(c), pages, &final_1997);
}

void mn_Rest_Evok(ob_osn_chat& c) {
    if (c.N_Syget != static_cast<int>(BattleDialogue::menu)) return;
    if (c.text_NT == menu_cancel) {
        close_dialogue(c.world());
        c.text_NT = static_cast<int>(PageState::handled);
        return;
    }
    // The evacuation request brings ALICE in and goes straight on to her page.
    if (c.text_NT == menu_evacuation) c.text_NT = menu_request;
    // This restart never resumes a snapshot: it goes back to the campaign's save before the battle.
    ScriptPage request =
        helicopter_page(c, static_cast<int>(menu_request), c.tr("Go back to the save before this battle (autoload)"));
    request.speakers = alice_and_squad(c);
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("You can ask the shelter for a restart, which goes back to the save before this battle, or "
                        "for an evacuation back to the shelter. Whatever you choose cannot be undone."),
                   {menu_evacuation, c.tr("Ask for a restart or evacuation")},
                   {menu_cancel, c.tr("Keep fighting")}},
        request};
    play_script(c, squad_alone(c), pages, &final_menu);
}

void add_battle_dialogues(DialogueTable& t) {
    t.add(static_cast<int>(BattleDialogue::defeat_tutorial_early), &mn_Misng_1994);
    t.add(static_cast<int>(BattleDialogue::defeat_tutorial_battle), &mn_Misng_1995);
    t.add(static_cast<int>(BattleDialogue::defeat), &mn_Misng_1997);
    t.add(static_cast<int>(BattleDialogue::menu), &mn_Rest_Evok);
}

}  // namespace holdout
