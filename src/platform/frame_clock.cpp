/*
 * Turns elapsed time into whole frames; the leftover fraction stays in the schedule, so the rate
 * does not drift.
 */
#include "platform/frame_clock.h"

#include <cmath>

namespace platform {

int FrameClock::due(double now, int frame_rate) {
    if (now < next_) return 0;
    const double period = 1.0 / (frame_rate > 0 ? frame_rate : 30);
    // At 30 a second, 0.08 s behind gives floor(2.4) + 1 = 3.
    const double behind = std::floor((now - next_) / period) + 1;
    if (behind > max_catch_up_) {
        next_ = now + period;
        return max_catch_up_;
    }
    const int n = int(behind);
    next_ += n * period;
    return n;
}

}  // namespace platform
