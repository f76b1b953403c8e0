#pragma once
// Markers a battle scene's designer places that have no behaviour of their own: other
// objects only look for them. Also the car's stand markers, room markers that put the
// squad's battle car in place.

#include <string_view>

#include "engine/instance.h"
#include "game/battle/type_name.h"
#include "game/shelter/room_marker.h"

namespace holdout {

/// A scene with one gets no next-wave card in its battle bar.
class ob_not_evok : public engine::Object<ob_not_evok, engine::Instance> {
public:
    static constexpr std::string_view type_name = "ob_not_evok";
};

/// The end of the car's road on one side; a sortie that way exists only while it stands,
/// and the car brakes 350 px before it.
template <TypeName Name>
class CarRoadEnd : public engine::Object<CarRoadEnd<Name>, engine::Instance> {
public:
    static constexpr std::string_view type_name = Name.view();
};

using ob_kr_not_avto_L = CarRoadEnd<"ob_kr_not_avto_L">;
using ob_kr_not_avto_R = CarRoadEnd<"ob_kr_not_avto_R">;

/// Places the battle car on its stand, 95 px below the marker, facing its side.
template <TypeName Name, int Facing>
class CarStand : public engine::Object<CarStand<Name, Facing>, osn_kont_rym> {
public:
    static constexpr std::string_view type_name = Name.view();
    static constexpr double car_below = 95;
    void create() override;
};

using ob_kr_CAR_L = CarStand<"ob_kr_CAR_L", -1>;
using ob_kr_CAR_R = CarStand<"ob_kr_CAR_R", 1>;

/// Makes the battle car (`ob_Car_Osn`) at a point, facing 1 right or -1 left.
void place_battle_car(engine::World& world, double x, double y, double facing);

template <TypeName Name, int Facing>
void CarStand<Name, Facing>::create() {
    osn_kont_rym::create();
    this->start_aktiv = 0;
    place_battle_car(this->world(), this->x, this->y + car_below, Facing);
}

}  // namespace holdout
