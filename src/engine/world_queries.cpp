// Queries by family: every one walks only the family's own list, oldest first.

#include <algorithm>

#include "engine/world.h"

namespace engine {

namespace {

// Answers spatial questions about one family: which member stands nearest a point, and which boxes
// meet a point, segment, rectangle or circle. The searches get their list from family(), treat a
// missing one as no result, and pass over members that are dead or inactive. Shape searches then
// leave the choice of geometric test to matches().
bool usable(const Instance* p) {
    return p->alive() && p->active();
}

// Clips the segment against the box (edges included); true when any part lies inside.
bool segment_hits(const Rect& r, double x1, double y1, double x2, double y2) {
    // The part still inside, as fractions of the segment; each edge narrows it. For x 0..10, a
    // level segment from -5 to 15 keeps 0.25..0.75.
    double t0 = 0, t1 = 1;
    auto clip = [&](double p, double q) {
        // Parallel to this edge, so dividing is impossible; the sign of q alone decides. A
        // zero-length segment thus becomes a point test.
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    const double dx = x2 - x1, dy = y2 - y1;
    return clip(-dx, x1 - r.left) && clip(dx, r.right - x1) && clip(-dy, y1 - r.top) && clip(dy, r.bottom - y1);
}

bool circle_hits(const Rect& r, double cx, double cy, double radius) {
    // Squaring below would otherwise turn a negative radius into a positive reach.
    if (radius < 0) return false;
    // Offset to the box's nearest point, zero on an axis where the centre lies within.
    const double nx = std::clamp(cx, r.left, r.right) - cx;
    const double ny = std::clamp(cy, r.top, r.bottom) - cy;
    return nx * nx + ny * ny <= radius * radius;
}

bool matches(const Rect& box, const World::Shape& s) {
    if (box.empty()) return false;
    switch (s.kind) {
        case World::Shape::Kind::point:
            return box.contains(s.a, s.b);
        case World::Shape::Kind::segment:
            return segment_hits(box, s.a, s.b, s.c, s.d);
        case World::Shape::Kind::rect: {
            // The two corners may come in any order.
            const Rect r{std::min(s.a, s.c), std::min(s.b, s.d), std::max(s.a, s.c), std::max(s.b, s.d)};
            return box.overlaps(r);
        }
        case World::Shape::Kind::circle:
            return circle_hits(box, s.a, s.b, s.c);
    }
    return false;
}

}  // namespace

const std::vector<Instance*>* World::family(TypeId id) const {
    auto it = families_.find(id);
    return it == families_.end() ? nullptr : &it->second.members;
}

Instance* World::nearest_in(TypeId id, double x, double y) const {
    const std::vector<Instance*>* members = family(id);
    if (members == nullptr) return nullptr;
    Instance* best = nullptr;
    // Never compared until best is set, so the starting zero cannot win.
    double best_d2 = 0;
    for (Instance* p : *members) {
        if (!usable(p)) continue;
        const double dx = p->x - x, dy = p->y - y;
        const double d2 = dx * dx + dy * dy;
        if (best == nullptr || d2 < best_d2) best = p, best_d2 = d2;  // ties go to the oldest
    }
    return best;
}

// A null skip excludes nobody.
Instance* World::first_matching(TypeId id, const Shape& s, const Instance* skip) const {
    const std::vector<Instance*>* members = family(id);
    if (members == nullptr) return nullptr;
    for (Instance* p : *members)
        if (p != skip && usable(p) && matches(p->bbox(), s)) return p;
    return nullptr;
}

// The result is its own list of pointers, so later changes to the family's list leave it as it
// was.
std::vector<Instance*> World::all_matching(TypeId id, const Shape& s, const Instance* skip) const {
    std::vector<Instance*> out;
    const std::vector<Instance*>* members = family(id);
    if (members == nullptr) return out;
    for (Instance* p : *members)
        if (p != skip && usable(p) && matches(p->bbox(), s)) out.push_back(p);
    return out;
}

}  // namespace engine
