/*
 * Keeps scenes by name; adding a name again overwrites the stored one in place, so a pointer from
 * find() then sees the new scene.
 */
#include "engine/scene.h"

#include <algorithm>

namespace engine {

void SceneTable::add(SceneDef def) {
    std::string key = def.name;
    by_name_[key] = std::move(def);
}

const SceneDef* SceneTable::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : &it->second;
}

std::vector<std::string> SceneTable::names() const {
    std::vector<std::string> out;
    out.reserve(by_name_.size());
    for (const auto& [name, def] : by_name_) out.push_back(name);
    // Hash map order is unspecified.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
