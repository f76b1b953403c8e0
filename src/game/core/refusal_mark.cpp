#include "game/core/refusal_mark.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"
#include "game/research/card_drawing.h"

namespace holdout {

namespace {
// A ring with a slash, view px: large enough to read over a card, small enough to leave the
// tapped picture readable through it.
constexpr double ring_radius = 22;
constexpr double ring_width = 5;
constexpr int ring_segments = 20;
// The ring grows from this part of its size as it fades.
constexpr double start_size = 0.7;
// A dark edge under the red keeps the mark readable on red and amber plates.
constexpr double edge_width = 3;
}  // namespace

void RefusalMark::note_tap(double view_x, double view_y) {
    tap_x_ = view_x;
    tap_y_ = view_y;
}

void RefusalMark::show() {
    x_ = tap_x_;
    y_ = tap_y_;
    left_ = lasts;
}

void RefusalMark::age(double seconds) {
    left_ = std::max(0.0, left_ - seconds);
}

void RefusalMark::draw(engine::Draw& d) const {
    if (left_ <= 0) return;
    const engine::Space before = d.space();
    d.set_space(engine::Space::view);
    const double t = 1 - left_ / lasts;  // 0 at the tap, 1 when gone
    const double alpha = 1 - t * t;
    const double r = ring_radius * (start_size + (1 - start_size) * t);
    const double slash = r * std::numbers::sqrt2 / 2;
    // The dark edge of every stroke goes down before the red, so that no joint is crossed.
    for (const bool edge : {true, false}) {
        const double w = edge ? ring_width + edge_width : ring_width;
        const engine::Color c = edge ? palette::night : palette::danger;
        const double a = edge ? alpha * 0.8 : alpha;
        for (int i = 0; i < ring_segments; ++i) {
            const double a1 = 2 * std::numbers::pi * i / ring_segments;
            const double a2 = 2 * std::numbers::pi * (i + 1) / ring_segments;
            d.line(x_ + r * std::cos(a1), y_ + r * std::sin(a1), x_ + r * std::cos(a2), y_ + r * std::sin(a2), w, c, c,
                   a);
        }
        d.line(x_ - slash, y_ - slash, x_ + slash, y_ + slash, w, c, c, a);
    }
    d.set_space(before);
}

}  // namespace holdout
