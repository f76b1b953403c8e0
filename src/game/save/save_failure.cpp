// What the player is told when the save folder could not take a save.

#include <string>

#include "engine/instance.h"
#include "game/save/save.h"

namespace holdout {

std::string save_failure_text(const engine::Instance& who, const engine::Storage& st) {
    if (st.last_error().empty()) return {};
    // The reason goes where the sentence has its "{}"; a translation that lost the mark still
    // tells the player that the save failed.
    std::string text = who.tr("The game could not be saved: {}");
    const std::size_t mark = text.find("{}");
    if (mark != std::string::npos) text.replace(mark, 2, st.last_error());
    return text;
}

}  // namespace holdout
