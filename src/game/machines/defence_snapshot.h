#pragma once
// What the battle snapshot keeps of the defences: each turret slot's recharge and readiness,
// and each kind of mine field's armed mines and re-arm counter.

namespace holdout {

class ob_sistem;

/// Copies the turret in slot k's `tm_dop` and `Akt_Car` into `Tyr<k>_*` (0 and 0 for an empty
/// slot) and the mine fields into their snapshot fields.
void record_defences(ob_sistem& s);

}  // namespace holdout
