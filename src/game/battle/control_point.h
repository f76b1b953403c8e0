#pragma once
// Control points: places a selected soldier can be sent to. Each hands its kind and position
// to a slot of the light controller, which shows the tap markers, and then goes.

#include <string_view>

#include "engine/instance.h"
#include "game/battle/type_name.h"
#include "game/core/codes.h"
#include "game/core/fields.h"

namespace holdout {

/// The control point family (`ob_KT_*`).
class ob_osn_KonT : public WithFields<ob_osn_KonT, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_osn_KonT";

    double n_kontrl = 0;   ///< kind (ControlPointKind)
    double save_obek = 1;  ///< 1 until it has taken its slot

    void create() override { save_obek = 1; }
    /// Takes the light controller's next slot as soon as there is one, then goes.
    void step() override;

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_KonT>>(
            {{"n_kontrl", &ob_osn_KonT::n_kontrl}, {"save_obek", &ob_osn_KonT::save_obek}});
    }
};

/// A control point type: its name and the kind it registers.
template <TypeName Name, int Kind>
class ControlPointOf : public engine::Object<ControlPointOf<Name, Kind>, ob_osn_KonT> {
public:
    static constexpr std::string_view type_name = Name.view();
    void create() override {
        ob_osn_KonT::create();
        this->n_kontrl = Kind;
    }
};

template <ControlPointKind K>
constexpr int kind_of = static_cast<int>(K);

using ob_KT_stroi = ControlPointOf<"ob_KT_stroi", kind_of<ControlPointKind::building_spot>>;
using ob_KT_lovch = ControlPointOf<"ob_KT_lovch", kind_of<ControlPointKind::trap_spot>>;
using ob_KT_not = ControlPointOf<"ob_KT_not", kind_of<ControlPointKind::plain_point>>;
using ob_KT_Avto_L = ControlPointOf<"ob_KT_Avto_L", kind_of<ControlPointKind::vehicle_bay_left>>;
using ob_KT_zab_b = ControlPointOf<"ob_KT_zab_b", kind_of<ControlPointKind::wall_spot_left>>;
using ob_KT_zab_d = ControlPointOf<"ob_KT_zab_d", kind_of<ControlPointKind::wall_spot_right>>;
using ob_KT_start = ControlPointOf<"ob_KT_start", kind_of<ControlPointKind::search_post>>;
using ob_KT_Avto_R = ControlPointOf<"ob_KT_Avto_R", kind_of<ControlPointKind::vehicle_bay_right>>;
using ob_KT_not2 = ControlPointOf<"ob_KT_not2", kind_of<ControlPointKind::mission_post>>;
// Roof posts, by height level 1-5: facing left 11-15, facing right 21-25.
using ob_KT_L1 = ControlPointOf<"ob_KT_L1", 11>;
using ob_KT_L2 = ControlPointOf<"ob_KT_L2", 12>;
using ob_KT_L3 = ControlPointOf<"ob_KT_L3", 13>;
using ob_KT_L4 = ControlPointOf<"ob_KT_L4", 14>;
using ob_KT_L5 = ControlPointOf<"ob_KT_L5", 15>;
using ob_KT_R1 = ControlPointOf<"ob_KT_R1", 21>;
using ob_KT_R2 = ControlPointOf<"ob_KT_R2", 22>;
using ob_KT_R3 = ControlPointOf<"ob_KT_R3", 23>;
using ob_KT_R4 = ControlPointOf<"ob_KT_R4", 24>;
using ob_KT_R5 = ControlPointOf<"ob_KT_R5", 25>;

}  // namespace holdout
