#pragma once
// Battle controllers of goal and quest battles. While one exists the battle is no ordinary
// location: no snapshot at a wave-group end, and its own outcome. The companions' quest
// controllers count as goal controllers in every such test.

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// The goal-battle controller.
class ob_cntr_Miss : public engine::Object<ob_cntr_Miss, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Miss";
};

/// Alex's quest battle controller.
class ob_cntr_Alex : public engine::Object<ob_cntr_Alex, ob_cntr_Miss> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Alex";
};

/// Naki's quest battle controller.
class ob_cntr_Naki : public engine::Object<ob_cntr_Naki, ob_cntr_Miss> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Naki";
};

/// Ugo's quest battle controller.
class ob_cntr_Ygo : public engine::Object<ob_cntr_Ygo, ob_cntr_Miss> {
public:
    static constexpr std::string_view type_name = "ob_cntr_Ygo";
};

}  // namespace holdout
