#pragma once
// The dialogue family: the runner, its text bubbles and its answers. Closing the family
// (`Aktiv_D` 2 on every member) closes the dialogue.

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// A part of an open dialogue.
class ob_ves_syget : public engine::Object<ob_ves_syget, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ves_syget";

    double Aktiv_D = 0;  ///< 2 closes
};

}  // namespace holdout
