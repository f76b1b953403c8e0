#pragma once
// What one road leg of the world map costs a vehicle: the hours and the fuel of its model,
// with the engine, armour plating and turbine upgrades applied.

namespace holdout {

/// Hours and fuel of one road leg (`taim_car`, `topl_car`).
struct LegCost {
    double hours = 0;
    double fuel = 0;
};

/// The leg cost of vehicle type `tip_car` (1 car, 2 armoured), model `n_car`, with engine
/// `apg1`, armour plating `apg3` and turbine `apg4` levels 0-2. A model the tables do not
/// hold costs nothing.
LegCost vehicle_leg_cost(double tip_car, double n_car, double apg1, double apg3, double apg4);

}  // namespace holdout
