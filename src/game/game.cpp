#include "game/game.h"

#include <chrono>

#include "engine/camera.h"
#include "engine/world.h"
#include "game/core/sistem.h"
#include "game/save/save_notice.h"

namespace holdout {

namespace {

// Every launch and every game restart begins in this room, which places the global state and
// the start object.
constexpr const char* first_room = "rm_start";

std::uint64_t clock_seed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return ticks == 0 ? 1 : ticks;
}

/// What stands in front of every screen, dialogues and paused battles included: the sign of a
/// refused tap, and the notice of a failed save.
void draw_in_front(engine::World& w, engine::Draw& d) {
    if (const ob_sistem* s = find_sistem(w)) s->refusal_mark.draw(d);
    draw_save_failure_in_front(w, d);
}

}  // namespace

Game::Game(const GameData& data, const LaunchOptions& options, engine::FileSystem& files, engine::AudioOut* audio) {
    engine::WorldSetup setup;
    setup.types = &data.types;
    setup.scenes = &data.scenes;
    setup.sheets = &data.sheets;
    setup.fonts = &data.fonts;
    setup.clips = &data.clips;
    setup.texts = data.texts;
    // The caller passes the device's language. Until the settings are read texts speak it, and
    // the start-up takes the device's language code from here.
    if (options.language >= 0) setup.texts.set_language(options.language);
    setup.audio = audio;
    setup.files = &files;
    setup.save_folder = options.save_folder;
    setup.seed = options.seed != 0 ? options.seed : clock_seed();
    setup.first_scene = first_room;
    setup.aspect = engine::held_aspect(options.aspect);
    setup.open_page = options.open_page;
    setup.front_draw = draw_in_front;
    world_ = std::make_unique<engine::World>(std::move(setup));
}

}  // namespace holdout
