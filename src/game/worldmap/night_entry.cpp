/*
 * Matches the squad's map point against a fixed table of ids and, on a hit, builds the name of the
 * scene to enter from that id.
 */
#include "game/worldmap/night_entry.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "engine/world.h"
#include "game/core/camera_target.h"
#include "game/core/sistem.h"
#include "game/worldmap/squad_marker.h"

namespace holdout {

namespace {

// The points with a night location, as ranges of ids.
struct IdRange {
    int first, last;
};
// Both ends of a range count. Ids 314 and 410 fall between ranges and so have no night location.
constexpr std::array<IdRange, 10> night_ranges{{{102, 111},
                                                {201, 207},
                                                {301, 313},
                                                {315, 319},
                                                {401, 409},
                                                {411, 417},
                                                {501, 519},
                                                {601, 604},
                                                {701, 719},
                                                {801, 811}}};

}  // namespace

bool has_night_location(double id) {
    // Without this, 102.5 would pass as part of 102 to 111. NaN is refused here too, since it
    // equals nothing.
    if (id != std::floor(id)) return false;
    for (const IdRange& r : night_ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

void skr_gorommap(engine::World& world) {
    skr_del_kam(world);
    if (ob_sistem* s = find_sistem(world)) s->ld_kam_osn = 1;
    const ob_GPS_Otr* marker = world.first<ob_GPS_Otr>();
    // The camera steps above have already run by now, even when the scene stays.
    if (!marker || !has_night_location(marker->n_toh)) return;
    world.goto_scene(fmt::format("rm_maps_{}", static_cast<long long>(marker->n_toh)));
}

}  // namespace holdout
