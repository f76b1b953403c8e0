#pragma once
// The soldier's action states (`Cik_Ak`): the values his own rules set and test. Other
// folders test ranges through `SoldierAction` in core/codes.h.

namespace holdout::soldier_state {

inline constexpr double standby = 0;           ///< no plan: keeps his last pose until an order comes
inline constexpr double plan = 1;              ///< at the destination go to arrived, else choose a leg
inline constexpr double choose_leg = 10;       ///< floor walk or ladder, once the pose has settled
inline constexpr double walk = 11;             ///< along the floor to the destination
inline constexpr double walk_to_ladder = 12;   ///< along the floor to a ladder end
inline constexpr double mount = 14;            ///< steps onto the ladder (no frame of its own)
inline constexpr double on_ladder = 15;        ///< climbs up or slides down
inline constexpr double step_off = 17;         ///< steps off at the exit point
inline constexpr double settle = 18;           ///< takes the climbing pose at once (no frame of its own)
inline constexpr double arrived = 20;          ///< chooses between work and readiness
inline constexpr double ready = 21;            ///< melee check, or the main weapon
inline constexpr double choose_gun = 22;       ///< secondary weapon check
inline constexpr double search_given_up = 25;  ///< weak on setting out for a search: collapses next frame
inline constexpr double melee = 41;            ///< first melee state
inline constexpr double secondary_fire = 51;   ///< first secondary-weapon state
inline constexpr double main_fire = 61;        ///< first main-weapon state
inline constexpr double work = 71;             ///< chooses the work at his post
inline constexpr double lying_down = 241;      ///< lies down in a bed
inline constexpr double asleep = 242;          ///< lying asleep in a bed
inline constexpr double waking = 243;          ///< wakes, still lying
inline constexpr double getting_up = 244;      ///< gets up out of the bed
inline constexpr double in_car = 700;          ///< in the battle car: the first vehicle state
inline constexpr double in_robot = 701;        ///< in a robot

/// On a ladder: taps pass him by and orders are dropped.
constexpr bool on_a_ladder(double s) {
    return s >= mount && s <= step_off;
}
/// Fighting with the secondary weapon (its loop runs through 51-58).
constexpr bool with_secondary(double s) {
    return s >= secondary_fire && s <= 58;
}
/// Fighting with the main weapon (its loop runs through 61-68).
constexpr bool with_main(double s) {
    return s >= main_fire && s <= 68;
}
/// In a bed, from lying down to getting up: hits do not wake him, and his signs are not shown.
constexpr bool in_bed(double s) {
    return s >= lying_down && s <= getting_up;
}
/// In the car or a robot.
constexpr bool in_vehicle(double s) {
    return s >= in_car;
}

}  // namespace holdout::soldier_state
