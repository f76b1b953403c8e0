#pragma once
// What the shelter's people say in the squad hall beside the chapter narration: Hank's and
// Claire's lines through the last chapters and Claire's after the endings (155 .. 158,
// 166 .. 168, 268, 269), and ALICE's closing words after each ending (288, 289).

namespace holdout {

class DialogueTable;

/// Adds Hank's and Claire's lines.
void add_companion_story_lines(DialogueTable& table);
/// Adds ALICE's two epilogues.
void add_operator_epilogues(DialogueTable& table);

}  // namespace holdout
