#pragma once
// Control points: places a selected soldier can be sent to. Each hands its kind and position
// to a slot of the light controller, which shows the tap markers, and then goes.

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// The control point family (`ob_KT_*`).
class ob_osn_KonT : public engine::Object<ob_osn_KonT, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_KonT";

    double n_kontrl = 0;  ///< kind (ControlPointKind)
};

}  // namespace holdout
