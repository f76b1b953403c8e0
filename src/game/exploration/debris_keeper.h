#pragma once
// The debris keeper of the world map: holds the seven piles of every map point and their file
// for the whole game. The squad marker waits on its load and asks it to write.

#include <string_view>

#include "game/core/fields.h"

namespace holdout {

/// The debris keeper (`ob_BShkaf`), placed in the world-map scene.
class ob_BShkaf : public WithFields<ob_BShkaf, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_BShkaf";

    double start_load = 1;  ///< 1 reading its file, 2 waiting for the points, 0 every point holds its piles
    double start_save = 0;  ///< 1: collect every point's piles and rewrite the file next frame

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_BShkaf>>(
            {{"start_load", &ob_BShkaf::start_load}, {"start_save", &ob_BShkaf::start_save}});
    }
};

}  // namespace holdout
