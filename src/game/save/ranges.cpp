/*
 * Repairs values in place after a record is read: a soldier's numbers, map places and the language
 * code. Plain amounts are clamped to a range, while codes are looked up in the game's tables and
 * replaced when no row matches. Map places are tested against a box built from all map points and
 * moved to a point only when outside it. No state is kept between calls.
 */
#include "game/save/ranges.h"

#include <algorithm>
#include <limits>

#include "game/core/sistem.h"
#include "game/development/skill_table.h"
#include "game/save/record.h"
#include "game/weapons/armour_table.h"
#include "game/weapons/weapon_record.h"
#include "game/worldmap/map_graph.h"

namespace holdout {

namespace {

constexpr double vital_top = 100;
// A weapon's modification cap is its tier (up to 10) plus twice the gunsmith level (up to 10).
constexpr double modification_top = 30;
constexpr double skill_level_top = 10;
constexpr double basic_skill = 100;
constexpr double last_language = 7;
// The largest series code there could be; anything above it is no weapon of the table.
constexpr double series_top = 99999;

// The range check must come first: casting a double beyond int's range is undefined. 2011.5 is
// refused here, not cut to 2011.
bool known_weapon(double seria) {
    return whole_within(seria, 1, series_top) && find_weapon(static_cast<int>(seria)) != nullptr;
}

bool known_skill(double code, int slot) {
    return whole_within(code, 1, std::numeric_limits<int>::max()) && skill_in_slot(code, slot).has_value();
}

/// The map's extent: every map point lies inside it, so a place outside is none of them.
struct MapBox {
    double left, top, right, bottom;
};
MapBox map_box() {
    // The box starts inside out, so the first point sets all four edges.
    MapBox b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
             std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const MapNode& n : map_nodes()) {
        b.left = std::min(b.left, n.x);
        b.top = std::min(b.top, n.y);
        b.right = std::max(b.right, n.x);
        b.bottom = std::max(b.bottom, n.y);
    }
    return b;
}

void onto_map(double& x, double& y) {
    const MapBox b = map_box();
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return;
    // Distances are measured from the clamped place, because squaring a huge coordinate such as
    // 1e300 would give infinity for every point and leave the first one chosen.
    const double cx = std::clamp(x, b.left, b.right), cy = std::clamp(y, b.top, b.bottom);
    const MapNode* best = nullptr;
    double best_d = 0;
    for (const MapNode& n : map_nodes()) {
        const double d = (n.x - cx) * (n.x - cx) + (n.y - cy) * (n.y - cy);
        // On a tie the earlier point wins.
        if (!best || d < best_d) {
            best = &n;
            best_d = d;
        }
    }
    if (!best) return;
    x = best->x;
    y = best->y;
}

}  // namespace

double starting_weapon(int w) {
    static constexpr double weapons[] = {1010, 2011, 5011};
    return w >= 1 && w <= 3 ? weapons[w - 1] : 0;
}

void settle_soldier(SoldierSlot& t) {
    for (double* v : {&t.HP, &t.EN, &t.ED, &t.VD, &t.ZD, &t.KT, &t.RD}) keep_within(*v, 0, vital_top);
    if (!armour_row(t.Bron)) t.Bron = 0;
    for (int w = 1; w <= 3; ++w) {
        // 0 stays 0, an empty slot; only an unknown nonzero code gets the slot's starting weapon.
        if (t.ser[w] != 0 && !known_weapon(t.ser[w])) t.ser[w] = starting_weapon(w);
        for (int k = 1; k <= 3; ++k) keep_within(t.md[k][w], 0, modification_top);
    }
    for (int k = 1; k <= 8; ++k) {
        // An unknown code becomes 100 in slot 1 and 0 in slots 2-8.
        if (t.tip_nv[k] != 0 && !known_skill(t.tip_nv[k], k)) t.tip_nv[k] = k == 1 ? basic_skill : 0;
        keep_within(t.lvl_nv[k], 0, skill_level_top);
    }
    // Only the lower bound bites here: -5 becomes 0, and any finite positive value stays.
    keep_within(t.NV_opit, 0, std::numeric_limits<double>::max());
    keep_within(t.NV_lvla, 0, std::numeric_limits<double>::max());
    keep_within(t.NV_bons, 0, std::numeric_limits<double>::max());
}

void settle_map_places(double& x_coor_car, double& y_coor_car, double& shild_sv_x, double& shild_sv_y) {
    onto_map(x_coor_car, y_coor_car);
    if (shild_sv_x != 0 || shild_sv_y != 0) onto_map(shild_sv_x, shild_sv_y);
}

void settle_language(Code<Language>& lang) {
    // A fraction fails too: 3.5 becomes English, 7 stays.
    if (!whole_within(lang.value, 0, last_language)) lang = Language::english;
}

}  // namespace holdout
