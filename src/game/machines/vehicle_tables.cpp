/*
 * Works out a vehicle's figures in two stages: a model's table row is copied into
 * `VehicleFigures`, then garage upgrades adjust the copy in place. `upgraded_vehicle` runs both in
 * that order, which matters because copying a row overwrites speed, armour, fuel and hours. The
 * constant tables themselves are never changed.
 */
#include "game/machines/vehicle_tables.h"

#include <assets/sheet_ids.h>

#include "game/core/sistem.h"

namespace holdout {

namespace {

void take_row(VehicleFigures& v, const VehicleModel& m) {
    v.skor_car = m.skor;
    v.bron_car = m.bron;
    v.topl_car = m.topl;
    v.taim_car = m.taim;
    v.sverh = m.sverh;
    v.x_pyl1 = m.x_pyl1;
    v.y_pyl1 = m.y_pyl1;
    v.x_pyl2 = m.x_pyl2;
    v.y_pyl2 = m.y_pyl2;
    v.x_col_a = m.x_col_a;
    v.x_col_b = m.x_col_b;
}

template <std::size_t N>
const VehicleModel* row_of(const std::array<VehicleModel, N>& table, double n_car) {
    // Models count from 1 and must match exactly, so 0, a fraction or a number past the table
    // gives null.
    for (std::size_t i = 0; i < N; ++i)
        if (n_car == static_cast<double>(i + 1)) return &table[i];
    return nullptr;
}

}  // namespace

void skr_car_tip1(VehicleFigures& v) {
    if (v.tip_car != num(VehicleType::car)) return;
    v.ris_car = sheets::r_car_light;
    if (const VehicleModel* m = row_of(light_cars, v.n_car)) take_row(v, *m);
}

void skr_car_tip2(VehicleFigures& v) {
    if (v.tip_car != num(VehicleType::armoured)) return;
    v.ris_car = sheets::r_car_armoured;
    const VehicleModel* m = row_of(armoured_vehicles, v.n_car);
    if (!m) return;
    take_row(v, *m);
    // The axle fields and flags are only ever set here, not cleared, so they should be 0 on entry.
    if (m->axles >= 3) v.x_col_c = m->x_col_c;
    if (m->axles == 4) v.x_col_d = m->x_col_d;
    if (m->axles == 3) v.coles_x3 = 1;
    if (m->axles == 4) v.coles_x4 = 1;
}

VehicleUpgrades vehicle_upgrades(const ob_sistem& s) {
    // Filled by position: the order must match the members of `VehicleUpgrades`.
    return {s.apg_A[1], s.apg_A[2], s.apg_A[3], s.apg_A[4], s.apg_A[5]};
}

double frame_armour_bonus(double level) {
    // The second frame is sold as "+50% strength" and paid for as such, so it gives 50.
    if (level == 1) return 25;
    if (level == 2) return 50;
    return 0;
}

// Speed, fuel and hours change by fixed steps, so a second call on the same figures would add them
// again.
void apply_vehicle_upgrades(VehicleFigures& v, const VehicleUpgrades& up) {
    v.bons_bron = 0;
    if (up.engine == 1) v.topl_car -= 2;
    if (up.engine == 2) v.topl_car -= 6;
    v.bons_bron += frame_armour_bonus(up.frame);
    if (up.armour == 1) {
        v.bons_bron += 50;
        v.skor_car -= 30;
        v.taim_car += 1;
    }
    if (up.armour == 2) {
        v.bons_bron += 100;
        v.skor_car -= 60;
        v.taim_car += 2;
    }
    if (up.turbine == 1) {
        v.skor_car += 30;
        v.taim_car -= 1;
    }
    if (up.turbine == 2) {
        v.skor_car += 60;
        v.taim_car -= 2;
    }
    // The percentages are summed before use: armour 600 with frame 1 and plating 2 gets 25 + 100 =
    // 125 percent, so 1350.
    if (v.bons_bron > 0) v.bron_car = v.bron_car + v.bron_car * v.bons_bron / 100;
}

VehicleFigures upgraded_vehicle(const ob_sistem& s, VehicleFigures start) {
    start.tip_car = s.tip_car.value;
    start.n_car = s.n_car;
    // Each call checks the type, so at most one of the two fills the figures.
    skr_car_tip1(start);
    skr_car_tip2(start);
    apply_vehicle_upgrades(start, vehicle_upgrades(s));
    return start;
}

int engine_class(double tip_car, double n_car) {
    if (tip_car == num(VehicleType::armoured)) {
        if (n_car == 1) return 3;
        if (n_car >= 2 && n_car <= 4) return 4;
        return 5;
    }
    if (n_car == 7) return 2;
    if (n_car >= 9) return 3;
    return 1;
}

}  // namespace holdout
