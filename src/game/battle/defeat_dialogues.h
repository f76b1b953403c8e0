#pragma once
// The battle's dialogues: the three defeats the battle controller opens when no soldier is
// left, and the battle menu the next-wave card opens while a wave runs, which asks the shelter
// for a restart of the battle or an evacuation.

namespace engine {
class World;
}

namespace holdout {

class DialogueTable;
class ob_osn_chat;

/// Step numbers.
enum class BattleDialogue : int {
    defeat_tutorial_early = 1994,
    defeat_tutorial_battle = 1995,
    defeat = 1997,
    menu = 601
};

void mn_Misng_1994(ob_osn_chat& c);
void mn_Misng_1995(ob_osn_chat& c);
void mn_Misng_1997(ob_osn_chat& c);
void mn_Rest_Evok(ob_osn_chat& c);

/// The evacuation: the squad is evacuated, left out of the recovery pass, and the location
/// ends with the drive back to the shelter.
void evacuate_squad(engine::World& world);

/// Adds the battle's rows to the dialogue table.
void add_battle_dialogues(DialogueTable& table);

}  // namespace holdout
