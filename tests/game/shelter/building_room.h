#pragma once
// A room for the building tests: the global state, the battle controller with its
// structure registry and the shelter's light, lit.

#include "game/battle/battle_controller.h"
#include "game/core/sistem.h"
#include "game/shelter/light.h"
#include "game/test_room.h"

namespace holdout::testing {

struct BuildingRoom : TestRoom {
    ob_sistem* s = nullptr;
    ob_sis_boi* battle = nullptr;
    ob_sis_Svet* light = nullptr;

    BuildingRoom() {
        s = &w().create<ob_sistem>(0, 0);
        battle = &w().create<ob_sis_boi>(0, 0);
        light = &w().create<ob_sis_Svet>(0, 0);
        light->svet_a = 0;
        light->kntr_svet = LightState::lit;
    }

    /// A finished building: its site built to the end, one step to complete.
    template <class T>
    T& finished(double x = 500, double y = 700) {
        T& b = w().create<T>(x, y);
        b.prc_str = b.tm_str;
        return b;
    }
};

}  // namespace holdout::testing
