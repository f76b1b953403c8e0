#pragma once
// The missions' dialogues: the goal battle results and the chapter map's exit, the rescue
// missions' signals and battles, and the world map's signal briefings.

namespace engine {
class World;
}

namespace holdout {

class DialogueTable;

/// 1989, 1999, 2000 and 2010.
void add_goal_result_dialogues(DialogueTable& t);
/// 4101-4503.
void add_rescue_dialogues(DialogueTable& t);
/// 5101, 5102, 5111-5114.
void add_map_signal_dialogues(DialogueTable& t);

/// `skr_dotrmsng`: the current squad is out until the chapter ends or the map is quit.
void skr_dotrmsng(engine::World& world);
/// `skr_dotrmsng2`: the current squad is spent for today.
void skr_dotrmsng2(engine::World& world);

/// A goal briefing's start answer: the goal number is handed over, the camera goes and the
/// goal battle's room opens (in chapter 5 goals 7 and 8 swap rooms).
void start_goal_battle(engine::World& world, int chapter, int goal);

}  // namespace holdout
