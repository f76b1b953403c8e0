#pragma once
// The companions' quest lines. ALEX, NAKI and UGO each run ten quest battles from the squad
// hall: quest k of a line is offered by dialogue `first_offer + k - 1`, fought in the line's
// scene numbered k, and paid by dialogue `first_reward + k - 1`. The line's counter names the
// next quest (1-10) or the finished line (11); only a reward moves it.
//
// Everything here is constant data and pure rules; the dialogues that show it are beside.

#include <array>
#include <string>
#include <string_view>

#include "game/content/missions/mission_pages.h"
#include "game/core/codes.h"

namespace holdout {

class ob_sistem;

/// The three quest lines, in the order of their step numbers.
enum class QuestLine : int { alex = 0, naki = 1, ugo = 2 };

constexpr int quests_per_line = 10;

/// What one offer sends the squad into: the three arguments of `skr_nastr_msng`, and the
/// rows of the offer's page.
struct QuestOffer {
    double level;       ///< monster level of the quest battle
    double aggression;  ///< the location's aggression
    double seconds;     ///< seconds of soldier work each goal element needs
    PageSize page;      ///< rows of the offer's page, and the languages it grows in
};

/// A line's fixed values.
struct QuestLineInfo {
    QuestLine line;
    double speaker;          ///< speaker code of the companion (9 ALEX, 6 NAKI, 11 UGO)
    Companion companion;     ///< whose `pers_<n>` the accept sets away
    int first_offer;         ///< step number of quest 1's offer
    int first_reward;        ///< step number of quest 1's reward
    int first_epilogue;      ///< remark after the first closing ending; the next number after the second
    std::string_view scene;  ///< scene stem; quest k is the stem and two digits of k
    std::array<QuestOffer, quests_per_line> offers;
    std::array<PageSize, quests_per_line> rewards;  ///< rows of each reward page
};

/// The three lines, by `QuestLine`.
const std::array<QuestLineInfo, 3>& quest_lines();

/// The line whose offers, rewards or epilogue remarks hold `step`, with the quest number
/// (1-10; 1 or 2 for the remarks) in `k`; nullptr when no line does.
const QuestLineInfo* line_of_offer(double step, int& k);
const QuestLineInfo* line_of_reward(double step, int& k);
const QuestLineInfo* line_of_epilogue(double step, int& k);

/// The line's quest counter (`LM_PSK`, `LM_SOS`, `LM_MED`).
double& quest_counter(ob_sistem& s, QuestLine line);
double quest_counter(const ob_sistem& s, QuestLine line);

/// Quest k's battle scene, such as `rm_Al_Skd_05`.
std::string quest_scene(const QuestLineInfo& line, int k);

/// An accepted offer of quest k: the squad `squad` (1-5; any other number marks none) and
/// the companion go away, the battle is set up and a campaign save is asked for. The scene
/// change and the dialogue's close are the caller's.
void accept_quest(ob_sistem& s, const QuestLineInfo& line, int k, double squad);

}  // namespace holdout
