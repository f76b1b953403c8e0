#pragma once
// Room markers: placed points of a room that set its flags and create what stands there
// (control points, the car, the first soldiers).

#include <string_view>

#include "engine/instance.h"

namespace holdout {

/// The room marker family.
class osn_kont_rym : public engine::Object<osn_kont_rym, engine::Instance> {
public:
    static constexpr std::string_view type_name = "osn_kont_rym";
};

}  // namespace holdout
