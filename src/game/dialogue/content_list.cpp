// The folders whose dialogues the runner shows. A folder with dialogues adds one line here.

// The speakers come first: the restart dialogue's template finds `mn_Person` through them.
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/speakers.h"
// (a blank line keeps the formatter from sorting the restart dialogue above them)

#include "game/battle/defeat_dialogues.h"
#include "game/content/missions/chapter_missions.h"
#include "game/content/missions/endings.h"
#include "game/content/quests/quest_dialogues.h"
#include "game/core/restart_dialogue.h"
#include "game/dialogue/approach_briefings.h"
#include "game/dialogue/chapter_dialogues.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/guard_dialogue.h"
#include "game/dialogue/prologue.h"
#include "game/dialogue/story_lines.h"
#include "game/missions/mission_dialogues.h"
#include "game/tutorial/tutorial_dialogues.h"

namespace holdout {

namespace {

void add_restart_dialogue(DialogueTable& t) {
    t.add(static_cast<int>(RestartDialogue::step), &mn_Rest_Gms<ob_osn_chat>);
}

// One source a line, so that a new folder adds one line.
// clang-format off
constexpr ContentSource sources[] = {
    &add_restart_dialogue,
    &add_prologue_dialogues,
    &add_battle_dialogues,
    &add_guard_dialogues,
    &add_goal_result_dialogues,
    &add_rescue_dialogues,
    &add_map_signal_dialogues,
    &add_approach_briefings,
    &add_chapter_narration,
    &add_chapter_starts,
    &add_training_dialogues,
    &add_mission_dialogues,
    &add_quest_dialogues,
    &add_final_briefings,
    &add_ending_dialogues,
    &add_companion_story_lines,
    &add_operator_epilogues,
};
// clang-format on

}  // namespace

const DialogueTable& dialogue_table() {
    static const DialogueTable table = build_dialogue_table(sources);
    return table;
}

}  // namespace holdout
