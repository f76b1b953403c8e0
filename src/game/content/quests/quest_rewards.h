#pragma once
// What a won quest brings home. Each line pays into its own set of shelter stocks; a reward
// is one row of amounts over that set, every amount added, and a 0 leaves its stock alone
// (and off the reward page).

#include <array>
#include <span>
#include <string_view>

#include "game/content/quests/quest_lines.h"

namespace holdout {

/// A stock a line pays into: the global state's field and its name on the reward page.
struct RewardStock {
    double ob_sistem::*field;
    std::string_view name;  ///< English; shown through `tr`
    int group = 0;          ///< the page starts a new line where the group changes
};

/// The most stocks one line pays into (Ugo's nine).
constexpr std::size_t max_reward_stocks = 9;

using RewardRow = std::array<double, max_reward_stocks>;

/// The stocks of a line, in the order the reward pays them and the page lists them.
std::span<const RewardStock> reward_stocks(QuestLine line);

/// The amounts of quest k's reward (1-10), one per stock of `reward_stocks`.
const RewardRow& reward_row(QuestLine line, int k);

/// Pays quest k's reward into the shelter stock: adds every amount, whatever the stock holds.
void pay_reward(ob_sistem& s, QuestLine line, int k);

}  // namespace holdout
