/*
 * Adds up how much of the picture each draw request fills. Every sprite, filled rectangle and line
 * becomes a four-cornered shape in picture coordinates, is clipped to the picture and has its area
 * divided by the picture's. Sprite shares are gathered per sheet, rectangles and lines together,
 * and both also go into the grand total. Overlaps are not removed, since painting the same place
 * twice costs twice.
 */
#include "platform/fill_measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/letterbox.h"

namespace platform {

namespace {

struct Point {
    double x = 0, y = 0;
};

/// Cuts a convex polygon to the side of a line where `inside` holds.
template <class Inside, class Cross>
std::vector<Point> cut(const std::vector<Point>& in, Inside inside, Cross cross) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Point& a = in[i];
        const Point& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        // `cross` runs only when the ends lie on different sides, so the coordinate difference it
        // divides by cannot be zero.
        if (ia != ib) out.push_back(cross(a, b));
    }
    return out;
}

/// The area of a convex quad inside the picture.
double clipped_area(const Point (&quad)[4], const engine::Rect& r) {
    std::vector<Point> p(std::begin(quad), std::end(quad));
    auto at_x = [](double x) {
        // For a cut at x = 0, an edge from x = -10 to x = 30 is crossed a quarter of the way
        // along, and y is taken a quarter of the way too.
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto at_y = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    p = cut(
        p, [&](Point a) { return a.x >= r.left; }, at_x(r.left));
    if (!p.empty())
        p = cut(
            p, [&](Point a) { return a.x <= r.right; }, at_x(r.right));
    if (!p.empty())
        p = cut(
            p, [&](Point a) { return a.y >= r.top; }, at_y(r.top));
    if (!p.empty())
        p = cut(
            p, [&](Point a) { return a.y <= r.bottom; }, at_y(r.bottom));
    // Shoelace sum, twice the signed area. A 10 by 10 square at the origin adds 0 + 100 + 100 + 0
    // = 200, so 100. The sign depends on which way the corners go round, and a mirrored sprite
    // reverses that, hence the abs.
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

FillMeasure measure_fill(const engine::DrawList& list, const engine::Camera& camera, const engine::SheetTable& sheets) {
    // The picture at the view's own scale: 900 high.
    const double h = engine::Camera::rest_height, w = h * camera.aspect;
    const engine::Rect picture{0, 0, w, h};
    // Room requests follow the camera; the others are mapped by the aspect alone.
    const SpaceMap room = room_map(camera, picture), view = view_map(camera.aspect, picture);
    const double area = w * h;

    FillMeasure m;
    // One slot per sheet, indexed by sheet id, so sprites add up without a search.
    std::vector<FillMeasure::Sheet> per(sheets.size());
    for (const engine::DrawRequest& r : list.requests()) {
        const SpaceMap& s = r.space == engine::Space::room ? room : view;
        Point q[4];
        if (r.kind == engine::DrawRequest::Kind::sprite) {
            const engine::SpriteRequest& sp = r.sprite;
            const engine::SheetInfo* sheet = sheets.get(sp.sheet);
            // What the renderer skips costs nothing.
            if (sheet == nullptr || sp.frame < 0 || std::size_t(sp.frame) >= sheet->atlas.size() || sp.alpha <= 0)
                continue;
            const double rad = sp.angle * std::numbers::pi / 180, c = std::cos(rad), sn = std::sin(rad);
            const engine::Rect box = engine::stored_box(*sheet, sheet->atlas[std::size_t(sp.frame)]);
            const double xs[4] = {box.left, box.right, box.right, box.left};
            const double ys[4] = {box.top, box.top, box.bottom, box.bottom};
            for (int i = 0; i < 4; ++i) {
                // Scaling comes before turning, so the scale acts along the sprite's own axes. At
                // 90 degrees a point 10 to the right of the origin lands at y - 10, which is
                // upward here.
                const double px = xs[i] * sp.scale_x, py = ys[i] * sp.scale_y;
                q[i] = {s.x(sp.x + px * c + py * sn), s.y(sp.y - px * sn + py * c)};
            }
            // On a 1600 by 900 picture, an 800 by 450 box wholly in view adds 0.25.
            const double layers = clipped_area(q, picture) / area;
            auto& entry = per[std::size_t(sp.sheet)];
            entry.sheet = sp.sheet;
            entry.layers += layers;
            ++entry.sprites;
            m.layers += layers;
        } else if (r.kind == engine::DrawRequest::Kind::rect) {
            const engine::Rect& a = r.rect.rect;
            // Outlined rectangles are left out of the sum altogether.
            if (r.rect.outline || a.empty() || r.rect.alpha <= 0) continue;
            q[0] = {s.x(a.left), s.y(a.top)};
            q[1] = {s.x(a.right), s.y(a.top)};
            q[2] = {s.x(a.right), s.y(a.bottom)};
            q[3] = {s.x(a.left), s.y(a.bottom)};
            const double layers = clipped_area(q, picture) / area;
            m.rect_layers += layers;
            m.layers += layers;
        } else if (r.kind == engine::DrawRequest::Kind::line) {
            const engine::LineRequest& l = r.line;
            const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, length = std::sqrt(dx * dx + dy * dy);
            // The length test also guards the division below.
            if (length <= 0 || l.width <= 0 || l.alpha <= 0) continue;
            // Half the width along the line's normal, to each side. From (0, 0) to (30, 40) with
            // width 10 the length is 50 and the offset (-4, 3), so the first corner is (-4, 3) and
            // the last (4, -3).
            const double nx = -dy / length * l.width / 2, ny = dx / length * l.width / 2;
            q[0] = {s.x(l.x1 + nx), s.y(l.y1 + ny)};
            q[1] = {s.x(l.x2 + nx), s.y(l.y2 + ny)};
            q[2] = {s.x(l.x2 - nx), s.y(l.y2 - ny)};
            q[3] = {s.x(l.x1 - nx), s.y(l.y1 - ny)};
            const double layers = clipped_area(q, picture) / area;
            m.rect_layers += layers;
            m.layers += layers;
        }
    }
    // Sheets with no counted sprite are dropped; one whose sprites all lie off the picture stays,
    // with 0 layers.
    for (const FillMeasure::Sheet& e : per)
        if (e.sprites > 0) m.by_sheet.push_back(e);
    std::sort(m.by_sheet.begin(), m.by_sheet.end(),
              [](const FillMeasure::Sheet& a, const FillMeasure::Sheet& b) { return a.layers > b.layers; });
    return m;
}

}  // namespace platform
