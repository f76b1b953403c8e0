// Fills the game's scene table from the scene folder.

#include "engine/scene_file.h"

namespace engine {

bool load_scene_folder(const std::string& folder, SceneTable& table, std::vector<std::string>& problems,
                       const SceneLookups& lookups) {
    std::size_t before = problems.size();
    for (SceneDef& scene : read_scene_folder(folder, lookups, problems)) table.add(std::move(scene));
    return problems.size() == before;
}

}  // namespace engine
