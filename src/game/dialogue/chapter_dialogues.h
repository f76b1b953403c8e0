#pragma once
// ALICE in the squad hall between chapters: the narration that says where the story goes next
// (180 .. 188, and 1850 while the fifth distress call is open), and the offer that starts a
// prepared chapter on its chapter map (1800 .. 1808).

namespace holdout {

class DialogueTable;

/// Adds the narration rows.
void add_chapter_narration(DialogueTable& table);
/// Adds the chapter start rows.
void add_chapter_starts(DialogueTable& table);

}  // namespace holdout
