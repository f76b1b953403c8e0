#pragma once
// The prologue, steps 101-107: TONI's squad ends its fight deep in a secret facility, switches
// the antivirus on, climbs out and is put to sleep by strangers; then the three headings of
// the training scenes. Each final answer stores the next resume code and moves to its room,
// so a game stopped mid-prologue resumes where it was.

namespace holdout {

class DialogueTable;
class ob_osn_chat;

/// `mn_Syget_101` .. `mn_Syget_107`: the prologue's content procedures.
void mn_Syget_101(ob_osn_chat& c);
void mn_Syget_102(ob_osn_chat& c);
void mn_Syget_103(ob_osn_chat& c);
void mn_Syget_104(ob_osn_chat& c);
void mn_Syget_105(ob_osn_chat& c);
void mn_Syget_106(ob_osn_chat& c);
void mn_Syget_107(ob_osn_chat& c);

/// Adds the prologue's rows to the dialogue table.
void add_prologue_dialogues(DialogueTable& table);

}  // namespace holdout
