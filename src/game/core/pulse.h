#pragma once
// The back-and-forth pulse that many map pictures and markers run on: a value climbs by a step
// until it has passed its top, then falls by the same step until it has dropped below its
// bottom, and climbs again.

namespace holdout {

/// One frame of a pulse. `falling` is the object's own direction field (0 climbing, 1 falling),
/// kept with its other fields. The value turns only once past a bound, so it overshoots each
/// bound by up to one step.
inline void pulse_between(double& value, double& falling, double step, double low, double high) {
    if (falling == 0) {
        value += step;
        if (value > high) falling = 1;
    } else {
        value -= step;
        if (value < low) falling = 0;
    }
}

}  // namespace holdout
