#pragma once
// The map region files "mps1.vrk" .. "mps11.vrk": ten region slots each, five values a slot.
// Only the world-map controller and the start object carry region slots; which map point
// sits in which slot is the world map's walk.

#include <string>

#include "game/core/code.h"

namespace holdout {

/// What a map point keeps between visits.
struct RegionSlot {
    double agres = 0;  ///< `agres<k>`: aggression a squad left behind, added to the point's base
    double aktiv = 0;  ///< `aktiv<k>`: the point is revealed on the map
    double ybegk = 0;  ///< `ybegk<k>`: spare, always 0
    double zaxvt = 0;  ///< `zaxvt<k>`: spare, always 0
    double resyr = 0;  ///< `resyr<k>`: richness in percent, 0-100
};

/// The ten region slots an object carries (`agres1` .. `resyr10`).
struct RegionSlots {
    Numbered<RegionSlot, 1, 10> slot;
};

struct RegionRecord {
    static constexpr int length = 50;
    template <class S, class F>
    static void fields(S& s, F&& f) {
        for (int k = 1; k <= 10; ++k) {
            auto& r = s.slot[k];
            f(r.agres);
            f(r.aktiv);
            f(r.ybegk);
            f(r.zaxvt);
            f(r.resyr);
        }
    }
};

inline constexpr int region_files = 11;

/// Region file k ("mps7.vrk"), or empty when k is not 1-11.
std::string region_file(double k);

}  // namespace holdout
