#pragma once
// Goal elements: what soldiers must work on to win a goal battle. They belong to the building
// family (so soldiers work at them) but never register or take a level.

#include <string_view>

#include "game/shelter/building.h"

namespace holdout {

/// A goal element; `nom_str` holds its icon frame.
class ob_osn_miss_el : public engine::Object<ob_osn_miss_el, ob_osn_str> {
public:
    static constexpr std::string_view type_name = "ob_osn_miss_el";
};

}  // namespace holdout
