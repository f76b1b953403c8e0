// The first battle's dialogues, then one each for the squad hall, the first location after it
// and the world map. None of them can be skipped: each has one answer, which closes it. The
// battle's fourth dialogue hands out the campaign's starting kit, and NAKI's call a little fuel.

#include <array>
#include <string>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/speakers.h"
#include "game/tutorial/tutorial_dialogues.h"
#include "game/tutorial/tutorial_dialogues_form.h"

namespace holdout {

namespace {

using training::take_on;

/// The starting kit of the campaign: the first nine stocks are raised by the amount, the
/// rest are set to the value, whatever they held.
struct KitItem {
    double ob_sistem::*stock;
    double amount;
    bool set;
};

constexpr std::array<KitItem, 17> starting_kit{{
    {&ob_sistem::rs_tp0, 45, false},   // fuel
    {&ob_sistem::rs_mt0, 250, false},  // scrap metal
    {&ob_sistem::rs_xl0, 100, false},  // rubbish
    {&ob_sistem::rs_xl1, 35, false},   // materials
    {&ob_sistem::rs_xl2, 10, false},   // machinery
    {&ob_sistem::rs_mk0, 25, false},   // medications
    {&ob_sistem::rs_sm0, 50, false},   // seeds
    {&ob_sistem::rs_ed0, 30, false},   // products
    {&ob_sistem::rs_vd0, 25, false},   // dirty water
    {&ob_sistem::rz_pak, 2, true},     // combat rations
    {&ob_sistem::rz_bin, 10, true},    // bandages
    {&ob_sistem::rz_tab, 10, true},    // analgesic tablets
    {&ob_sistem::rz_rad, 2, true},     // anti-radiation drug
    {&ob_sistem::rz_vtm, 1, true},     // vitamin stimulant
    {&ob_sistem::rz_map, 5, true},     // small first aid kits
    {&ob_sistem::rz_pat, 10, true},    // explosive ammunition
    {&ob_sistem::grn_A1, 5, true},     // hand grenades
}};

/// Hands out the starting kit; the next campaign save writes it.
void final_8134(ob_osn_chat& c, double code) {
    if (code != take_on) return;
    ob_sistem& s = sistem(c.world());
    for (const KitItem& k : starting_kit) s.*k.stock = k.set ? k.amount : s.*k.stock + k.amount;
    close_dialogue(c.world());
}

/// NAKI leaves a little fuel by the car.
void final_8135(ob_osn_chat& c, double code) {
    if (code != take_on) return;
    sistem(c.world()).rs_tp0 += 10;
    close_dialogue(c.world());
}

/// The squad is being driven back to its shelter: the evacuation's order still pending, or the
/// leg it started under way (without a shelter the order turns into a choice of roads).
bool driving_home(const ob_sistem& s) {
    const bool has_shelter = s.shild_sv_x != 0 || s.shild_sv_y != 0;
    if (s.go_car == TravelMode::return_to_shelter) return has_shelter;
    return s.map_leg.under_way && s.map_leg.order == TravelMode::return_to_shelter;
}

void lesson(ob_osn_chat& c, double lines, std::string text, std::string answer,
            ScriptFinal final = &training::just_close) {
    training::one_page(c, lines, std::move(text), {take_on, std::move(answer)}, {}, final);
}

}  // namespace

void mn_trng_8130(ob_osn_chat& c) {
    if (c.N_Syget != 8130) return;
    lesson(c, 3,
           c.tr("This is the base's outer gate, and its service staff will drill you for battle. Monsters come "
                "from the left, so the street needs a defence. Tap a soldier and send him to the marked spot."),
           c.tr("Moving up"));
}

void mn_trng_8131(ob_osn_chat& c) {
    if (c.N_Syget != 8131) return;
    lesson(c, 3,
           c.tr("Good. The rest of the squad goes to the three posts upstairs in the ruin, where they fire down over "
                "the wall into the street. But first the wall: when he reaches the marked spot, tap him, then the "
                "action button."),
           c.tr("Everyone to their posts"));
}

void mn_trng_8132(ob_osn_chat& c) {
    if (c.N_Syget != 8132) return;
    lesson(c, 4,
           c.tr("The wall is going up. In a fight, the seconds spent reloading cost lives. A spare loaded magazine "
                "lets a soldier reload at once, but only once its gauge has filled. With him selected, tap the "
                "rapid reload button at the bottom left of his menu until it refuses."),
           c.tr("Show me the rapid reload"));
}

void mn_trng_8133(ob_osn_chat& c) {
    if (c.N_Syget != 8133) return;
    lesson(c, 4,
           c.tr("Refused: the spare magazine is not ready yet. Its gauge fills while he fights, so try again in "
                "the thick of it. His special attack is ready, though: one heavy shot that recharges slowly. "
                "Keep it for a crowd or a big monster. Tap the special attack button now."),
           c.tr("Fire the special attack"));
}

void mn_trng_8134(ob_osn_chat& c) {
    if (c.N_Syget != 8134) return;
    lesson(c, 5,
           c.tr("Send the rest of the squad to the posts in the ruin and by the car, and hold out for ten waves to "
                "open the road past the gate. A wall mends itself once the blows stop; to rebuild a fallen one, send "
                "a soldier to it and tap the action button. The base sent supplies: fuel, scrap, materials, "
                "medicine, first aid, explosive rounds and grenades."),
           c.tr("Take the supplies"), &final_8134);
}

void mn_trng_8140(ob_osn_chat& c) {
    if (c.N_Syget != 8140) return;
    const std::array pages{ScriptPage{
        1,
        5,
        c.tr("Between waves, idle soldiers can scavenge from the search post behind the ruin, but what they find "
             "must be stored. Tap an idle soldier and the building spots show: build a warehouse on the one "
             "upstairs, right of the posts (drag the view if it is out of sight). Every trip costs the soldier "
             "energy, and a tired soldier fights badly."),
        {take_on, c.tr("We hold the line and search between the waves"), 2},
        {}}};
    play_script(c, ScriptSpeakers{c.otrdoas, 1, c.otrdoas2, 1}, pages, &training::just_close);
}

void mn_trng_8135(ob_osn_chat& c) {
    if (c.N_Syget != 8135) return;
    training::one_page_with(c, static_cast<double>(static_cast<int>(Speaker::naki)), 5,
                            c.tr("Squad at the outer gate, this is Naki, do you hear me? Ten waves, and you're "
                                 "still standing! Our shelter is north of you: I'm putting it on your map, and "
                                 "I've left 10 fuel by your car. The road is open: if a soldier is selected, tap "
                                 "the cross at the bottom right first, then the exit button at the left of "
                                 "the bottom bar, and drive out."),
                            {take_on, c.tr("We're on our way, Naki")}, &final_8135);
}

void mn_trng_8150(ob_osn_chat& c) {
    if (c.N_Syget != 8150) return;
    lesson(c, 5,
           c.tr("This is the shelter's squad hall, where your squads wait between tasks. Tap your squad's leader to "
                "pick his squad, then tap ALICE to hear the task, then tap the guard to leave. Picking a squad "
                "here heals its wounded at once, so bring them home before you send them out again."),
           c.tr("Pick the squad"));
}

void mn_trng_8170(ob_osn_chat& c) {
    if (c.N_Syget != 8170) return;
    lesson(c, 4,
           c.tr("Out in the field at last. When you need to think, tap the pause button on the bottom bar: it stops "
                "the game and opens the information on every building and every research. Tap it now."),
           c.tr("Open the pause menu"));
}

void mn_trng_8177(ob_osn_chat& c) {
    if (c.N_Syget != 8177) return;
    // The map's first visit can be the drive home after an evacuation: the squad is taken to the
    // shelter's hall the moment it arrives, so the lesson says so rather than send the player
    // looking for a signal he will not have the time to tap. It comes again on the next visit.
    const ob_sistem* s = find_sistem(c.world());
    if (s && driving_home(*s)) {
        lesson(c, 4,
               c.tr("This is the world map. ALICE's button at the top right, its badge in a dashed ring, is the "
                    "signal of your main task. Your squad drives back to the shelter first: tap the signal when it "
                    "sets out again. And keep moving: hordes gather round a squad that stays put."),
               c.tr("On to the shelter"));
        return;
    }
    lesson(c, 4,
           c.tr("This is the world map. ALICE's button at the top right, its badge in a dashed ring, is the "
                "signal of your main task: tap it to find the task on the map. And keep moving: the longer a "
                "squad stays in one place, the bigger the horde that gathers around it."),
           c.tr("Find the main task"));
}

}  // namespace holdout
