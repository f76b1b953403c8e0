#pragma once
// What the battle snapshot keeps of the squad's machines: the car's recharge and readiness,
// and the combat drone for a resume within the same run.

namespace holdout {

class ob_sistem;

/// Copies the battle car's timer and ready flag into `Car_tm_dop`, `Car_Akt_Car`, and the
/// drone named by the battle controller into the drone record (`sozd_droid` 2 with its rounds,
/// type and place). Leaves the fields as they are where a machine is missing.
void record_machines(ob_sistem& s);

}  // namespace holdout
