#pragma once
// The bright ring on the floor round the feet of the figure the player has picked: the
// selected soldier in the shelter and the battles, the picked squad's leader in the hall. It
// is drawn in two halves, the back one before the figure's body and the front one after, so
// that the figure stands inside it.

#include "engine/draw_list.h"

namespace holdout {

/// The picked figure's bright colour (his ring, and in a crowd his bars' frame and lead).
inline constexpr engine::Color pick_bright = engine::Color::hex(0xffd75e);
/// The dark edge under the bright strokes, so that they read on a light floor too.
inline constexpr engine::Color pick_shadow = engine::Color::hex(0x0e141b);

enum class RingHalf { back, front };

/// One half of the ring round the feet of a figure standing at (`x`, `floor_y`), room pixels,
/// `grow` times its size (a ring that answers a tap swells and settles back).
void draw_floor_ring(engine::Draw& d, double x, double floor_y, RingHalf half, double grow = 1);

}  // namespace holdout
