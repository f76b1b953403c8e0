#pragma once
// The production timer of a building: whole minutes `vrem_b` plus frames `max_lstr`,
// 1800 frames a minute. Large orders given in frames spread into minutes one a step.

#include <string>

namespace holdout {

class ob_osn_str;

inline constexpr double frames_per_minute = 1800;

/// Moves one minute out of the frames while they hold more than a minute.
void carry_minute(ob_osn_str& b);
/// Takes one minute back into the frames once they have run out.
void borrow_minute(ob_osn_str& b);
/// Both, carry first, as most buildings do each step.
void carry_and_borrow(ob_osn_str& b);
/// The order has run out: no frames and no minutes left.
bool run_out(const ob_osn_str& b);

/// The timer as shown: minutes, " : ", seconds, a 0 padding seconds of one digit.
/// A timer at or below 0 shows 0 seconds.
std::string timer_text(double minutes, double frames);

}  // namespace holdout
