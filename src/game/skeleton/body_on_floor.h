#pragma once
// A body lying on a floor is drawn on it, not into it.

#include <cstddef>

#include "engine/draw_list.h"

namespace holdout {

/// How far a picture may reach below the floor line before a lying body is lifted: the boots
/// of a standing figure reach about as far.
inline constexpr double floor_give = 3;

/// Draws a body that lies on the floor line at `floor_y` with `draw_body`, then lifts all it
/// drew by as much as its pictures reach further below that line than `floor_give`. Its pose
/// and its sink stay as they are; only where it is drawn moves, so that a limb the lying pose
/// swings downward rests on the floor instead of sinking into it.
template <class DrawBody>
void draw_on_floor(engine::Draw& d, double floor_y, DrawBody&& draw_body) {
    const std::size_t mark = d.recorded();
    draw_body();
    const double below = d.lowest_sprite_y(mark) - floor_y - floor_give;
    if (below > 0) d.move_sprites_since(mark, -below);
}

}  // namespace holdout
