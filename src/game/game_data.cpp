// Loading the baked data folder once per process.
#include <string>
#include <vector>

#include "engine/scene_file.h"
#include "game/game.h"

namespace holdout {

namespace {

/// Loads one table, noting a problem under the file's name.
template <class Table>
void load_table(Table& table, const std::string& folder, const char* file, std::vector<std::string>& problems) {
    std::string error;
    if (!table.load(folder + "/" + file, error)) problems.push_back(std::string(file) + ": " + error);
}

void load_scenes(GameData& data, const std::string& folder, std::vector<std::string>& problems) {
    // Type names are checked when a scene is entered (the world reports an unknown one, and the
    // data check enters every scene), so that rooms still naming types being written can load.
    engine::SceneLookups lookups;
    lookups.sheet_id = [&data](std::string_view name) { return data.sheets.id_of(name); };
    engine::load_scene_folder(folder + "/scenes", data.scenes, problems, lookups);
}

}  // namespace

bool GameData::load(const std::string& data_folder, std::vector<std::string>& problems) {
    const std::size_t before = problems.size();
    register_game_types(types);
    load_table(sheets, data_folder, "sheets.toml", problems);
    load_table(fonts, data_folder, "fonts.toml", problems);
    load_table(clips, data_folder, "clips.toml", problems);
    std::string error;
    if (!texts.load_folder(data_folder + "/locale", error)) problems.push_back("locale: " + error);
    load_scenes(*this, data_folder, problems);
    return problems.size() == before;
}

}  // namespace holdout
