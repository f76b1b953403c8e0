#include "game/soldiers/wall_top_zone.h"

#include <array>
#include <cmath>

namespace holdout {

namespace {

// How far beyond the main weapon's range each height reaches.
constexpr std::array<double, 5> reach_factor{1.25, 1.3, 1.3, 1.35, 1.4};
// The zone rises this far above the post and sinks 250 px a step (and 5 more) below it.
constexpr double above = 105, per_step = 250, below_extra = 5;
// Where the drawn lines begin: the right wall's start at its zone, the left wall's a step on.
constexpr std::array<double, 5> left_line_from{100, 150, 200, 250, 250};

double far_edge(int step, double range) {
    return std::ceil(range * reach_factor[static_cast<std::size_t>(step - 1)]);
}

}  // namespace

WallTopPost wall_top_post(double aktiv_go) {
    const int k = static_cast<int>(aktiv_go);
    if (k >= 11 && k <= 15) return {-1, k - 10};
    if (k >= 21 && k <= 25) return {1, k - 20};
    return {};
}

engine::Rect wall_top_zone(const WallTopPost& post, double x, double y, double range) {
    const double near = 50.0 * post.step, far = far_edge(post.step, range);
    const double top = y - above, bottom = y + per_step * post.step + below_extra;
    if (post.side < 0) return {x - far, top, x - near, bottom};
    return {x + near, top, x + far, bottom};
}

TargetLines target_lines(double aktiv_go, double range) {
    TargetLines t;
    t.x_lin12 = t.x_lin22 = range;
    const WallTopPost post = wall_top_post(aktiv_go);
    if (post.side == 0) return t;
    const double down = per_step * post.step + below_extra, far = far_edge(post.step, range);
    if (post.side < 0) {
        t.y_lin1 = down;
        t.x_lin11 = left_line_from[static_cast<std::size_t>(post.step - 1)];
        t.x_lin12 = far;
    } else {
        t.y_lin2 = down;
        t.x_lin21 = 50.0 * post.step;
        t.x_lin22 = far;
    }
    return t;
}

}  // namespace holdout
