#pragma once
// How the story ends. Chapter ten's last four goals are briefed on the ship (2193-2196), and
// the win of each opens one of the four endings: two close the story (3111 after goal 4,
// 3112 after goal 3), two are defeats that send the campaign back to chapter nine (3121
// after goal 5, 3122 after goal 6). The chapter map sets the campaign's state before an
// ending opens; an ending only tells it over its picture and takes the squad to the shelter.

namespace holdout {

class DialogueTable;

/// `msng_fon`: the picture an ending shows behind its pages.
enum class EndingPicture : int { none = 0, bargain = 11, makers = 12, ramming = 21, vaccine = 22 };

/// The briefings of chapter ten's goals 3 to 6 (2193-2196).
void add_final_briefings(DialogueTable& table);

/// The four endings (3111, 3112, 3121, 3122).
void add_ending_dialogues(DialogueTable& table);

}  // namespace holdout
