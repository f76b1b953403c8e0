#pragma once
// The wall-top posts' widened reach: a soldier posted on top of a wall fires down into a zone
// below and beyond the wall, deeper and wider the higher the post. Pure rules.

#include "engine/geometry.h"

namespace holdout {

/// A wall-top post: its side (-1 left, 1 right) and height step 1-5; side 0 for other posts.
struct WallTopPost {
    double side = 0;
    int step = 0;
};
/// The wall-top post an order kind (`aktiv_go`) names: 11-15 left, 21-25 right.
WallTopPost wall_top_post(double aktiv_go);

/// The zone a soldier at (x, y) on that post fires into, for his main weapon's range.
engine::Rect wall_top_zone(const WallTopPost& post, double x, double y, double range);

/// The two target-zone lines drawn for the selected soldier: offsets below him and out from
/// him on each side.
struct TargetLines {
    double y_lin1 = 5, x_lin11 = 50, x_lin12 = 0;  ///< left
    double y_lin2 = 5, x_lin21 = 50, x_lin22 = 0;  ///< right
};
TargetLines target_lines(double aktiv_go, double range);

}  // namespace holdout
