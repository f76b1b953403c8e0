#pragma once
// The tutorial's two room markers. The start marker of the first training scene brings in the
// squad leader and puts the camera on the starting place; the extra search marker, which the
// controller makes during the shelter stage, leaves a supply-search post and its glow.

#include <string_view>

#include "engine/instance.h"
#include "game/shelter/room_marker.h"

namespace holdout {

/// `ob_trng_Start_a1`: places soldier 1 of the squad, fresh, 90 px left of and 100 px below
/// itself (on its room's floor), then brings the camera onto itself and goes.
class ob_trng_Start_a1 : public engine::Object<ob_trng_Start_a1, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_trng_Start_a1";
    void create() override;
};

/// `ob_dop_Poisk`: a supply-search post on the floor below it and the search glow on it.
class ob_dop_Poisk : public engine::Object<ob_dop_Poisk, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = "ob_dop_Poisk";
    void create() override;
};

}  // namespace holdout
