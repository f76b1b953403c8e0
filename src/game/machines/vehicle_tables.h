#pragma once
// The squad's vehicle as numbers: the light-car and armoured-vehicle model tables, and the
// garage upgrades that turn a model into the speed, armour, fuel and hours the game uses,
// with the layout of its picture (gun mounts and axles).

#include <array>

#include "engine/sheet_info.h"
#include "game/core/code.h"

namespace holdout {

class ob_sistem;

/// The vehicle fields every holder of a vehicle keeps (the battle car, the squad marker, the
/// vehicle search scene's cars, the exit menu). Picture coordinates are pixels from the top-left
/// of the vehicle picture, whose origin lies at (200, 149).
struct VehicleFigures {
    double tip_car = 0;                               ///< vehicle type (VehicleType): 1 light car, 2 armoured vehicle
    double n_car = 0;                                 ///< model within its type's table
    engine::SheetId ris_car = engine::SheetId::none;  ///< the type's picture; the frame is n_car - 1
    double skor_car = 0;              ///< speed, "mph"; the battle car derives its sortie speeds from it
    double bron_car = 0;              ///< armour points: the battle car's ramming pool
    double topl_car = 0;              ///< fuel units per world-map leg
    double taim_car = 0;              ///< hours per world-map leg
    double sverh = 0;                 ///< gun A placement: 1 on the roof on a mount, 0 behind the body
    double x_pyl1 = 0, y_pyl1 = 0;    ///< gun A mount point
    double x_pyl2 = 0, y_pyl2 = 0;    ///< gun B mount point
    double x_col_a = 0, x_col_b = 0;  ///< x of the first and second axle
    double x_col_c = 0, x_col_d = 0;  ///< third and fourth axle (armoured vehicles only)
    double coles_x3 = 0;              ///< 1: three axles
    double coles_x4 = 0;              ///< 1: four axles
    double bons_bron = 0;             ///< armour bonus from the garage, percent
};

/// The picture point drawn at the vehicle's position.
inline constexpr double vehicle_origin_x = 200, vehicle_origin_y = 149;

/// One model's row. Axles c and d and the axle count exist for armoured vehicles only.
struct VehicleModel {
    double skor, bron, topl, taim;
    double sverh;
    double x_pyl1, y_pyl1, x_pyl2, y_pyl2;
    double x_col_a, x_col_b, x_col_c, x_col_d;
    int axles;  ///< 2, 3 or 4
};

// clang-format off
inline constexpr std::array<VehicleModel, 12> light_cars{{
    // speed armour fuel hours roof  gun A     gun B     axles a, b
    { 60,   600, 16, 12, 1, 181, 45, 284,  81, 281, 122, 0, 0, 2},
    { 90,   800, 17, 11, 1, 201, 57, 273,  85, 286, 127, 0, 0, 2},
    {120,  1250, 15, 10, 0, 213, 61, 341, 104, 305,  82, 0, 0, 2},
    { 90,  1000, 16, 11, 1, 179, 55, 291,  82, 288,  99, 0, 0, 2},
    {150,  2400, 20,  9, 1, 205, 50, 360, 108, 308, 106, 0, 0, 2},
    {210,  1600, 24,  7, 1, 196, 59, 353, 122, 289, 103, 0, 0, 2},
    {240,  1400, 28,  6, 1, 210, 61, 299,  85, 296, 104, 0, 0, 2},
    {180,  2100, 20,  8, 1, 190, 47, 365, 114, 304,  86, 0, 0, 2},
    {120,  2800, 24, 10, 1, 220, 31, 366,  93, 311, 110, 0, 0, 2},
    {180,  2400, 25,  8, 1, 192, 35, 296,  70, 288,  98, 0, 0, 2},
    {210,  2200, 28,  7, 1, 220, 36, 351,  94, 301, 111, 0, 0, 2},
    {150,  3200, 26,  9, 1, 209, 30, 341,  89, 307, 116, 0, 0, 2},
}};

inline constexpr std::array<VehicleModel, 8> armoured_vehicles{{
    // speed armour fuel hours roof  gun A     gun B     axles a, b, c, d
    { 90, 3600, 26, 11, 1, 176, 15, 292, 57, 274,  86,   0,   0, 2},
    {120, 4600, 30, 10, 1, 254, 30, 352, 98, 299,  87, 150, 235, 4},
    { 60, 4000, 28, 12, 0, 261, 53, 329, 74, 291, 165,  87,   0, 3},
    {150, 4800, 32,  9, 1, 205, 37, 330, 78, 309, 242, 158,  88, 4},
    { 90, 5200, 30, 11, 1, 212, 48, 279, 51, 258, 201, 146,  91, 4},
    { 60, 8200, 34, 12, 0, 275, 37, 318, 58, 288, 224, 161,  98, 4},
    { 90, 6400, 32, 11, 0, 281, 61, 297, 69, 266, 212, 161, 109, 4},
    {120, 9800, 36, 10, 0, 300, 44, 340, 69, 271, 209, 147,  85, 4},
}};
// clang-format on

/// `skr_car_tip1`: for a light car, sets the picture and, for models 1-12, every figure of the
/// model's row; changes nothing for any other type.
void skr_car_tip1(VehicleFigures& v);
/// `skr_car_tip2`: the same for armoured vehicles 1-8, with the third and fourth axles and the
/// axle flags where the row has them.
void skr_car_tip2(VehicleFigures& v);

/// Garage upgrade levels of the vehicle record: engine, frame, armour plating, turbine (0-2)
/// and the gun kit (0-5).
struct VehicleUpgrades {
    double engine = 0, frame = 0, armour = 0, turbine = 0, guns = 0;
};
/// The current squad's upgrade levels (`apg_A1` .. `apg_A5`).
VehicleUpgrades vehicle_upgrades(const ob_sistem& s);

/// Percent the frame upgrade adds to the armour at a level: 25 at level 1, 50 at level 2.
double frame_armour_bonus(double level);

/// Applies the garage upgrades to figures freshly taken from the tables: the engine lowers the
/// fuel, frame and plating raise the armour (plating costs speed and hours), the turbine adds
/// speed and saves hours. Level 2 of an upgrade stands instead of level 1. No floor is applied.
void apply_vehicle_upgrades(VehicleFigures& v, const VehicleUpgrades& up);

/// The upgraded figures of the current squad's vehicle: type and model from the vehicle
/// record, both tables, then the upgrades. `start` holds the caller's initial values.
VehicleFigures upgraded_vehicle(const ob_sistem& s, VehicleFigures start = {});

/// Engine sound class 1-5 of a vehicle (its start cue and driving loop).
int engine_class(double tip_car, double n_car);

}  // namespace holdout
