/*
 * Keeps the world map's debris piles the same from one visit to the next. Once the file is read, a
 * set flag makes the keeper push the saved piles into the map points, and a clear flag makes it
 * pull the freshly rolled piles and write them. Both ways wait until the points have finished
 * rolling. The file, the push and the pull share one fixed point order, because the file stores no
 * ids.
 */
#include "game/exploration/pile_keeper.h"

#include "engine/storage.h"
#include "engine/world.h"
#include "game/worldmap/map_controller.h"
#include "game/worldmap/map_graph.h"
#include "game/worldmap/map_node.h"

namespace holdout {

namespace {

constexpr std::array<int, pile_points> make_order() {
    std::array<int, pile_points> ids{};
    std::size_t i = 0;
    // Regions by their first and last point, in file order.
    constexpr std::array<std::array<int, 2>, 8> runs{
        {{101, 111}, {201, 207}, {301, 319}, {401, 417}, {601, 604}, {501, 519}, {701, 719}, {801, 811}}};
    for (const auto& run : runs)
        for (int id = run[0]; id <= run[1]; ++id) ids[i++] = id;
    // The runs give 107 ids and the start point takes the 108th slot. The constexpr call below
    // stops the build if the runs outgrow the array; too few would leave zero ids.
    ids[i] = start_node;
    return ids;
}

constexpr std::array<int, pile_points> point_order = make_order();

/// The world-map point standing at the place of an id, or null.
ob_osnmap_a* point_of(engine::World& w, int id) {
    // Points are matched by position, not by an id of their own; both walks skip a null.
    const MapNode* node = find_map_node(id);
    if (!node) return nullptr;
    return w.at_point<ob_osnmap_a>(node->x, node->y);
}

}  // namespace

const std::array<int, pile_points>& pile_point_order() {
    return point_order;
}

void s_save_shkaf(engine::Storage& st, const PileFile& f) {
    engine::RecordWriter out;
    out.number(f.kntr_save_shkf);
    for (const DebrisSlots& slots : f.piles)
        for (double v : slots) out.number(v);
    st.write(std::string(pile_file_name), out.str());
}

void s_load_shkaf(const engine::Storage& st, PileFile& f) {
    engine::RecordReader in(st.read(std::string(pile_file_name)));
    f.kntr_save_shkf = in.next();
    for (DebrisSlots& slots : f.piles)
        for (double& v : slots) v = in.next();
}

void ob_BShkaf::step() {
    engine::World& w = world();
    if (start_load == 1) {
        s_load_shkaf(w.storage(), file);
        start_load = 2;
    }
    if (start_load == 2) {
        if (file.kntr_save_shkf == 1) {
            // Pushing earlier would let a point still rolling overwrite its saved piles.
            if (points_rolled()) {
                skr_load_shkf();
                start_load = 0;
            }
        } else if (const ob_load_map* map = w.first<ob_load_map>(); map && map->start_load == 2) {
            start_save = 1;
            start_load = 0;
        }
    }
    if (start_save == 1 && points_rolled()) {
        skr_save_shkf();
        start_save = 2;
    }
    if (start_save == 2) {
        // Set before the write, so the next load takes the push branch.
        file.kntr_save_shkf = 1;
        s_save_shkaf(w.storage(), file);
        start_save = 0;
    }
}

bool ob_BShkaf::points_rolled() const {
    const engine::World& w = world();
    // Without points the loop below would report success and the keeper would finish with nothing
    // moved.
    if (!w.exists<ob_osnmap_a>()) return false;
    for (const ob_osnmap_a& p : w.each<ob_osnmap_a>())
        if (p.start_skf != 0) return false;
    return true;
}

void ob_BShkaf::skr_load_shkf() {
    for (std::size_t i = 0; i < pile_points; ++i)
        if (ob_osnmap_a* p = point_of(world(), point_order[i])) p->intr_m101_a = file.piles[i];
}

void ob_BShkaf::skr_save_shkf() {
    for (std::size_t i = 0; i < pile_points; ++i)
        if (const ob_osnmap_a* p = point_of(world(), point_order[i])) file.piles[i] = p->intr_m101_a;
}

void ob_BShkaf::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    // The file is not among the own fields, so its values are mixed in by hand.
    engine::hash_mix(hash, file.kntr_save_shkf);
    for (const DebrisSlots& slots : file.piles)
        for (double v : slots) engine::hash_mix(hash, v);
}

}  // namespace holdout
