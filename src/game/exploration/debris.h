#pragma once
// Debris piles of a location's interior. A pile is a work place until it is cleared.

#include <string_view>

#include "game/core/fields.h"
#include "game/shelter/building.h"

namespace holdout {

/// A debris pile that soldiers clear with a tool.
class ob_osn_intr : public WithFields<ob_osn_intr, ob_osn_rabot> {
public:
    static constexpr std::string_view type_name = "ob_osn_intr";

    double Aktiv_A = 0;  ///< 0 uncleared, 1 cleared (it then fades out)
    double tip_in = 0;   ///< tool it needs: 1 shovel, 2 axe, 3 crowbar
    double prc_str = 0;  ///< clearing progress toward `tm_str`

    bool takes_work() const override { return Aktiv_A == 0; }

private:
    friend WithFields;
    static constexpr auto own_fields() {
        return std::to_array<FieldRef<ob_osn_intr>>(
            {{"Aktiv_A", &ob_osn_intr::Aktiv_A}, {"tip_in", &ob_osn_intr::tip_in}, {"prc_str", &ob_osn_intr::prc_str}});
    }
};

}  // namespace holdout
