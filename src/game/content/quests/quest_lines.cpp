/*
 * Keeps the three quest lines as one constant table and answers from it which line and quest k a
 * dialogue step belongs to. The `line_of_` functions share `find_line`, which also sets k; the
 * dialogues pass both on to `quest_scene` and `accept_quest`. Campaign state stays in the
 * `ob_sistem` passed in and changes through `accept_quest` or the reference from `quest_counter`.
 */
#include "game/content/quests/quest_lines.h"

#include <fmt/format.h>

#include "game/core/sistem.h"
#include "game/missions/goal_markers.h"

namespace holdout {

namespace {

// Alex searches the city for stores and bunkers: level and aggression rise together.
constexpr std::array<QuestOffer, quests_per_line> alex_offers{{
    {1, 100, 180, {4}},
    {2, 200, 180, {4}},
    {3, 300, 210, {4}},
    {4, 400, 180, {4}},
    {5, 500, 25, {4}},
    {6, 600, 270, {4}},
    {7, 700, 20, {4}},
    {8, 800, 60, {3}},
    {9, 900, 360, {4}},
    {10, 1000, 50, {4}},
}};

// Naki answers distress calls: long holds, and the level tops out at 7.
constexpr std::array<QuestOffer, quests_per_line> naki_offers{{
    {1, 200, 300, {4}},
    {1, 500, 360, {4}},
    {1, 750, 520, {4}},
    {2, 600, 480, {4}},
    {2, 800, 480, {4}},
    {3, 800, 540, {4}},
    {4, 800, 600, {4}},
    {5, 1000, 660, {4}},
    {6, 1100, 720, {4}},
    {7, 1400, 800, {4}},
}};

// Ugo's escorts: the aggression does not follow the level.
constexpr std::array<QuestOffer, quests_per_line> ugo_offers{{
    {1, 150, 60, {4}},
    {2, 200, 150, {4}},
    {3, 200, 40, {4}},
    {4, 250, 180, {4}},
    {5, 200, 320, {4}},
    {6, 50, 80, {4, LongerIn::german_french_spanish}},
    {7, 50, 90, {4, LongerIn::german_french_italian}},
    {8, 200, 210, {4}},
    {9, 150, 170, {4, LongerIn::german_french_italian}},
    {10, 150, 210, {4, LongerIn::four_languages}},
}};

constexpr std::array<PageSize, quests_per_line> every_reward(double lines) {
    std::array<PageSize, quests_per_line> a{};
    for (PageSize& p : a) p.lines = lines;
    return a;
}

// Ugo's finds run to a fifth row in French from the anti-radiation drug on, and in the four
// languages with longer words once the vitamin stimulant joins them.
constexpr PageSize french_fifth{4, LongerIn::french}, four_fifth{4, LongerIn::four_languages};
// Indexed by k - 1: step 747 is quest 8, the first with `four_fifth`.
constexpr std::array<PageSize, quests_per_line> ugo_rewards{{
    {4},
    {4},
    {4},
    french_fifth,
    french_fifth,
    french_fifth,
    french_fifth,
    four_fifth,
    four_fifth,
    four_fifth,
}};

// Offers and rewards take ten consecutive steps per line, epilogues two. Blocks of one kind must
// not overlap, because `find_line` stops at the first match.
const std::array<QuestLineInfo, 3> lines{{
    {QuestLine::alex, 9, Companion::alex, 120, 720, 228, "rm_Al_Skd_", alex_offers, every_reward(4)},
    {QuestLine::naki, 6, Companion::naki, 130, 730, 238, "rm_Nk_Sos_", naki_offers, every_reward(5)},
    {QuestLine::ugo, 11, Companion::ugo, 140, 740, 248, "rm_Yg_Bio_", ugo_offers, ugo_rewards},
}};

/// The quest number of `step` among ten numbers from `first`, or 0.
int index_from(double step, int first, int count) {
    for (int k = 1; k <= count; ++k)
        if (step == first + k - 1) return k;
    return 0;
}

// k is overwritten for each line tried and ends at 0 if none fits. Step 733 against
// `first_reward`: 720 gives 0, 730 gives 4, so NAKI's line comes back with k = 4.
template <class First>
const QuestLineInfo* find_line(double step, int& k, int count, First first) {
    for (const QuestLineInfo& l : lines) {
        k = index_from(step, first(l), count);
        if (k != 0) return &l;
    }
    k = 0;
    return nullptr;
}

}  // namespace

const std::array<QuestLineInfo, 3>& quest_lines() {
    return lines;
}

const QuestLineInfo* line_of_offer(double step, int& k) {
    return find_line(step, k, quests_per_line, [](const QuestLineInfo& l) { return l.first_offer; });
}

const QuestLineInfo* line_of_reward(double step, int& k) {
    return find_line(step, k, quests_per_line, [](const QuestLineInfo& l) { return l.first_reward; });
}

const QuestLineInfo* line_of_epilogue(double step, int& k) {
    return find_line(step, k, 2, [](const QuestLineInfo& l) { return l.first_epilogue; });
}

double& quest_counter(ob_sistem& s, QuestLine line) {
    switch (line) {
        case QuestLine::alex:
            return s.LM_PSK;
        case QuestLine::naki:
            return s.LM_SOS;
        case QuestLine::ugo:
            break;
    }
    return s.LM_MED;
}

// The cast selects the non-const overload; without it this function would call itself endlessly.
// The counter is only read and returned by value, so `s` stays unchanged.
double quest_counter(const ob_sistem& s, QuestLine line) {
    return quest_counter(const_cast<ob_sistem&>(s), line);
}

std::string quest_scene(const QuestLineInfo& line, int k) {
    return fmt::format("{}{:02}", line.scene, k);
}

// The range test comes before the cast, so `from_opener` (-1) or 2.5 marks no squad and never
// becomes an index. The quest counter is left alone here; `final_reward` moves it.
void accept_quest(ob_sistem& s, const QuestLineInfo& line, int k, double squad) {
    if (squad >= 1 && squad <= 5 && squad == static_cast<int>(squad))
        s.otr[static_cast<int>(squad)].StatO = SquadStatus::on_quest;
    // k must be 1-10, since nothing checks it and 0 would wrap to a huge index. NAKI's quest 3
    // passes level 1, aggression 750 and 520 seconds.
    const QuestOffer& o = line.offers[static_cast<std::size_t>(k - 1)];
    skr_nastr_msng(s, o.level, o.aggression, o.seconds);
    s.pers[static_cast<int>(line.companion)] = CompanionState::away_on_quest;
    s.g_save = 1;
}

}  // namespace holdout
