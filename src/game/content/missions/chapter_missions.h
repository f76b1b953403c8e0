#pragma once
// The story's missions told as dialogues: the goal briefings of the chapter maps, the chapter
// ends, the fourth squad's and Hank's arrivals, and the two talks that open the last chapter.

namespace holdout {

class DialogueTable;

/// Adds every mission dialogue: the briefings 2011-2092 and 2191-2192, the chapter ends
/// 3001-3009, the arrivals 4004 and 4005, and the last chapter's talks 2190 and 2199.
void add_mission_dialogues(DialogueTable& table);

}  // namespace holdout
