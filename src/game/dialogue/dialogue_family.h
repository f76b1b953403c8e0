#pragma once
// The dialogue family: the runner, its text bubbles and its answers. Closing the family
// (`Aktiv_D` 2 on every member) closes the dialogue.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// A part of an open dialogue.
class ob_ves_syget : public WithFields<ob_ves_syget, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_ves_syget";

    double Aktiv_D = 0;  ///< 2 closes

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_ves_syget>>({{"Aktiv_D", &ob_ves_syget::Aktiv_D}});
    }
};

}  // namespace holdout
