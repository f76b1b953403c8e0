#pragma once
// The world map's corner buttons: the tap dispatch tests them before every tap layer.

#include <string_view>

#include "game/core/tap_layers.h"

namespace holdout {

/// A corner button of the world map; acts on its click flag itself.
class ob_map_koordnt : public engine::Object<ob_map_koordnt, osn_knop> {
public:
    static constexpr std::string_view type_name = "ob_map_koordnt";
};

}  // namespace holdout
