#pragma once
// A soldier's needs: every 30 frames of scaled time food and water run down, cold, hunger,
// thirst, work and illness drain energy and health, he eats and drinks from the shelter's
// stock on his own, and his vitals go back into the soldier slot record.

#include <cstdint>

#include "engine/instance.h"
#include "game/core/code.h"

namespace holdout {

class ob_osn_Un_pex;
class ob_sistem;

/// The seven vitals, in the numbering the warning levels use.
enum class Vital { HP = 1, EN = 2, ED = 3, VD = 4, ZD = 5, KT = 6, RD = 7 };

/// The needs cycle runs when its count reaches this many frames of scaled time.
constexpr double needs_cycle_frames = 30;
/// The needs scale every soldier starts with.
constexpr double needs_scale = 12;
/// The units that make one point of a vital at a needs scale.
constexpr double needs_point_units(double scale) {
    return 60 * scale;
}

/// What the needs cycle keeps between cycles. Slow rates gather in a bucket per vital until
/// they make a whole point.
struct SoldierNeeds {
    Numbered<double, 1, 7> izm_pl;    ///< `izm<X>_pl`: pending gain of each vital this cycle, units
    Numbered<double, 1, 7> izm_mn;    ///< `izm<X>_mn`: pending loss, units
    Numbered<double, 1, 7> min;       ///< `min<X>`: the bucket; 60 x `kof_ras_gc` units make a point
    Numbered<double, 1, 7> rs_slb;    ///< `rs_slb_<X>`: warning level 0, 1 low, 2 critical
    double kof_ras_gc = needs_scale;  ///< needs scale
    double AvtAkt_ED = 0;             ///< eating by himself is on
    double AvtAkt_VD = 0;             ///< drinking by himself is on
};

/// Mixes what the cycle keeps into the state hash.
inline void hash_needs(std::uint64_t& hash, const SoldierNeeds& n) {
    for (const auto* list : {&n.izm_pl, &n.izm_mn, &n.min, &n.rs_slb})
        for (double v : *list) engine::hash_mix(hash, v);
    engine::hash_mix(hash, n.AvtAkt_ED);
    engine::hash_mix(hash, n.AvtAkt_VD);
}

/// Counts the cycle timer by the speed factor and runs the cycle when it reaches 30.
/// `quiet_start`: the quiet-start marker stands in the room (the rapid-reload charge waits).
void needs_step(ob_osn_Un_pex& u, ob_sistem& s, bool quiet_start);

/// One needs cycle, whatever the timer.
void needs_cycle(ob_osn_Un_pex& u, ob_sistem& s, bool quiet_start);

/// `skr_dann_cikl`: his vitals and experience into his slot of the record (none for number 0).
void skr_dann_cikl(const ob_osn_Un_pex& u, ob_sistem& s);

}  // namespace holdout
