/*
 * Looks up a base row by vehicle type and 1-based model number, then shifts its hours and fuel by
 * a fixed amount per upgrade level.
 */
#include "game/worldmap/leg_cost.h"

#include <array>

namespace holdout {

namespace {

// Hours and fuel per leg by model, from model 1 on.
constexpr std::array<LegCost, 12> car_legs{
    {{12, 16}, {11, 17}, {10, 15}, {11, 16}, {9, 20}, {7, 24}, {6, 28}, {8, 20}, {10, 24}, {8, 25}, {7, 28}, {9, 26}}};
constexpr std::array<LegCost, 8> armoured_legs{
    {{11, 26}, {10, 30}, {12, 28}, {9, 32}, {11, 30}, {12, 34}, {11, 32}, {10, 36}}};

// Level 2 of an upgrade stands instead of level 1.
constexpr std::array<double, 3> engine_saving{0, 2, 6};
constexpr std::array<double, 3> plating_hours{0, 1, 2};
constexpr std::array<double, 3> turbine_hours{0, 1, 2};

// Levels match exactly, so 0, 3 or 1.5 adds nothing and no level can index past the table.
double by_level(const std::array<double, 3>& t, double level) {
    if (level == 1) return t[1];
    if (level == 2) return t[2];
    return 0;
}

template <std::size_t N>
const LegCost* model(const std::array<LegCost, N>& t, double n) {
    // Row i holds model i + 1; in the car table 0, 13 or 2.5 finds no row.
    for (std::size_t i = 0; i < N; ++i)
        if (n == static_cast<double>(i + 1)) return &t[i];
    return nullptr;
}

}  // namespace

LegCost vehicle_leg_cost(double tip_car, double n_car, double apg1, double apg3, double apg4) {
    const LegCost* base = tip_car == 1 ? model(car_legs, n_car) : tip_car == 2 ? model(armoured_legs, n_car) : nullptr;
    if (!base) return {};
    LegCost c = *base;
    // No clamp is needed with these tables: the lowest results are 15 - 6 = 9 fuel and 6 - 2 = 4
    // hours.
    c.fuel -= by_level(engine_saving, apg1);
    c.hours += by_level(plating_hours, apg3);
    c.hours -= by_level(turbine_hours, apg4);
    return c;
}

}  // namespace holdout
