// The world map's signal briefings: the operator points to the chapter's main goal, calls the
// squad home while a chapter is open, and names each site where a new shelter could be made.
// Answering a main-goal briefing ends the tutorial, wherever it stands.

#include <fmt/format.h>

#include <array>

#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"
#include "game/dialogue/speakers.h"
#include "game/missions/mission_dialogues.h"

namespace holdout {

namespace {

constexpr double final_answer = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double tutorial_finished = 777;

ScriptSpeakers alice_and_squad(const ob_osn_chat& c) {
    return {static_cast<double>(static_cast<int>(Speaker::alice)), 1, c.otrdoas2, 1};
}

void finish_tutorial(ob_osn_chat& c, double code) {
    if (code != final_answer) return;
    ob_sistem& s = sistem(c.world());
    s.trng_1 = tutorial_finished;
    s.str_save = StageSaveRequest::asked;
    close_dialogue(c.world());
}

void close_only(ob_osn_chat& c, double) {
    close_dialogue(c.world());
}

void one_page(ob_osn_chat& c, const std::string& text, const std::string& answer, ScriptFinal final) {
    const std::array pages{ScriptPage{1, 3, text, {final_answer, answer}}};
    play_script(c, alice_and_squad(c), pages, final);
}

}  // namespace

void mn_sos_Msng_5101(ob_osn_chat& c) {
    if (c.N_Syget != 5101) return;
    one_page(c,
             c.tr("I'm sending you the coordinates of the main goal. Plan your route before you set off, and keep "
                  "the seaports and airports in mind: they can save you days on the road."),
             c.tr("Coordinates received"), &finish_tutorial);
}

void mn_sos_Msng_5102(ob_osn_chat& c) {
    if (c.N_Syget != 5102) return;
    one_page(c,
             c.tr("Come back to the shelter as soon as you can. A new task is waiting for you here, and it won't "
                  "wait for long."),
             c.tr("We'll be back soon"), &finish_tutorial);
}

namespace {

/// The four shelter sites on offer, one after another; their briefings differ only in the
/// shelter they name.
struct ShelterSite {
    int step;
    const char* shelter;
};
constexpr std::array<ShelterSite, 4> shelter_sites{{{5111, "N107"}, {5112, "N187"}, {5113, "N301"}, {5114, "N401"}}};

void shelter_site_briefing(ob_osn_chat& c, int step) {
    if (c.N_Syget != step) return;
    for (const ShelterSite& site : shelter_sites) {
        if (site.step != step) continue;
        one_page(c,
                 fmt::format(fmt::runtime(c.tr("Shelter {} is marked on your map. It could become our new base, if "
                                               "only your squad can reach it in one piece.")),
                             site.shelter),
                 c.tr("We'll do our best to get there"), &close_only);
    }
}

}  // namespace

void mn_sos_Msng_5111(ob_osn_chat& c) {
    shelter_site_briefing(c, 5111);
}

void mn_sos_Msng_5112(ob_osn_chat& c) {
    shelter_site_briefing(c, 5112);
}

void mn_sos_Msng_5113(ob_osn_chat& c) {
    shelter_site_briefing(c, 5113);
}

void mn_sos_Msng_5114(ob_osn_chat& c) {
    shelter_site_briefing(c, 5114);
}

void add_map_signal_dialogues(DialogueTable& t) {
    t.add(5101, &mn_sos_Msng_5101);
    t.add(5102, &mn_sos_Msng_5102);
    t.add(5111, &mn_sos_Msng_5111);
    t.add(5112, &mn_sos_Msng_5112);
    t.add(5113, &mn_sos_Msng_5113);
    t.add(5114, &mn_sos_Msng_5114);
}

}  // namespace holdout
