/*
 * Supplies two dialogues as page data and hands them to play_script, which calls back into a final
 * function here once text_NT holds a final code. The table rows added at the end tie step numbers
 * 170 and 1102 to their functions. Only answer 777 of dialogue 170 changes the game state; the
 * other final answers just close the dialogue.
 */
#include "game/dialogue/guard_dialogue.h"

#include <array>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/codes.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"

namespace holdout {

namespace {

constexpr double final_answer = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double other_answer = static_cast<double>(static_cast<int>(PageState::final_other));

// A squad leaves with at least this much fuel and food in the stock.
constexpr double fuel_floor = 20, food_floor = 10;
constexpr double fresh_recovery = 10;
constexpr double day_hours = 24;

// Code 777 prepares the stock and the new day before asking for the map scene, then shares the
// closing call with 888, which changes nothing else.
void final_170(ob_osn_chat& c, double code) {
    if (code == final_answer) {
        ob_sistem& s = sistem(c.world());
        // Raises a low stock without adding to a sufficient one: 5 becomes 20, while 35 stays 35.
        if (s.rs_tp0 < fuel_floor) s.rs_tp0 = fuel_floor;
        if (s.rs_ed1 < food_floor) s.rs_ed1 = food_floor;
        s.blok_vost = 0;
        s.vostan = fresh_recovery;
        s.day += 1;
        s.NGame = ResumeCode::world_map;
        s.go_car = TravelMode::choose_next;
        s.vremia = day_hours;
        s.psktrn = 1;
        s.prdpyt = 1;
        skr_del_kam(c.world());
        c.world().goto_scene("rm_map_Osn");
    }
    if (code == final_answer || code == other_answer) close_dialogue(c.world());
}

// Page 1 offers 777 as its sole answer, so no other code needs handling.
void final_1102(ob_osn_chat& c, double code) {
    if (code == final_answer) close_dialogue(c.world());
}

}  // namespace

// The pages are rebuilt on each call with a matching step number, even when play_script then
// returns at once because text_NT is 750.
void mn_Syget_170(ob_osn_chat& c) {
    if (c.N_Syget != 170) return;
    const std::array pages{ScriptPage{1,
                                      2,
                                      c.tr("The way up is clear. Are you taking the squad out? Leaving the "
                                           "shelter begins a new day."),
                                      {final_answer, c.tr("Yes, we are going out")},
                                      {other_answer, c.tr("No, we have other things to do")}}};
    play_script(c, ScriptSpeakers{c.otrdoas, 1, c.otrdoas2, 1}, pages, final_170);
}

void mn_Syget_1102(ob_osn_chat& c) {
    if (c.N_Syget != 1102) return;
    const std::array pages{
        ScriptPage{1, 2, c.tr("I'm busy right now. Come back later."), {final_answer, c.tr("Understood")}}};
    play_script(c, ScriptSpeakers{c.otrdoas, 1, c.otrdoas2, 1}, pages, final_1102);
}

void add_guard_dialogues(DialogueTable& t) {
    t.add(170, &mn_Syget_170);
    t.add(1102, &mn_Syget_1102);
}

}  // namespace holdout
