#pragma once
// One running game: the tables it loads once, and the world it plays in. The player's
// program, the drive tool and the tests all make a Game the same way.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace holdout {

/// Everything read from the baked data folder once per process; read-only afterwards.
struct GameData {
    engine::TypeRegistry types;
    engine::SceneTable scenes;
    engine::SheetTable sheets;
    engine::FontTable fonts;
    engine::ClipTable clips;
    engine::Texts texts;

    /// Loads the data folder. Each problem is one line naming its file; true when none.
    bool load(const std::string& data_folder, std::vector<std::string>& problems);
};

/// The folder the baked data sits in: next to the program, or where it was installed.
std::string find_data_folder(const std::string& program_path);

struct LaunchOptions {
    std::string save_folder;
    std::uint64_t seed = 0;                                 ///< 0 takes one from the clock
    int language = -1;                                      ///< -1 takes the device's
    double aspect = 16.0 / 9.0;                             ///< the display's aspect, held to the game's range
    std::function<void(const std::string& url)> open_page;  ///< the platform's browser, if any
};

class Game {
public:
    Game(const GameData& data, const LaunchOptions& options, engine::FileSystem& files, engine::AudioOut* audio);

    engine::World& world() { return *world_; }
    void frame(const std::vector<engine::RawInput>& input) { world_->frame(input); }

private:
    std::unique_ptr<engine::World> world_;
};

/// Adds every object type of the game to the registry (each subsystem lists its own).
void register_game_types(engine::TypeRegistry& types);

}  // namespace holdout
