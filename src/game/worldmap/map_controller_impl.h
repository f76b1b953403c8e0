#pragma once
// The regrowth rule, a template so tests can hand it their own rolls.

#include <algorithm>
#include <cmath>

#include "game/worldmap/map_graph.h"

namespace holdout {

template <class Roll>
void regrow_slots(RegionSlots& slots, double decay, Roll&& roll) {
    for (int k = 1; k <= 10; ++k) {
        RegionSlot& r = slots.slot[k];
        if (r.resyr < 100) r.resyr = std::min(100.0, r.resyr + std::ceil(roll(double(regrowth_cap(k)))));
        if (r.agres > 0) {
            r.agres = std::ceil(r.agres * decay);
            if (r.agres < 10) r.agres = 0;
        }
    }
}

}  // namespace holdout
