/*
 * Collects the rows of all given sources into one table by step number, then at each page load
 * hands the runner to the rows of its current step.
 */
#include "game/dialogue/dialogue_content.h"

#include <cmath>

#include "game/dialogue/dialogue_runner.h"

namespace holdout {

std::span<const ContentProc> DialogueTable::rows(double step) const {
    // Steps arrive as doubles: 155 finds its rows, while 155.5, NaN or infinity gives an empty
    // span instead of being cut to a wrong key.
    if (!std::isfinite(step) || step != std::floor(step)) return {};
    auto it = rows_.find(static_cast<int>(step));
    if (it == rows_.end()) return {};
    return it->second;
}

std::vector<int> DialogueTable::steps() const {
    std::vector<int> out;
    out.reserve(rows_.size());
    for (const auto& [step, procs] : rows_) out.push_back(step);
    return out;
}

DialogueTable build_dialogue_table(std::span<const ContentSource> sources) {
    DialogueTable table;
    for (ContentSource add : sources) add(table);
    return table;
}

bool load_page(ob_osn_chat& chat, const DialogueTable& table) {
    for (ContentProc proc : table.rows(chat.N_Syget)) proc(chat);
    return chat.text_NT == static_cast<double>(PageState::handled);
}

}  // namespace holdout
