// The sixteen burst systems and the burst call.

#include "game/weapons/particle_bursts.h"

#include <assets/sheet_ids.h>

#include <algorithm>
#include <cmath>

#include "engine/particles.h"
#include "engine/world.h"
#include "game/core/particle_manager.h"

namespace holdout {

namespace {

using engine::FrameMode;
using engine::Range;
using engine::Region;
using engine::Spread;

// Angles are degrees with 90 pointing up the screen, so the direction range {45, 135} in the rows
// below is a fan opening upward and {250, 290} a narrow one opening downward.
constexpr double down = 270, up = 90;

/// One particle type of the table: image, frames, speed, its change, direction, gravity and
/// its pull, size, life and the three alphas.
struct TypeRow {
    engine::SheetId image;
    FrameMode frames;
    Range speed;
    double speed_change;
    Range direction;
    // The strength of the gravity and the angle it acts along. The blood rows pull down and let
    // drops fall, while the flame rows pull up and make their particles rise.
    double gravity, pull;
    Range size, life;
    // Opacity at the start, middle and end of a particle's life. The last one is 0 in every row,
    // so particles fade out rather than vanish at once.
    double a0, a1, a2;
};

/// One effect kind: its depth, region, spread, trail particles a frame, burst and trail.
struct KindRow {
    // The code callers pass, which is also the slot of this kind in the arrays of BurstSystems. It
    // must be unique, since row_of returns the first match.
    int kind;
    double depth;
    Region region;
    Spread spread;
    // Goes to the burst type only; a trail particle is given no trail of its own.
    int trail_count;
    TypeRow burst, trail;
};

// Built on the first call and shared by reference afterwards. The rows never change, so pointers
// that row_of takes into the vector stay valid. Code 13 has no row and is treated like any other
// unknown kind.
const std::vector<KindRow>& kind_rows() {
    namespace s = sheets;
    // Where a burst uses F its trail uses P, as in kinds 9 to 12, 15 and 17; the other kinds use R
    // for both.
    constexpr auto R = FrameMode::random_kept, F = FrameMode::first, P = FrameMode::play_once;
    constexpr auto E = Region::ellipse, L = Region::line;
    constexpr auto G = Spread::gaussian, I = Spread::inverse_gaussian;
    // Values are matched to fields by position: kind, depth, region, spread, trail count, then the
    // burst and its trail. Reordering the fields of KindRow or TypeRow means reordering every row,
    // and a swap of two neighbouring numbers would still compile.
    static const std::vector<KindRow> rows = {
        {1,
         -91,
         E,
         G,
         1,
         {s::fx_blood_a, R, {0.2, 0.4}, -0.001, {250, 290}, 0.4, down, {0.4, 0.6}, {6, 10}, 0.4, 0.2, 0},
         {s::fx_blood_a, R, {2, 4}, -0.003, {45, 135}, 0.4, down, {0.4, 0.6}, {20, 24}, 0.6, 0.4, 0}},
        {2,
         -91,
         E,
         I,
         2,
         {s::fx_blood_a, R, {1.5, 2.5}, -0.001, {0, 360}, 0.6, down, {0.4, 0.6}, {10, 12}, 0.5, 0.1, 0},
         {s::fx_blood_a, R, {2, 3}, -0.003, {45, 135}, 0.8, down, {0.4, 0.6}, {8, 10}, 0.1, 0.5, 0}},
        {3,
         -91,
         E,
         G,
         1,
         {s::fx_blood_b, R, {1, 1.4}, -0.001, {250, 290}, 0.4, down, {0.4, 0.6}, {6, 10}, 0.4, 0.2, 0},
         {s::fx_blood_b, R, {3, 4}, -0.003, {45, 135}, 0.4, down, {0.4, 0.6}, {20, 24}, 0.6, 0.4, 0}},
        {4,
         -91,
         E,
         I,
         2,
         {s::fx_blood_b, R, {1.5, 2.5}, -0.001, {0, 180}, 0.5, down, {0.4, 0.6}, {12, 14}, 0.5, 0.1, 0},
         {s::fx_blood_b, R, {2.5, 3.5}, -0.003, {45, 135}, 0.7, down, {0.4, 0.6}, {10, 12}, 0.1, 0.5, 0}},
        {5,
         -99,
         E,
         G,
         2,
         {s::fx_spark, R, {9, 10}, 0, {45, 135}, 1, down, {0.2, 0.5}, {8, 10}, 0.3, 0.1, 0},
         {s::fx_spark, R, {7, 8}, 0, {45, 135}, 1, down, {0.2, 0.5}, {8, 10}, 0.3, 0.1, 0}},
        {6,
         -91,
         E,
         I,
         2,
         {s::fx_spark, R, {2, 4}, -0.1, {0, 180}, 0.5, down, {0.2, 0.6}, {8, 10}, 0.5, 0.1, 0},
         {s::fx_spark, R, {2, 4}, -0.1, {45, 135}, 0.5, down, {0.2, 0.6}, {8, 10}, 0.1, 0.5, 0}},
        {7,
         -700,
         L,
         G,
         2,
         {s::fx_dust, R, {4, 7}, -0.001, {15, 165}, 0.2, down, {0.2, 1}, {5, 10}, 0.5, 0.1, 0},
         {s::fx_dust, R, {4, 7}, -0.001, {15, 165}, 2, down, {0.2, 1}, {5, 10}, 0.5, 0.1, 0}},
        {8,
         -99,
         L,
         I,
         2,
         {s::fx_dust, R, {3, 6}, -0.001, {15, 165}, 0.2, down, {0.2, 0.8}, {3, 6}, 0.5, 0.1, 0},
         {s::fx_dust, R, {3, 6}, -0.001, {15, 165}, 1.5, down, {0.2, 0.8}, {3, 6}, 0.5, 0.1, 0}},
        {9,
         -99,
         L,
         I,
         2,
         {s::fx_flame, F, {1, 4}, -0.001, {0, 359}, 0.5, up, {0.2, 1.6}, {5, 10}, 0.5, 0.1, 0},
         {s::fx_flame, P, {0.2, 1}, -0.003, {0, 359}, 0.5, up, {0.2, 1.6}, {5, 10}, 0.5, 0.1, 0}},
        {10,
         -500,
         L,
         I,
         2,
         {s::fx_blast, F, {4, 10}, -0.001, {25, 335}, 0.5, up, {1, 3}, {5, 15}, 0.5, 0.1, 0},
         {s::fx_blast, P, {1, 4}, -0.003, {25, 335}, 0.2, up, {1, 3}, {15, 25}, 0.5, 0.1, 0}},
        {11,
         -500,
         L,
         I,
         2,
         {s::fx_blast, F, {4, 10}, -0.001, {25, 335}, 0.5, up, {0.8, 1.5}, {5, 15}, 0.5, 0.1, 0},
         {s::fx_blast, P, {2, 6}, -0.003, {25, 335}, 0.3, up, {0.8, 1.5}, {15, 25}, 0.5, 0.1, 0}},
        {12,
         -500,
         L,
         I,
         2,
         {s::fx_blast, F, {2, 5}, -0.001, {25, 335}, 0.5, up, {1, 3}, {10, 18}, 0.2, 0.01, 0},
         {s::fx_acid_cloud, P, {1, 4}, -0.003, {25, 335}, 0.2, up, {0.5, 4}, {12, 20}, 0.2, 0.01, 0}},
        {14,
         -500,
         E,
         I,
         2,
         {s::fx_spark, R, {5, 10}, -0.1, {0, 180}, 0.5, down, {0.2, 0.6}, {14, 20}, 0.5, 0.1, 0},
         {s::fx_spark, R, {10, 20}, -0.1, {45, 135}, 0.5, down, {0.2, 0.6}, {14, 20}, 0.1, 0.5, 0}},
        {15,
         -500,
         L,
         I,
         2,
         {s::fx_spark, F, {12, 18}, -0.001, {0, 360}, 0.5, up, {0.5, 2}, {8, 12}, 0.4, 0.1, 0},
         {s::fx_electric_cloud, P, {4, 8}, -0.003, {15, 165}, 0.3, down, {0.5, 1}, {5, 10}, 0.3, 0.1, 0}},
        {16,
         -500,
         E,
         G,
         2,
         {s::fx_spark_heavy, R, {9, 10}, 0, {45, 135}, 3, down, {0.2, 0.5}, {5, 10}, 0.6, 0.3, 0},
         {s::fx_spark_heavy, R, {7, 8}, 0, {45, 135}, 4, down, {0.5, 0.8}, {5, 10}, 0.3, 0.1, 0}},
        {17,
         -500,
         L,
         I,
         2,
         {s::fx_blast, F, {5, 10}, -0.001, {25, 335}, 0.4, down, {0.8, 1.6}, {5, 10}, 0.5, 0.1, 0},
         {s::fx_fire_cloud, P, {4, 8}, -0.003, {0, 360}, 0.2, down, {0.8, 1.6}, {15, 25}, 0.5, 0.1, 0}},
    };
    return rows;
}

// Searches by code, not by position, so rows may stand in any order and codes may have gaps. Null
// means the kind does not exist; burst_cost then answers 0 and skr_Ef_krovi releases nothing.
const KindRow* row_of(int kind) {
    for (const KindRow& r : kind_rows())
        if (r.kind == kind) return &r;
    return nullptr;
}

// Leaves trail_type and trail_count untouched, so the result works as a trail as it stands;
// build_burst_systems fills both in for the burst type.
engine::ParticleType type_of(const TypeRow& t) {
    engine::ParticleType p;
    p.image = t.image;
    p.frames = t.frames;
    p.speed = t.speed;
    p.speed_change = t.speed_change;
    p.direction = t.direction;
    p.direction_change = 0.01;  // every type turns a little and grows a little
    p.gravity = t.gravity;
    p.gravity_direction = t.pull;
    p.size = t.size;
    p.size_change = 0.001;
    p.life = t.life;
    p.alpha_start = t.a0;
    p.alpha_middle = t.a1;
    p.alpha_end = t.a2;
    return p;
}

}  // namespace

// Registers one system and two particle types for each row, then the smoke, and returns their ids.
// Each call registers a full new set, so callers must keep the result and check `built` first.
BurstSystems build_burst_systems(engine::Particles& particles) {
    BurstSystems b;
    for (const KindRow& r : kind_rows()) {
        // The code itself is the index: kind 17 lands in slot 17, while slots 0 and 13 are not
        // filled here.
        const auto k = static_cast<std::size_t>(r.kind);
        b.system[k] = particles.add_system(r.depth);
        // The trail has to be registered before the burst, because the burst type stores the
        // trail's id.
        const engine::ParticleTypeId trail = particles.add_type(type_of(r.trail));
        engine::ParticleType burst = type_of(r.burst);
        burst.trail_type = trail;
        burst.trail_count = r.trail_count;
        b.burst[k] = particles.add_type(burst);
    }
    // Smoke has no table row and bypasses type_of, so it sets no gravity and no turning. It drifts
    // up within 20 degrees of vertical and grows by 0.02 where the table's types grow by 0.001.
    engine::ParticleType smoke;
    smoke.image = sheets::fx_smoke;
    smoke.frames = FrameMode::random_kept;
    smoke.speed = {0.3, 0.8};
    smoke.speed_change = -0.01;
    smoke.direction = {70, 110};
    smoke.size = {0.35, 0.55};
    smoke.size_change = 0.02;
    smoke.life = {18, 26};
    smoke.alpha_start = 0.7;
    smoke.alpha_middle = 0.45;
    smoke.alpha_end = 0;
    b.smoke_system = particles.add_system(-95);  // just behind the round that leaves it
    b.smoke = particles.add_type(smoke);
    b.built = true;
    return b;
}

// What one burst adds to kt_eff: 2 for the five blast kinds listed, 1 for other known kinds, 0 for
// an unknown one.
int burst_cost(int kind) {
    const KindRow* r = row_of(kind);
    if (r == nullptr) return 0;
    switch (static_cast<BurstKind>(kind)) {
        case BurstKind::large_explosion:
        case BurstKind::small_explosion:
        case BurstKind::acid:
        case BurstKind::electric_blast:
        case BurstKind::fire_blast:
            return 2;
        default:
            return 1;
    }
}

// Does nothing when there is no ob_ef_krov in the world, when the budget is used up or when the
// kind is unknown, so callers need no checks of their own.
void skr_Ef_krovi(engine::World& w, double x, double y, double kind_code, double strength) {
    ob_ef_krov* m = w.first<ob_ef_krov>();
    if (m == nullptr) return;
    // Tested before the cost is added, so the limit can be passed by one: at one below it, a blast
    // costing 2 still goes off.
    if (m->kt_eff >= burst_budget_limit) return;
    const int kind = static_cast<int>(kind_code);
    // Only whole codes count. 5.5 truncates to 5, differs from it and is refused instead of being
    // drawn as kind 5.
    const KindRow* r = kind_code == kind ? row_of(kind) : nullptr;
    if (r == nullptr) return;
    // Built on first use, by whichever of this function and small_smoke runs first, and kept on
    // the manager for both.
    if (!m->bursts.built) m->bursts = build_burst_systems(w.particles());
    // A fraction asks for one particle more: 1.7 releases two.
    const int count = static_cast<int>(std::clamp(std::ceil(strength), 0.0, double{most_burst_particles}));
    const auto k = static_cast<std::size_t>(kind);
    // The ellipse inscribed in the 10 px square, or the ten pixels of a line as many px above y
    // as the kind's code.
    const engine::Rect area = r->region == Region::ellipse ? engine::Rect{x - 5, y - 5, x + 5, y + 5}
                                                           : engine::Rect{x - 5, y - kind, x + 5, y - kind};
    w.particles().burst(m->bursts.system[k], m->bursts.burst[k], r->region, r->spread, area, count);
    // The charge depends on the kind alone, not on how many particles were released.
    m->kt_eff += burst_cost(kind);
}

// Releases a single tinted particle within 3 px of the point. It neither checks nor adds to
// kt_eff, so smoke still appears when the burst budget is used up.
void small_smoke(engine::World& w, double x, double y, engine::Color tint) {
    ob_ef_krov* m = w.first<ob_ef_krov>();
    if (m == nullptr) return;
    if (!m->bursts.built) m->bursts = build_burst_systems(w.particles());
    w.particles().burst(m->bursts.smoke_system, m->bursts.smoke, Region::ellipse, Spread::gaussian,
                        engine::Rect{x - 3, y - 3, x + 3, y + 3}, 1, tint);
}

// Picks among kinds 1 to 4, the rows drawn with the blood images. Returned as a double to fit the
// kind_code parameter of skr_Ef_krovi; renumbering those rows would break the range.
double random_blood_kind(engine::World& w) {
    return static_cast<double>(w.random().irandom_range(1, 4));
}

}  // namespace holdout
