// Loading the baked data folder once per process.
#include <string>
#include <vector>

#include "game/game.h"

#if __has_include("engine/scene_file.h")
#include "engine/scene_file.h"
#define HOLDOUT_HAS_SCENE_FILES 1
#endif

namespace holdout {

namespace {

/// Loads one table, noting a problem under the file's name.
template <class Table>
void load_table(Table& table, const std::string& folder, const char* file, std::vector<std::string>& problems) {
    std::string error;
    if (!table.load(folder + "/" + file, error)) problems.push_back(std::string(file) + ": " + error);
}

void load_scenes(GameData& data, const std::string& folder, std::vector<std::string>& problems) {
#ifdef HOLDOUT_HAS_SCENE_FILES
    engine::SceneLookups lookups;
    lookups.known_type = [&data](std::string_view name) { return data.types.find(name) != nullptr; };
    lookups.sheet_id = [&data](std::string_view name) { return data.sheets.id_of(name); };
    engine::load_scene_folder(folder + "/scenes", data.scenes, problems, lookups);
#else
    // TODO(scenes): the scene file reader has not landed in this tree yet; without it the
    // game has no rooms to enter.
    (void)data;
    (void)folder;
    (void)problems;
#endif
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
