#pragma once
// The shade of a figure inside a ladder shaft, and how it is drawn.

#include "engine/geometry.h"

namespace holdout {

/// The shade the rules give a figure inside a ladder shaft: a climber's tint while he is on the
/// ladder and until he has stepped off.
inline constexpr engine::Color shaft_shade{21, 21, 21};
/// What a figure in a shaft is drawn with. Our shafts stand open in the room's back wall, behind
/// every figure, so the shade is only a cool dimming: drawn near black, a climber (or a body
/// dropping down the shaft) would read as a hole rather than a person.
inline constexpr engine::Color shaft_drawn{196, 202, 214};

/// The tint a figure is drawn with for the tint its rules give it: the shaft's shade, or black
/// while `dropping_in_shaft` (a body falling from a ladder), draws as `shaft_drawn`; any other
/// tint (white, a body's charring) as it is.
engine::Color drawn_tint(engine::Color tint, bool dropping_in_shaft = false);

}  // namespace holdout
