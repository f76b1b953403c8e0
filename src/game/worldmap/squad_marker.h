#pragma once
// The squad marker of the world map: where the current squad stands. Its travel and drawing
// belong to the world map; the global state only asks on which point it stands.

#include <string_view>

#include "engine/instance.h"
#include "game/core/fields.h"

namespace holdout {

/// The squad marker.
class ob_GPS_Otr : public WithFields<ob_GPS_Otr, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_GPS_Otr";

    double n_toh = 0;  ///< id of the map point under it, 0 none

private:
    friend WithFields;
    static constexpr auto own_fields() { return std::to_array<FieldRef<ob_GPS_Otr>>({{"n_toh", &ob_GPS_Otr::n_toh}}); }
};

}  // namespace holdout
