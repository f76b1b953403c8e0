#pragma once
// Where a picture of the room stands so that the battle's own panels leave it whole: just
// inside the view's side edge that would cut it, and over the soldier panel and the soldier
// bar's buttons that would be drawn over it.

#include <vector>

#include "engine/geometry.h"

namespace engine {
class World;
}

namespace holdout {

/// The x of a picture `half` wide either side of x, moved just inside the view's left or right
/// edge when that edge would cut it; one wholly beyond the edge (or wider than the view) stays.
double inside_view_x(const engine::World& w, double x, double half);

/// How far a picture over `r` (room pixels) moves sideways to stand clear of the wave panel at
/// the top of the view, which is drawn over it: to the nearer side, a little way off the
/// panel's rim; 0 where the panel does not reach it.
double beside_wave_panel(const engine::World& w, const engine::Rect& r);

/// A panel drawn over the room's bottom, in room pixels, and the room a picture lifted over it
/// keeps above its top edge.
struct BottomCover {
    engine::Rect rect;
    double gap;
};

/// The covers in the order a picture is lifted over them: the selected soldier's panel, then
/// each button of the soldier bar.
std::vector<BottomCover> bottom_covers(const engine::World& w);

}  // namespace holdout
