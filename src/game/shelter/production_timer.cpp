/*
 * Keeps a building's time in two parts, moving at most one minute each way per call, and formats
 * it for display.
 */
#include "game/shelter/production_timer.h"

#include <algorithm>
#include <cmath>

#include "game/shelter/building.h"

namespace holdout {

void carry_minute(ob_osn_str& b) {
    // Strict, so 1800 frames just borrowed are not carried straight back.
    if (b.max_lstr > frames_per_minute) {
        b.vrem_b += 1;
        b.max_lstr -= frames_per_minute;
    }
}

void borrow_minute(ob_osn_str& b) {
    if (b.vrem_b > 0 && b.max_lstr <= 0) {
        b.vrem_b -= 1;
        b.max_lstr += frames_per_minute;
    }
}

void carry_and_borrow(ob_osn_str& b) {
    carry_minute(b);
    borrow_minute(b);
}

bool run_out(const ob_osn_str& b) {
    return b.max_lstr <= 0 && b.vrem_b == 0;
}

std::string timer_text(double minutes, double frames) {
    // 300 frames give ceil(10) - 1 = 9, shown as 09; 301 give 10.
    const bool one_digit = !(frames / 30 > 10) || !(frames > 0);
    const double seconds = std::max(0.0, std::ceil(frames / 30) - 1);
    return std::to_string(static_cast<long long>(minutes)) + (one_digit ? " : 0" : " : ") +
           std::to_string(static_cast<long long>(seconds));
}

}  // namespace holdout
