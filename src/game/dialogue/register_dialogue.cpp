/*
 * Enters the dialogue's concrete object types in the type registry; the shared trigger bases
 * ob_Osn_AktSyg, FixedStoryTrigger and CompanionTrigger are not entered.
 */
#include "game/dialogue/register_dialogue.h"

#include "engine/type_info.h"
#include "game/dialogue/dialogue_bubbles.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/story_trigger.h"

namespace holdout {

void register_dialogue_types(engine::TypeRegistry& t) {
    t.add<ob_osn_chat>();
    t.add<ob_chat_txt>();
    t.add<ob_chat_otvet>();
    t.add<ob_sis_dop_chat>();
    // Each concrete trigger class of story_trigger.h has its line here, from step 101 to 1800.
    t.add<ob_AktSyg_101>();
    t.add<ob_AktSyg_102>();
    t.add<ob_AktSyg_103>();
    t.add<ob_AktSyg_104>();
    t.add<ob_AktSyg_105>();
    t.add<ob_AktSyg_106>();
    t.add<ob_AktSyg_107>();
    t.add<ob_AktSyg_120>();
    t.add<ob_AktSyg_130>();
    t.add<ob_AktSyg_140>();
    t.add<ob_AktSyg_150>();
    t.add<ob_AktSyg_160>();
    t.add<ob_AktSyg_170>();
    t.add<ob_AktSyg_180>();
    t.add<ob_AktSyg_1800>();
}

}  // namespace holdout
