#include "game/core/restart_dialogue.h"

#include "game/save/save.h"

namespace holdout {

RestartTexts restart_texts(const engine::Instance& speaker) {
    // Each line starts on a line of its own. English and Russian lines are indented, and the
    // English texts end on a fresh indented line; the longer German, French, Spanish and
    // Italian lines are not indented and end with a blank.
    const int lang = speaker.world().texts().language();
    const bool long_lines = lang >= 2 && lang <= 5;
    const std::string line = long_lines ? "\r\n" : "\r\n\t";
    const std::string end = long_lines ? " " : lang == 1 ? "" : "\r\n\t";
    return {line + speaker.tr("Do you want to restart the game?") + line +
                speaker.tr("Attention! The game will start over again!") + end,
            line + speaker.tr("RESTART (Start the game over)") + end,
            line + speaker.tr("CANCEL (Continue the game)") + end};
}

void restart_campaign(engine::World& world) {
    blank_campaign_files(world.storage());
    world.restart_game();
}

}  // namespace holdout
