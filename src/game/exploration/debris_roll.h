#pragma once
// The roll that gives a map point its seven debris piles, by the point's location type. Each
// point rolls once per visit to the world map; the pile keeper decides which roll counts.

#include "game/core/code.h"

namespace engine {
class Random;
}

namespace holdout {

/// The seven debris slots of a map point or of the current location: 0 no pile, otherwise an
/// interior debris code, kind * 100 + variant.
using DebrisSlots = Numbered<double, 1, 7>;

/// One kind pass: each slot, in order, turns into a pile of `kind` with `chance` percent.
void skof_shk(engine::Random& random, int kind, double chance, DebrisSlots& slots);

/// The whole roll of a point of location type 1-10; other types roll only the kind-1 pass.
void skr_tip_shkaf(engine::Random& random, int location_type, DebrisSlots& slots);

}  // namespace holdout
