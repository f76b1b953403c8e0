#include "game/exploration/debris_roll.h"

#include <array>

#include "engine/random.h"

namespace holdout {

namespace {

struct KindPass {
    int kind;
    double chance;  ///< percent
};

/// The kind passes of each location type, in the order they run; a later hit overwrites.
struct RollRow {
    int location_type;
    std::array<KindPass, 4> passes;  ///< unused passes have kind 0
};

constexpr std::array<RollRow, 10> roll_table{{
    {1, {{{2, 100}, {3, 10}, {0, 0}, {0, 0}}}},
    {2, {{{2, 100}, {3, 25}, {0, 0}, {0, 0}}}},
    {3, {{{3, 100}, {2, 25}, {4, 5}, {0, 0}}}},
    {4, {{{3, 100}, {2, 10}, {4, 10}, {5, 5}}}},
    {5, {{{3, 100}, {2, 5}, {4, 15}, {5, 10}}}},
    {6, {{{2, 100}, {3, 25}, {4, 25}, {0, 0}}}},
    {7, {{{4, 100}, {5, 15}, {6, 5}, {0, 0}}}},
    {8, {{{4, 100}, {5, 50}, {6, 10}, {0, 0}}}},
    {9, {{{2, 100}, {3, 50}, {0, 0}, {0, 0}}}},
    {10, {{{5, 100}, {4, 25}, {6, 50}, {0, 0}}}},
}};

// Kind 1 comes only from its own last pass: one slot in ten, variants 0-7.
constexpr double kind1_chance = 10;
constexpr int kind1_variants = 7;
constexpr int other_variants = 10;

}  // namespace

void skof_shk(engine::Random& random, int kind, double chance, DebrisSlots& slots) {
    const int top = kind == 1 ? kind1_variants : other_variants;
    for (double& slot : slots)
        if (random.random(100) > 100 - chance) slot = kind * 100 + static_cast<double>(random.irandom(top));
}

void skr_tip_shkaf(engine::Random& random, int location_type, DebrisSlots& slots) {
    for (const RollRow& row : roll_table) {
        if (row.location_type != location_type) continue;
        for (const KindPass& pass : row.passes)
            if (pass.kind > 0) skof_shk(random, pass.kind, pass.chance, slots);
    }
    skof_shk(random, 1, kind1_chance, slots);
}

}  // namespace holdout
