#include "game/skeleton/floor_ring.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/geometry.h"

namespace holdout {

namespace {

// Its half sizes, how far its middle stands over the floor line, and the strokes it is drawn
// with.
constexpr double ring_half_width = 24, ring_half_height = 7, ring_rise = 2;
constexpr int ring_steps = 24;

}  // namespace

void draw_floor_ring(engine::Draw& d, double x, double floor_y, RingHalf half, double grow) {
    const auto at = [&](int k) {
        const double a = 2 * std::numbers::pi * k / ring_steps;
        return engine::Point{x + grow * ring_half_width * std::cos(a),
                             floor_y - ring_rise + grow * ring_half_height * std::sin(a)};
    };
    // The front half runs under the feet on the screen (y downward), the back half over them.
    const int from = half == RingHalf::front ? 0 : ring_steps / 2;
    for (const auto& [width, colour] : {std::pair{5.0, pick_shadow}, std::pair{3.0, pick_bright}})
        for (int k = from; k < from + ring_steps / 2; ++k) {
            const engine::Point a = at(k), b = at(k + 1);
            d.line(a.x, a.y, b.x, b.y, width, colour, colour, 1);
        }
}

}  // namespace holdout
