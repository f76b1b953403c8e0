/*
 * Turns a quest step number into a one-page dialogue and carries out its answer.
 * `add_quest_dialogues` puts the same three page procedures under many steps, so each finds its
 * companion and quest k from `N_Syget`, builds the text and hands `one_page` a final procedure.
 * For offers and rewards that procedure looks the step up again, so `N_Syget` must stay unchanged
 * while the page is open. An accepted offer starts the battle; an accepted reward pays and moves
 * the line's counter.
 */
#include "game/content/quests/quest_dialogues.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "game/content/quests/quest_rewards.h"
#include "game/core/sistem.h"
#include "game/dialogue/dialogue_content.h"
#include "game/dialogue/dialogue_runner.h"
#include "game/dialogue/dialogue_script.h"

namespace holdout {

namespace {

constexpr double accept = static_cast<double>(static_cast<int>(PageState::final_action));
constexpr double decline = static_cast<double>(static_cast<int>(PageState::final_other));

ScriptSpeakers as_opened(const ob_osn_chat& c) {
    return {c.otrdoas, 1, c.otrdoas2, 1};
}

// Both speakers come from the opener through `as_opened`. Rewards and remarks pass `{}` as `b`,
// which leaves the second answer at its defaults.
void one_page(ob_osn_chat& c, double lines, std::string text, ScriptAnswer a, ScriptAnswer b, ScriptFinal final) {
    const std::array pages{ScriptPage{1, lines, std::move(text), std::move(a), std::move(b)}};
    play_script(c, as_opened(c), pages, final);
}

// Only `accept` sets the quest up, and it does so before the scene change; any other code,
// `decline` included, just closes. `otrdoas2` serves both as a speaker and as the squad to mark
// away.
void final_offer(ob_osn_chat& c, double code) {
    engine::World& w = c.world();
    int k = 0;
    const QuestLineInfo* line = line_of_offer(c.N_Syget, k);
    if (code == accept && line) {
        accept_quest(sistem(w), *line, k, c.otrdoas2);
        w.goto_scene(quest_scene(*line, k));
    }
    close_dialogue(w);
}

// The counter is set from k, not raised by one: step 729 is quest 10 and leaves 11, the finished
// line. The save is asked for once payment and counter are both done. A code other than `accept`
// returns without closing.
void final_reward(ob_osn_chat& c, double code) {
    if (code != accept) return;
    engine::World& w = c.world();
    int k = 0;
    if (const QuestLineInfo* line = line_of_reward(c.N_Syget, k)) {
        ob_sistem& s = sistem(w);
        pay_reward(s, line->line, k);
        quest_counter(s, line->line) = k + 1;
        s.g_save = 1;
        w.goto_scene("rm_Sheld_Osn");
    }
    close_dialogue(w);
}

void final_remark(ob_osn_chat& c, double code) {
    if (code == accept) close_dialogue(c.world());
}

/// How a page's texts are put into the reader's language.
using Translate = std::string (*)(const ob_osn_chat&, std::string_view);

std::string translated(const ob_osn_chat& c, std::string_view english) {
    return c.tr(english);
}

std::string as_written(const ob_osn_chat&, std::string_view english) {
    return std::string(english);
}

/// NAKI's first reward was never written in Italian: an Italian player reads that page, its
/// goods and its answer in English, and every later reward in Italian.
Translate reward_language(const ob_osn_chat& c, const QuestLineInfo& line, int k) {
    const bool unwritten = line.line == QuestLine::naki && k == 1 && sistem(c.world()).Lang == Language::italian;
    return unwritten ? &as_written : &translated;
}

/// The goods of a reward as the page lists them: each stock's name and its amount in
/// brackets, stocks the reward leaves alone left out. Ugo's page keeps his three groups on
/// lines of their own.
std::string goods_list(const ob_osn_chat& c, QuestLine line, int k, Translate tr) {
    // `row` and `stocks` run in parallel by index. The separator compares with the last stock
    // listed, not the last one skipped: with groups 0, 0, 1 and amounts 5, 0, 3, the first and
    // third stocks stand on separate lines and the second leaves no trace.
    const RewardRow& row = reward_row(line, k);
    const std::span<const RewardStock> stocks = reward_stocks(line);
    std::string out;
    int group = -1;
    for (std::size_t i = 0; i < stocks.size(); ++i) {
        if (row[i] == 0) continue;
        if (!out.empty()) out += stocks[i].group != group ? "\r\n" : ", ";
        group = stocks[i].group;
        out += fmt::format("{} ({})", tr(c, stocks[i].name), row[i]);
    }
    return out;
}

void mn_Syget_offer(ob_osn_chat& c) {
    int k = 0;
    const QuestLineInfo* line = line_of_offer(c.N_Syget, k);
    if (!line) return;
    const QuestLineTexts& t = line_texts(line->line);
    const QuestOffer& o = line->offers[static_cast<std::size_t>(k - 1)];
    one_page(c, page_rows(c, o.page), c.tr(t.offers[static_cast<std::size_t>(k - 1)]), {accept, c.tr(t.accept)},
             {decline, c.tr(t.decline)}, &final_offer);
}

void mn_Syget_reward(ob_osn_chat& c) {
    int k = 0;
    const QuestLineInfo* line = line_of_reward(c.N_Syget, k);
    if (!line) return;
    const QuestLineTexts& t = line_texts(line->line);
    const Translate tr = reward_language(c, *line, k);
    std::string text = tr(c, t.finds[static_cast<std::size_t>(k - 1)]) + "\r\n" + goods_list(c, line->line, k, tr);
    one_page(c, page_rows(c, line->rewards[static_cast<std::size_t>(k - 1)]), std::move(text), {accept, tr(c, t.home)},
             {}, &final_reward);
}

void mn_Syget_remark(ob_osn_chat& c) {
    int k = 0;
    const QuestLineInfo* line = line_of_epilogue(c.N_Syget, k);
    if (!line) return;
    const QuestLineTexts& t = line_texts(line->line);
    const auto i = static_cast<std::size_t>(k - 1);
    one_page(c, t.remark_lines[i], c.tr(t.remarks[i]), {accept, c.tr(t.remark_answers[i])}, {}, &final_remark);
}

}  // namespace

// `ugo` leaves the switch and shares the last return, so every path returns a table.
const QuestLineTexts& line_texts(QuestLine line) {
    switch (line) {
        case QuestLine::alex:
            return alex_texts();
        case QuestLine::naki:
            return naki_texts();
        case QuestLine::ugo:
            break;
    }
    return ugo_texts();
}

// Each line adds 10 offers, 10 rewards and 2 remarks, so the table gains 66 steps in all.
void add_quest_dialogues(DialogueTable& t) {
    for (const QuestLineInfo& line : quest_lines()) {
        for (int k = 0; k < quests_per_line; ++k) {
            t.add(line.first_offer + k, &mn_Syget_offer);
            t.add(line.first_reward + k, &mn_Syget_reward);
        }
        t.add(line.first_epilogue, &mn_Syget_remark);
        t.add(line.first_epilogue + 1, &mn_Syget_remark);
    }
}

}  // namespace holdout
