#pragma once
// The squad hall's two short dialogues: the guard who lets the picked squad out to the world
// map, and the answer of anyone in the hall who has nothing to offer yet.

namespace holdout {

class DialogueTable;
class ob_osn_chat;

/// `mn_Syget_170`: the guard asks whether the squad goes out; yes starts its day on the map.
void mn_Syget_170(ob_osn_chat& c);
/// `mn_Syget_1102`: "busy, come back later".
void mn_Syget_1102(ob_osn_chat& c);

/// Adds the hall's rows to the dialogue table.
void add_guard_dialogues(DialogueTable& table);

}  // namespace holdout
