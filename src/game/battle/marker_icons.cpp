#include "game/battle/marker_icons.h"

#include <cmath>
#include <utility>

#include "engine/draw_list.h"
#include "game/battle/tap_marker.h"

namespace holdout {

namespace {

constexpr engine::Color plate = engine::Color::hex(0x1c232b);
constexpr engine::Color edge = engine::Color::hex(0xffc46b);
constexpr engine::Color sign = engine::Color::hex(0xf2efe6);
constexpr engine::Color danger = engine::Color::hex(0xd8433a);
constexpr engine::Color rust = engine::Color::hex(0xa4552f);
constexpr engine::Color stone = engine::Color::hex(0x8d949c);
constexpr engine::Color locked_grey = engine::Color::hex(0x8a8f96);
constexpr engine::Color night = engine::Color::hex(0x0e141b);
constexpr engine::Color frost = engine::Color::hex(0xdfe8ee);
constexpr engine::Color sand = engine::Color::hex(0xc7a867);
constexpr engine::Color sand_seam = engine::Color::hex(0x8c7443);
constexpr double half = marker_icon_half;

/// Shapes in the icon's own units (-22..22), placed and scaled around its centre.
struct Pen {
    engine::Draw& d;
    double cx, cy, s, alpha;

    void rect(double l, double t, double r, double b, engine::Color c, bool outline = false) const {
        d.rect({cx + l * s, cy + t * s, cx + r * s, cy + b * s}, c, alpha, outline);
    }
    void line(double x1, double y1, double x2, double y2, double w, engine::Color c) const {
        d.line(cx + x1 * s, cy + y1 * s, cx + x2 * s, cy + y2 * s, w * s, c, c, alpha);
    }
};

void hammer(const Pen& p) {
    p.line(-10, 12, 8, -6, 5, sign);
    p.rect(0, -16, 16, -6, edge);
}

void spikes(const Pen& p) {
    for (double x = -14; x <= 10; x += 8) {
        p.line(x, 12, x + 4, -10, 3, sign);
        p.line(x + 4, -10, x + 8, 12, 3, sign);
    }
    p.line(-16, 13, 16, 13, 3, edge);
}

/// A ring of short strokes around (x, y), `r` across half.
void ring(const Pen& p, double x, double y, double r, double w, engine::Color c) {
    constexpr int segments = 16;
    constexpr double turn = 6.283185307179586 / segments;
    for (int i = 0; i < segments; ++i)
        p.line(x + r * std::cos(i * turn), y + r * std::sin(i * turn), x + r * std::cos((i + 1) * turn),
               y + r * std::sin((i + 1) * turn), w, c);
}

/// A round gun sight of radius `r` centred on (x, y): the ring, its three ticks and the red dot.
void gun_sight(const Pen& p, double x, double y, double r) {
    ring(p, x, y, r, 4, sign);
    p.line(x, y - r - 4, x, y - r + 3, 3, edge);
    p.line(x - r - 7, y, x - r, y, 3, edge);
    p.line(x + r, y, x + r + 7, y, 3, edge);
    p.rect(x - 2, y - 2, x + 2, y + 2, danger);
}

/// A bold gun sight over a row of sandbags: a place to stand and shoot from. A plain arrow
/// here read as "go down", and soldiers were left idle beside their posts. The bags are sand,
/// not stone, so that the post never reads as a heap of rubble.
void post(const Pen& p) {
    gun_sight(p, 0, -5, 10);
    for (const double l : {-18.0, -6.0, 6.0}) {
        p.rect(l, 10, l + 11, 17, sand);
        p.line(l + 2, 13.5, l + 9, 13.5, 1, sand_seam);
    }
}

void crosshair(const Pen& p) {
    p.rect(-12, -12, 12, 12, sign, true);
    p.line(0, -17, 0, 17, 3, edge);
    p.line(-17, 0, 17, 0, 3, edge);
}

void magnifier(const Pen& p) {
    p.rect(-13, -13, 5, 5, sign, true);
    p.rect(-12, -12, 4, 4, sign, true);
    p.line(4, 4, 14, 14, 5, edge);
}

void bricks(const Pen& p) {
    p.rect(-16, -12, -1, -3, rust);
    p.rect(1, -12, 16, -3, rust);
    p.rect(-8, -1, 8, 8, rust);
    p.rect(-16, -1, -10, 8, rust);
    p.rect(10, -1, 16, 8, rust);
    p.line(-16, 12, 16, 12, 3, sign);
}

void car(const Pen& p) {
    p.rect(-16, -4, 16, 8, sign);
    p.rect(-8, -12, 8, -4, sign);
    p.rect(-12, 7, -5, 14, edge);
    p.rect(5, 7, 12, 14, edge);
}

/// A heap of broken stones with a shovel stuck in its side: a pile to clear, told apart from
/// the wall's laid courses of bricks at a glance.
void rubble(const Pen& p) {
    p.rect(-18, 7, -8, 14, stone);
    p.rect(-7, 5, 4, 14, rust);
    p.rect(5, 8, 13, 14, stone);
    p.rect(-13, -1, -3, 6, rust);
    p.rect(-2, -3, 7, 4, stone);
    p.rect(-7, -9, 1, -2, stone);
    p.line(9, -17, 14, 2, 3, edge);
    p.rect(11, 1, 18, 10, edge);
}

/// A heap of broken stones with a shovel stuck in it, and the post it buries only as a small
/// crossed sight with its red dot (or the roof post's crosshair) peeping out at its corner: a post under rubble, which
/// the soldier clears and then holds. Drawn with the plain post's big sight it read as the same
/// marker, and newcomers took every post for a pile to dig. The small sight is frost-pale over
/// a dark rim, never the stones' grey: in their grey it read as one more stone, and on a dark
/// room the corner looked empty.
void buried_post(const Pen& p, bool roof) {
    for (const auto& [width, colour] : {std::pair{5.0, night}, std::pair{2.5, frost}}) {
        if (roof) {
            // The roof post's square crosshair.
            p.line(-16, -16, -8, -16, width, colour);
            p.line(-16, -8, -8, -8, width, colour);
            p.line(-16, -16, -16, -8, width, colour);
            p.line(-8, -16, -8, -8, width, colour);
            p.line(-12, -20, -12, -4, width, colour);
            p.line(-20, -12, -4, -12, width, colour);
        } else {
            // A ring crossed through its middle: with its ticks only outside the ring it read
            // as a gear, and newcomers took the heap for scrap to dig, not a post to hold.
            ring(p, -12, -12, 6, width, colour);
            p.line(-12, -21, -12, -3, width, colour);
            p.line(-21, -12, -3, -12, width, colour);
        }
    }
    p.rect(-14, -14, -10, -10, danger);  // the sight's red dot, as on the plain post's
    // Three courses of stones stepping up into a mound.
    p.rect(-19, 10, -11, 18, stone);
    p.rect(-10, 10, -1, 18, rust);
    p.rect(0, 10, 8, 18, stone);
    p.rect(9, 11, 15, 18, rust);
    p.rect(-15, 3, -7, 9, rust);
    p.rect(-6, 2, 3, 9, stone);
    p.rect(4, 4, 11, 9, stone);
    p.rect(-9, -4, -2, 1, stone);
    p.rect(-1, -3, 6, 1, rust);
    p.rect(-5, -9, 1, -5, stone);
    // The shovel driven into the heap's flank.
    p.line(18, -17, 15, 2, 3, edge);
    p.line(14, -17, 21, -17, 3, edge);
    p.rect(11, 1, 19, 9, edge);
}

void flag(const Pen& p) {
    p.line(-10, -15, -10, 15, 4, sign);
    p.rect(-9, -15, 12, -2, danger);
}

void draw_sign(const Pen& p, MarkerIcon icon) {
    switch (icon) {
        case MarkerIcon::building:
            hammer(p);
            break;
        case MarkerIcon::trap:
            spikes(p);
            break;
        case MarkerIcon::roof_post:
            crosshair(p);
            break;
        case MarkerIcon::search:
            magnifier(p);
            break;
        case MarkerIcon::wall:
            bricks(p);
            break;
        case MarkerIcon::garage:
            car(p);
            break;
        case MarkerIcon::debris:
            rubble(p);
            break;
        case MarkerIcon::mission:
            flag(p);
            break;
        case MarkerIcon::post:
        default:
            post(p);
            break;
    }
}

}  // namespace

void draw_marker_icon(engine::Draw& d, MarkerIcon icon, double x, double y, double scale, double alpha) {
    const Pen p{d, x, y, scale, alpha};
    p.rect(-half, -half, half, half, plate);
    p.rect(-half, -half, half, half, edge, true);
    draw_sign(p, icon);
}

void draw_locked_marker_icon(engine::Draw& d, MarkerIcon icon, double x, double y, double scale, double alpha) {
    const Pen p{d, x, y, scale, alpha};
    p.rect(-half, -half, half, half, plate);
    p.rect(-half, -half, half, half, locked_grey, true);
    // The sign dimmed but plain, with a small padlock in its corner: a padlock filling the
    // plate told nothing of what spot it was, and beside a wall spot it read as that wall locked.
    draw_sign(Pen{d, x - 4 * scale, y - 4 * scale, scale * 0.8, alpha * 0.55}, icon);
    const Pen lock{d, x + 12 * scale, y + 11 * scale, scale * 0.55, alpha};
    lock.rect(-15, -19, 15, 16, plate);
    lock.line(-6, -4, -6, -11, 3, locked_grey);
    lock.line(6, -4, 6, -11, 3, locked_grey);
    lock.line(-6, -11, 0, -15, 3, locked_grey);
    lock.line(6, -11, 0, -15, 3, locked_grey);
    lock.rect(-11, -4, 11, 12, locked_grey);
    lock.rect(-2, 0, 2, 7, plate);
}

void draw_buried_post(engine::Draw& d, bool roof, double x, double y, double scale, double alpha) {
    const Pen p{d, x, y, scale, alpha};
    p.rect(-half, -half, half, half, plate);
    p.rect(-half, -half, half, half, edge, true);
    buried_post(p, roof);
}

void draw_pause_sign(engine::Draw& d, double x, double y, double scale, double alpha) {
    const Pen p{d, x, y, scale, alpha};
    p.rect(-half, -half, half, half, plate);
    p.rect(-half, -half, half, half, edge, true);
    p.rect(-11, -13, -3, 13, edge);
    p.rect(3, -13, 11, 13, edge);
}

void draw_marker_pin(engine::Draw& d, double x, double y, double height, double scale, double alpha) {
    d.line(x, y, x, y - height * scale, 3 * scale, edge, edge, alpha);
    d.rect({x - 4 * scale, y - 2 * scale, x + 4 * scale, y + 2 * scale}, edge, alpha);
}

void draw_marker_beyond(engine::Draw& d, double x, double y, double side, double scale, double alpha) {
    const Pen p{d, x, y, scale, alpha};
    for (const auto& [width, colour] : {std::pair{7.0, plate}, std::pair{3.0, edge}}) {
        p.line(-side * 14, 0, side * 20, 0, width, colour);
        p.line(side * 12, -7, side * 20, 0, width, colour);
        p.line(side * 12, 7, side * 20, 0, width, colour);
    }
}

void draw_marker_hanging_pin(engine::Draw& d, double x, double y, double height, double scale, double alpha) {
    const double top = y - height * scale, head = 7 * scale;
    d.line(x, y, x, top, 3 * scale, edge, edge, alpha);
    d.line(x - head, top + head, x, top, 3 * scale, edge, edge, alpha);
    d.line(x + head, top + head, x, top, 3 * scale, edge, edge, alpha);
}

void draw_marker_sinking_pin(engine::Draw& d, double x, double y, double height, double scale, double alpha) {
    // Edged in the plate's colour as the arrow out to a side is: down by the bar's buttons and
    // over the room's clutter a bare amber head was lost.
    const double foot = y + height * scale, head = 9 * scale;
    for (const auto& [width, colour] : {std::pair{7.0, plate}, std::pair{3.0, edge}}) {
        d.line(x, y, x, foot, width * scale, colour, colour, alpha);
        d.line(x - head, foot - head, x, foot, width * scale, colour, colour, alpha);
        d.line(x + head, foot - head, x, foot, width * scale, colour, colour, alpha);
    }
}

void draw_search_badge(engine::Draw& d, double x, double y, double scale, double alpha) {
    const Pen p{d, x, y, scale, alpha * 0.8};
    p.rect(-26, -1, 26, search_badge_depth, engine::Color::black());
}

}  // namespace holdout
