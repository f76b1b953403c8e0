// Particle systems. A particle moves by its speed along its direction, plus the velocity
// gravity has built up; each frame its speed, direction and size change by fixed amounts.
// It dies when its age reaches its life. Living particles with a trail release new
// particles of the trail type at their own position every frame.

#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_list.h"

namespace engine {
namespace {

double cos_deg(double a) {
    return std::cos(a * std::numbers::pi / 180.0);
}
// Directions count counterclockwise on a screen whose y runs down, hence the minus.
double screen_sin_deg(double a) {
    return -std::sin(a * std::numbers::pi / 180.0);
}

double between(Random& r, const Range& range) {
    return range.min + r.random(1.0) * (range.max - range.min);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

/// Opacity through a life: start, middle and end, straight lines in between.
double alpha_at(const ParticleType& t, double age, double life) {
    double f = life > 0 ? std::clamp(age / life, 0.0, 1.0) : 1.0;
    double a = f < 0.5 ? lerp(t.alpha_start, t.alpha_middle, f * 2) : lerp(t.alpha_middle, t.alpha_end, f * 2 - 1);
    return std::clamp(a, 0.0, 1.0);
}

}  // namespace

ParticleTypeId Particles::add_type(const ParticleType& t) {
    types_.push_back(t);
    return static_cast<ParticleTypeId>(types_.size() - 1);
}

ParticleSystemId Particles::add_system(double depth) {
    systems_.push_back(System{depth, {}});
    return static_cast<ParticleSystemId>(systems_.size() - 1);
}

double Particles::depth(ParticleSystemId system) const {
    if (system < 0 || static_cast<std::size_t>(system) >= systems_.size()) return 0;
    return systems_[static_cast<std::size_t>(system)].depth;
}

std::size_t Particles::live_count() const {
    std::size_t n = 0;
    for (const System& s : systems_) n += s.live.size();
    return n;
}

void Particles::clear() {
    for (System& s : systems_) s.live.clear();
}

/// A value in -1..1. Even: flat. Gaussian: the mean of four draws, crowding the middle.
/// Inverse gaussian: the same folded outwards, crowding the edges.
double Particles::spread_value(Spread spread) {
    if (spread == Spread::even) return random_.random(1.0) * 2 - 1;
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += random_.random(1.0);
    double g = sum / 2 - 1;
    if (spread == Spread::gaussian) return g;
    return g < 0 ? -1 - g : 1 - g;
}

Point Particles::place(Region region, Spread spread, const Rect& area) {
    double cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
    double rx = area.width() / 2, ry = area.height() / 2;
    if (region == Region::line) return {cx + spread_value(spread) * rx, cy};
    // In the ellipse: a direction, and a distance from the middle by the spread. An even
    // spread takes the root so that the area, not the radius, is covered evenly.
    double angle = random_.random(360.0);
    double r = spread == Spread::even ? std::sqrt(random_.random(1.0)) : std::abs(spread_value(spread));
    return {cx + r * rx * cos_deg(angle), cy + r * ry * screen_sin_deg(angle)};
}

void Particles::burst(ParticleSystemId system, ParticleTypeId type, Region region, Spread spread, const Rect& area,
                      int count, Color tint) {
    if (system < 0 || static_cast<std::size_t>(system) >= systems_.size()) return;
    if (type < 0 || static_cast<std::size_t>(type) >= types_.size()) return;
    System& s = systems_[static_cast<std::size_t>(system)];
    for (int i = 0; i < count; ++i) {
        Point p = place(region, spread, area);
        spawn(s, type, p.x, p.y, tint);
    }
}

void Particles::spawn(System& s, ParticleTypeId type, double x, double y, Color tint) {
    const ParticleType& t = types_[static_cast<std::size_t>(type)];
    Particle p;
    p.type = type;
    p.x = x;
    p.y = y;
    p.speed = between(random_, t.speed);
    p.direction = between(random_, t.direction);
    p.size = between(random_, t.size);
    p.life = between(random_, t.life);
    p.frame_pick = t.frames == FrameMode::random_kept ? random_.random(1.0) : 0.0;
    p.tint = tint;
    s.live.push_back(p);
}

void Particles::advance() {
    for (System& s : systems_) {
        for (Particle& p : s.live) {
            const ParticleType& t = types_[static_cast<std::size_t>(p.type)];
            p.vx_gravity += t.gravity * cos_deg(t.gravity_direction);
            p.vy_gravity += t.gravity * screen_sin_deg(t.gravity_direction);
            p.x += p.speed * cos_deg(p.direction) + p.vx_gravity;
            p.y += p.speed * screen_sin_deg(p.direction) + p.vy_gravity;
            // A slowing particle stops; it does not turn round.
            p.speed = std::max(0.0, p.speed + t.speed_change);
            p.direction += t.direction_change;
            p.size += t.size_change;
            p.age += 1;
        }
        std::erase_if(s.live, [](const Particle& p) { return p.age >= p.life; });
        release_trails(s);
    }
}

void Particles::release_trails(System& s) {
    // Only the particles alive before this release leave trails now; the new ones join next frame.
    const std::size_t living = s.live.size();
    for (std::size_t i = 0; i < living; ++i) {
        const ParticleType& t = types_[static_cast<std::size_t>(s.live[i].type)];
        if (t.trail_count <= 0 || t.trail_type < 0 || static_cast<std::size_t>(t.trail_type) >= types_.size()) continue;
        // copied: spawning may move the vector
        const double x = s.live[i].x, y = s.live[i].y;
        const Color tint = s.live[i].tint;
        for (int k = 0; k < t.trail_count; ++k) spawn(s, t.trail_type, x, y, tint);
    }
}

int Particles::frame_of(const Particle& p, const ParticleType& t) const {
    // The table is indexed by sheet id.
    const auto index = static_cast<std::size_t>(t.image);
    int frames = sheets_ && index < sheets_->all().size() ? std::max(1, sheets_->all()[index].frames) : 1;
    double f = 0;
    if (t.frames == FrameMode::random_kept) f = p.frame_pick * frames;
    if (t.frames == FrameMode::play_once) f = p.life > 0 ? p.age / p.life * frames : 0;
    return std::clamp(static_cast<int>(std::floor(f)), 0, frames - 1);
}

void Particles::draw_system(ParticleSystemId system, DrawList& list) const {
    if (system < 0 || static_cast<std::size_t>(system) >= systems_.size()) return;
    for (const Particle& p : systems_[static_cast<std::size_t>(system)].live) {
        const ParticleType& t = types_[static_cast<std::size_t>(p.type)];
        DrawRequest& r = list.add();
        r.kind = DrawRequest::Kind::sprite;
        r.space = Space::room;
        r.sprite.sheet = t.image;
        r.sprite.frame = frame_of(p, t);
        r.sprite.x = p.x;
        r.sprite.y = p.y;
        r.sprite.scale_x = p.size;
        r.sprite.scale_y = p.size;
        r.sprite.alpha = alpha_at(t, p.age, p.life);
        r.sprite.tint = p.tint;
    }
}

}  // namespace engine
