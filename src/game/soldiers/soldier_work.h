#pragma once
// The soldier's work: the dispatcher that looks at what stands at his post when he arrives
// with his work flag set, and the loops it starts (building and repairing, goal elements, the
// research menu, production, order panels; sleep, debris and the garage).

namespace engine {
class World;
}

namespace holdout {

class ob_osn_Un_pex;

/// The work states' blocks of one frame, in the order of the frame step.
void work_states(ob_osn_Un_pex& u);
/// The sleep, debris and garage states' blocks of one frame.
void rest_and_clearing_states(ob_osn_Un_pex& u);

/// A site's gain from one hammer blow.
double build_gain(double st_str, double kons_str, double lvl_apg, double speed);
/// A debris hit: the clearing factor x the tool's amount x the speed, rounded up.
double clearing_gain(double rz_zav, double vig_splp, double amount, double speed);

}  // namespace holdout
