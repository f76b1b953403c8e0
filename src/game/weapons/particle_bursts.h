#pragma once
// Particle bursts: blood, sparks, dust, flame, blasts, acid and electric discharges. The
// particle manager builds one particle system per effect kind once and keeps a small budget
// that bounds how many bursts start in a crowded frame; every effect goes through one call.

#include <array>

#include "engine/geometry.h"

namespace engine {
class World;
class Particles;
}  // namespace engine

namespace holdout {

/// Particle kind codes of the bursts (13 shows nothing).
enum class BurstKind : int {
    blood_a = 1,
    blood_a_wide = 2,
    blood_b = 3,
    blood_b_wide = 4,
    sparks = 5,
    sparks_wide = 6,
    dust = 7,
    dust_wide = 8,
    flame = 9,
    large_explosion = 10,
    small_explosion = 11,
    acid = 12,
    none = 13,
    electric_overload = 14,
    electric_blast = 15,
    heavy_sparks = 16,
    fire_blast = 17,
};

/// The systems and burst types a manager built, by kind code (index 0 unused).
struct BurstSystems {
    std::array<int, 18> system{};
    std::array<int, 18> burst{};
    int smoke_system = -1, smoke = -1;  ///< the small smoke of rockets and rounds
    bool built = false;
};

/// Budget: each accepted burst adds its kind's cost; a burst is refused at this or above.
inline constexpr double burst_budget_limit = 5;
/// Burst particles released at most per burst.
inline constexpr int most_burst_particles = 3;

/// Builds the sixteen systems with their burst and trail types, and the smoke, in the world's
/// particles.
BurstSystems build_burst_systems(engine::Particles& particles);

/// Cost of a kind against the budget: 2 for blasts, acid and the electric blast, 0 for 13 and
/// codes outside the table, else 1.
int burst_cost(int kind);

/// `skr_Ef_krovi`: a burst of `kind` at (x, y) of `strength` particles (fractions round up, at
/// most 3). Does nothing without an active particle manager or while its budget is spent.
void skr_Ef_krovi(engine::World& world, double x, double y, double kind, double strength);

/// Colours of the small smoke: a rocket engine's grey and an electric round's pale cyan.
inline constexpr engine::Color smoke_grey{41, 41, 41}, smoke_cyan{128, 255, 255};

/// The small smoke a rocket or a fired round leaves behind: a soft puff at (x, y) that swells,
/// drifts up and thins away, in `tint`. It is not counted against the burst budget; nothing
/// happens without an active particle manager.
void small_smoke(engine::World& world, double x, double y, engine::Color tint);

/// One of the four blood kinds at random (the rules' generator).
double random_blood_kind(engine::World& world);

}  // namespace holdout
