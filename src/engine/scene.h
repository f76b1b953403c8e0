#pragma once
// A scene as the engine sees it: a size, backdrop layers and the instances placed in it.
// The game builds these from its readable scene files (floor plans and lists).

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/sheet_info.h"

namespace engine {

struct Placement {
    std::string type;  ///< a registered type name
    double x = 0, y = 0;
    /// Named numbers the scene sets on the new instance right after its creation.
    std::vector<std::pair<std::string, double>> fields;
};

/// One picture of the scene's backdrop; drawn behind everything, part of the scene, so it
/// shows behind a paused world too.
struct BackdropLayer {
    SheetId sheet = SheetId::none;
    int frame = 0;
    double x = 0, y = 0, scale_x = 1, scale_y = 1;
    double parallax = 1;  ///< 1 moves with the room, 0 stays with the view
    double depth = 1e6;
    Color tint;
    double alpha = 1;
};

struct SceneDef {
    std::string name;
    double width = 1600, height = 900;
    Color clear = Color::hex(0x0e141b);
    std::vector<BackdropLayer> backdrop;
    std::vector<Placement> placements;
    std::string source;  ///< file it came from, for messages
};

class SceneTable {
public:
    void add(SceneDef def);
    const SceneDef* find(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return by_name_.size(); }

private:
    std::unordered_map<std::string, SceneDef> by_name_;
};

}  // namespace engine
