/*
 * Draws a cross over a card plate in its refused look, all sized from one centre and radius.
 */
#include "game/core/cancel_cards.h"

#include "engine/world.h"

namespace holdout {

namespace {

constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);

}  // namespace

void draw_cancel_mark(engine::Draw& d, double x, double y, double radius, double alpha) {
    const engine::Rect r{x - radius, y - radius, x + radius, y + radius};
    draw_card_plate(d, r, CardLook::refused, alpha);
    const double a = radius * 0.45;
    // Both dark strokes come before the light ones; otherwise the second dark stroke would cut
    // across the first light one.
    d.line(x - a, y - a, x + a, y + a, 11, ink, ink, alpha);
    d.line(x - a, y + a, x + a, y - a, 11, ink, ink, alpha);
    d.line(x - a, y - a, x + a, y + a, 6, paper, paper, alpha);
    d.line(x - a, y + a, x + a, y - a, 6, paper, paper, alpha);
}

}  // namespace holdout
