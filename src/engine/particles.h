#pragma once
// Particle systems: types that describe a particle's life, emitters that place bursts in a
// region, and systems that hold the living particles at a drawing depth. Everything here
// draws from the particle generator, never the rules' one.

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/random.h"
#include "engine/sheet_info.h"

namespace engine {

class DrawList;

struct Range {
    double min = 0, max = 0;
};

enum class FrameMode : std::uint8_t { random_kept, first, play_once };
enum class Region : std::uint8_t { ellipse, line };
enum class Spread : std::uint8_t { even, gaussian, inverse_gaussian };

/// How one kind of particle lives. Directions in degrees, counterclockwise (90 is up).
struct ParticleType {
    SheetId image = SheetId::none;
    FrameMode frames = FrameMode::random_kept;
    Range speed;
    double speed_change = 0;
    Range direction;
    double direction_change = 0;
    double gravity = 0;  ///< pixels per frame per frame
    double gravity_direction = 270;
    Range size;
    double size_change = 0;
    Range life;  ///< frames
    double alpha_start = 1, alpha_middle = 1, alpha_end = 1;
    int trail_type = -1;  ///< a type released every frame at each particle's position
    int trail_count = 0;
};

using ParticleTypeId = int;
using ParticleSystemId = int;

class Particles {
public:
    /// `sheets` tells how many frames each image has; without it every particle shows frame 0.
    explicit Particles(Random& random, const SheetTable* sheets = nullptr) : random_(random), sheets_(sheets) {}

    ParticleTypeId add_type(const ParticleType& t);
    ParticleSystemId add_system(double depth);

    /// Releases `count` particles in `area`: the ellipse inscribed in it, or the
    /// horizontal line across its middle from left to right. `tint` colours them and the
    /// trails they leave (white draws the image as it is).
    void burst(ParticleSystemId system, ParticleTypeId type, Region region, Spread spread, const Rect& area, int count,
               Color tint = Color::white());

    /// One frame of life for every particle.
    void advance();
    /// Records every system's particles, deepest system first, interleaved by the world
    /// with instances of the same depth band.
    void draw_system(ParticleSystemId system, DrawList& list) const;
    double depth(ParticleSystemId system) const;
    std::size_t system_count() const { return systems_.size(); }
    std::size_t live_count() const;
    /// Removes every living particle; types and systems stay.
    void clear();

private:
    struct Particle {
        ParticleTypeId type = 0;
        double x = 0, y = 0, speed = 0, direction = 0, size = 1;
        double vx_gravity = 0, vy_gravity = 0;
        double age = 0, life = 1;  ///< frames
        double frame_pick = 0;     ///< 0..1, which frame of the image a random-frame particle keeps
        Color tint = Color::white();
    };
    struct System {
        double depth = 0;
        std::vector<Particle> live;
    };
    void spawn(System& s, ParticleTypeId type, double x, double y, Color tint);
    Point place(Region region, Spread spread, const Rect& area);
    double spread_value(Spread spread);
    void release_trails(System& s);
    int frame_of(const Particle& p, const ParticleType& t) const;
    Random& random_;
    const SheetTable* sheets_ = nullptr;
    std::vector<ParticleType> types_;
    std::vector<System> systems_;
};

}  // namespace engine
