#include "game/core/restart_dialogue.h"

#include "game/save/save.h"

namespace holdout {

RestartTexts restart_texts(const engine::Instance& speaker) {
    // Each line starts on a line of its own, indented, as the dialogue's bubble lays it out.
    const std::string line = "\r\n\t";
    return {line + speaker.tr("Do you want to restart the game?") + line +
                speaker.tr("Attention! The game will start over again!") + line,
            line + speaker.tr("RESTART (Start the game over)") + line,
            line + speaker.tr("CANCEL (Continue the game)") + line};
}

void restart_campaign(engine::World& world) {
    blank_campaign_files(world.storage());
    world.restart_game();
}

}  // namespace holdout
