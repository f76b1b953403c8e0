#pragma once
// Reads the scene files: small TOML pages a person can edit, each naming its role and
// theme and drawing its floors as a plan of characters. The theme turns every plan
// character into markers and backdrop pieces, so the picture and the rules come from
// the same characters; the role adds what every scene of its kind holds.
//
// Folder layout: `roles/<role>.toml`, `themes/<theme>.toml`, and every other `*.toml`
// below the folder is one scene, named after its file. See docs/content.md.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene.h"
#include "engine/sheet_info.h"

namespace engine {

/// One plan cell is this wide and this high; its marker stands at the cell's centre and
/// its floor lies `kFloorBelowMarker` below the marker.
inline constexpr double kCellWidth = 400;
inline constexpr double kCellHeight = 250;
inline constexpr double kFloorBelowMarker = 100;
/// A scene's light shades this many dark rooms at most, one overlay each.
inline constexpr int kDarkRoomOverlays = 20;

/// What the loader asks of the rest of the game. Either may be left empty: an empty
/// `known_type` accepts every type name, an empty `sheet_id` leaves every sheet unnamed.
struct SceneLookups {
    std::function<bool(std::string_view)> known_type;
    std::function<SheetId(std::string_view)> sheet_id;
};

/// Reads every scene below `folder`. Each problem is one line, "file:line: what"; a scene
/// with problems is still returned as far as it could be read, so a check lists them all.
std::vector<SceneDef> read_scene_folder(const std::string& folder, const SceneLookups& lookups,
                                        std::vector<std::string>& problems);

/// Reads the folder into `table`. True when there was no problem.
bool load_scene_folder(const std::string& folder, SceneTable& table, std::vector<std::string>& problems,
                       const SceneLookups& lookups = {});

}  // namespace engine
