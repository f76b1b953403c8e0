// Two meetings on the chapter maps: the last guards of the military facility, who become the
// fourth squad, and Hank, whose team the squads evacuate from the research building.

#include <array>

#include "engine/world.h"
#include "game/content/missions/mission_pages.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"

namespace holdout {

namespace {

constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double toni = 1, sid = 4, hank = 10;

/// The squad joined as the dialogue opened; the answer only closes it.
void txt_dopotr_4004(ob_osn_chat& c) {
    if (c.N_Syget != 4004) return;
    const std::array pages{
        ScriptPage{1,
                   4,
                   c.tr("Living people... I'd stopped believing there were any. Five thousand of us guarded this "
                        "military facility, and now there are seven. Take us with you to your shelter. We can still "
                        "fight."),
                   {accept, c.tr("Welcome to our team.")}}};
    play_script(c, ScriptSpeakers{sid, 1, toni, 1}, pages, &close_on_final);
}

void txt_dopotr_4005(ob_osn_chat& c) {
    if (c.N_Syget != 4005) return;
    const std::array pages{
        ScriptPage{1,
                   5,
                   c.tr("So you're the ones who shut down the most advanced security system ever built. My research "
                        "stops with it. I'm Hank. Evacuate my team, and take the data micro-discs along."),
                   {accept, c.tr("We’re also glad to meet those who survived...")}}};
    play_script(c, ScriptSpeakers{hank, 1, toni, 1}, pages, &close_on_final);
}

}  // namespace

void add_arrivals(DialogueTable& t) {
    t.add(4004, &txt_dopotr_4004);
    t.add(4005, &txt_dopotr_4005);
}

}  // namespace holdout
