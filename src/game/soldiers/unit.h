#pragma once
// The monster target family: everything monsters look for and hit. Soldiers, standing walls
// and the squad hall's figures are members; only soldiers are `ob_osn_Un_pex`, so code that
// reads a soldier's fields looks among soldiers, never here.

#include <string_view>

#include "game/core/fields.h"
#include "game/core/tap_layers.h"

namespace holdout {

/// A monster target; stands on the floor, so it is tapped in layer 4.
class ob_osn_Unit : public WithFields<ob_osn_Unit, ob_knop_4> {
public:
    static constexpr std::string_view type_name = "ob_osn_Unit";

    double yron_sis = 0;                ///< pending damage; each monster hit adds to it, the member applies it
    double otvlech_at = 0;              ///< hit since the member last took its damage in
    double givoi = 0;                   ///< 1 a living body (blood on hits), 0 a wall
    double d_aktiv_go = 0;              ///< pending order from a tap marker (control point kind)
    double d_ftgo_x = 0, d_ftgo_y = 0;  ///< that order's target point, room px
    double zaval = 0;                   ///< that order's target is a debris pile to clear
    double aktD = 0;                    ///< 2 asks a soldier to hide his post's destination marker

    void create() override {
        osn_knop::create();
        otvlech_at = 0;
    }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_Unit>>({{"yron_sis", &ob_osn_Unit::yron_sis},
                                                     {"otvlech_at", &ob_osn_Unit::otvlech_at},
                                                     {"givoi", &ob_osn_Unit::givoi},
                                                     {"d_aktiv_go", &ob_osn_Unit::d_aktiv_go},
                                                     {"d_ftgo_x", &ob_osn_Unit::d_ftgo_x},
                                                     {"d_ftgo_y", &ob_osn_Unit::d_ftgo_y},
                                                     {"zaval", &ob_osn_Unit::zaval},
                                                     {"aktD", &ob_osn_Unit::aktD}});
    }
};

}  // namespace holdout
