#include "game/core/cancel_cards.h"

#include "engine/world.h"

namespace holdout {

namespace {

constexpr double card_depth = -9100;

constexpr engine::Color ink = engine::Color::hex(0x0e141b);
constexpr engine::Color paper = engine::Color::hex(0xf2efe6);

}  // namespace

void draw_cancel_mark(engine::Draw& d, double x, double y, double radius, double alpha) {
    const engine::Rect r{x - radius, y - radius, x + radius, y + radius};
    draw_card_plate(d, r, CardLook::refused, alpha);
    const double a = radius * 0.45;
    d.line(x - a, y - a, x + a, y + a, 11, ink, ink, alpha);
    d.line(x - a, y + a, x + a, y - a, 11, ink, ink, alpha);
    d.line(x - a, y - a, x + a, y + a, 6, paper, paper, alpha);
    d.line(x - a, y + a, x + a, y - a, 6, paper, paper, alpha);
}

void ob_otmen_k1::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_otmen_k1::style() const {
    CardStyle s;
    s.anchor = CardAnchor::centre;
    s.tap_cue = false;
    return s;
}

bool ob_otmen_k1::act() {
    close_layer<ob_knop_1>(world());
    return true;
}

void ob_otmen_k1::draw_card(engine::Draw& d, double x, double y, double alpha) {
    draw_cancel_mark(d, x, y, half_w, alpha);
}

void ob_otmen_k2::create() {
    osn_knop::create();
    depth = card_depth;
    box = engine::Rect{-half_w, -half_h, half_w, half_h};
}

CardStyle ob_otmen_k2::style() const {
    CardStyle s;
    s.anchor = CardAnchor::bottom_right;
    return s;
}

bool ob_otmen_k2::act() {
    close_layer<ob_knop_2>(world());
    return true;
}

void ob_otmen_k2::draw_card(engine::Draw& d, double x, double y, double alpha) {
    draw_cancel_mark(d, x, y, half_h, alpha);
}

}  // namespace holdout
