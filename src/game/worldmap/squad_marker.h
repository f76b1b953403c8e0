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

    double n_toh = 0;     ///< id of the map point under it, 0 none
    double load_GPS = 0;  ///< 2: a travel target was tapped, drive to it
    double yto = 0;       ///< bob of the marker, px; the travel targets' arrows follow it

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_GPS_Otr>>(
            {{"n_toh", &ob_GPS_Otr::n_toh}, {"load_GPS", &ob_GPS_Otr::load_GPS}, {"yto", &ob_GPS_Otr::yto}});
    }
};

}  // namespace holdout
