#pragma once
// The companions' dialogues in the squad hall and after a quest battle: the thirty offers,
// the thirty rewards and the six remarks the companions make once the story has ended.

#include <array>
#include <string_view>

#include "game/content/quests/quest_lines.h"

namespace holdout {

class DialogueTable;

/// What one companion says, in English (shown through `tr`).
struct QuestLineTexts {
    std::array<std::string_view, quests_per_line> offers;  ///< the proposal of each quest
    std::string_view accept, decline;                      ///< the squad's two answers to every offer
    std::array<std::string_view, quests_per_line> finds;   ///< the squad leader's first line of each reward
    std::string_view home;                                 ///< the reward's one answer
    std::array<std::string_view, 2> remarks;               ///< after the first and the second closing ending
    std::array<double, 2> remark_lines;
    std::array<std::string_view, 2> remark_answers;
};

const QuestLineTexts& alex_texts();
const QuestLineTexts& naki_texts();
const QuestLineTexts& ugo_texts();
const QuestLineTexts& line_texts(QuestLine line);

/// Adds the offers (120-149), rewards (720-749) and remarks (228, 229, 238, 239, 248, 249).
void add_quest_dialogues(DialogueTable& table);

}  // namespace holdout
