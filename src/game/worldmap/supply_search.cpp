/*
 * Rolls the finds of a supply search, pays them and runs the panel that shows them. The location
 * type picks a loot group, the group and slot pick an entry list, and `roll_find` tests that list
 * in order. The first step rolls and pays everything, so the later states only move and time the
 * display. `start_mn` then goes from sliding in to showing, and once `Aktiv_D` is 2 the panel
 * slides out and destroys itself. Drawing reads the stored finds and never rolls.
 */
#include "game/worldmap/supply_search.h"

#include <assets/font_ids.h>
#include <assets/sheet_ids.h>

#include <fmt/format.h>
#include <algorithm>

#include "engine/world.h"
#include "game/core/menu_card.h"
#include "game/core/sistem.h"
#include "game/core/stock.h"
#include "game/research/card_drawing.h"
#include "game/worldmap/map_bar.h"

namespace holdout {

namespace {

// A negative threshold is taken without a chance roll, so it must close each slot's list; without
// it `roll_find` could run off the end and return a find of amount 0.
constexpr double always = -1;

// Thresholds: 980 is a chance of 2 %, 950 of 5 %, 990 of 1 %, 995 of 0.5 %.
constexpr std::array<LootEntry, 3> g1_s1{{{980, 10, 1, 5}, {950, 9, 6, 10}, {always, 0, 6, 20}}};
// Every tested entry gets a fresh roll. A first roll of 970 misses 980; a second of 960 beats 950
// and takes stock 12. Its span is 5, so an amount roll of 2.3 rounds up to 3 and pays 6 - 1 + 3 =
// 8.
constexpr std::array<LootEntry, 3> g1_s2{{{980, 13, 1, 5}, {950, 12, 6, 10}, {always, 4, 6, 20}}};
constexpr std::array<LootEntry, 2> g1_s3{{{990, 34, 1, 1}, {always, 8, 1, 4}}};

constexpr std::array<LootEntry, 5> g2_s1{
    {{990, 1, 1, 10}, {980, 7, 1, 10}, {980, 10, 1, 10}, {950, 9, 6, 15}, {always, 0, 11, 30}}};
constexpr std::array<LootEntry, 5> g2_s2{
    {{990, 6, 1, 1}, {990, 5, 1, 10}, {980, 13, 1, 10}, {950, 12, 6, 20}, {always, 4, 11, 30}}};
constexpr std::array<LootEntry, 5> g2_s3{
    {{990, 36, 1, 1}, {990, 18, 1, 1}, {990, 35, 1, 1}, {990, 34, 1, 1}, {always, 8, 1, 6}}};

constexpr std::array<LootEntry, 7> g3_s1{{{990, 16, 1, 1},
                                          {990, 2, 1, 2},
                                          {990, 1, 6, 10},
                                          {980, 7, 6, 10},
                                          {980, 10, 6, 15},
                                          {950, 9, 11, 20},
                                          {always, 0, 21, 50}}};
constexpr std::array<LootEntry, 7> g3_s2{{{990, 17, 1, 1},
                                          {990, 15, 1, 1},
                                          {990, 6, 1, 2},
                                          {990, 5, 6, 10},
                                          {980, 13, 6, 10},
                                          {950, 12, 11, 30},
                                          {always, 4, 21, 50}}};
// Order matters, since an entry is reached only when those before it miss. All six rare ones miss
// in about 95.1 % of searches (0.995² × 0.99⁴), which leaves stock 8.
constexpr std::array<LootEntry, 7> g3_s3{{{995, 21, 1, 1},
                                          {995, 3, 1, 1},
                                          {990, 36, 1, 1},
                                          {990, 18, 1, 1},
                                          {990, 35, 1, 1},
                                          {990, 34, 1, 1},
                                          {always, 8, 1, 10}}};

// Ten units of slide at 0.5 a step take 20 steps to come in.
constexpr double slide_step = 0.5;
constexpr double shown_frames = 150;
constexpr double panel_depth = -9000;
// The finds stand right of the map bar: their plate begins this far past the bar's backdrop,
// which it used to run under, so that it read as a piece stuck to the bar's edge. The icons
// are drawn a little smaller to keep clear of that plate's edge.
constexpr double bar_gap = 6, plate_left = -8, plate_right = 470, plate_least = 40;
constexpr double find_icon_scale = 0.8;

}  // namespace

// The comparison is exact, so a type outside the list gives 0, which leads to empty entry lists
// and finds of amount 0.
int loot_group(double t) {
    if (t == 1 || t == 2 || t == 6) return 1;
    if (t == 3 || t == 4 || t == 7) return 2;
    if (t == 5 || t == 8 || t == 9 || t == 10) return 3;
    return 0;
}

std::span<const LootEntry> loot_entries(int group, int slot) {
    static constexpr std::array<std::array<std::span<const LootEntry>, 3>, 3> table{{
        {{g1_s1, g1_s2, g1_s3}},
        {{g2_s1, g2_s2, g2_s3}},
        {{g3_s1, g3_s2, g3_s3}},
    }};
    // The empty span keeps group 0 from indexing the table at -1. The other spans view static
    // arrays, so they stay valid for the caller.
    if (group < 1 || group > 3 || slot < 1 || slot > 3) return {};
    return table[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(slot - 1)];
}

void ob_poisk_map::create() {
    for (int k = 1; k <= 3; ++k) n_res[k] = 1;
}

void ob_poisk_map::step() {
    if (start_mn == 1) {
        x_gran = 10;
        depth = panel_depth - dptpsk;  // a later slot draws over an earlier one
        // Must run before `start_mn` becomes 2, because `draw` starts there. The slide below
        // begins in this same step.
        roll_and_pay();
        start_mn = 2;
    }
    // Tested before `start_mn`, so closing takes precedence over sliding in or showing.
    if (Aktiv_D == 2) {
        x_gran += slide_step;
        if (x_gran > 10) {
            destroy();
            return;
        }
    } else if (start_mn == 2) {
        x_gran -= slide_step;
        if (x_gran <= 0) {
            x_gran = 0;
            start_mn = 3;
        }
    } else if (start_mn == 3) {
        tm_zakr += 1;
        if (tm_zakr > shown_frames) {
            Aktiv_D = 2;
            start_mn = 5;
        }
    }
    // The panel follows the camera until closing begins; after that `x` and `y` keep their last
    // values.
    if (Aktiv_D == 0) {
        x = world().camera().x + xto;
        y = world().camera().y + yto;
    }
}

void ob_poisk_map::roll_and_pay() {
    ob_sistem& s = sistem(world());
    const int group = loot_group(s.ob_tip_st);
    for (int k = 1; k <= 3; ++k) {
        // Finds share the world's random source, and the number of draws depends on which entry is
        // hit, so changing a table or the slot order shifts later rolls.
        const Find f = roll_find(group, k, [this](double n) { return world().random().random(n); });
        n_res[k] = f.stock;
        kres[k] = f.amount;
        stopres[k] = 1;
        // An icon without a stock entry is still shown but adds nothing to the stock.
        if (const StockEntry* e = stock_by_icon(f.stock)) s.*(e->field) += f.amount;
    }
}

void ob_poisk_map::draw(engine::Draw& d) {
    if (start_mn <= 1) return;
    const double px = x, py = y;
    // Opacity is 0.9 at rest, 0.4 at offset 5 and 0 from offset 9, so the slab has faded out
    // before the slide ends.
    const double alpha = std::clamp(0.9 - x_gran / 10, 0.0, 1.0);
    const double shift = -15 * x_gran;
    // The bar's edge can push the left side right while the right side keeps sliding, so the plate
    // narrows and is skipped below `plate_least`.
    const double left = std::max(px + plate_left + shift, map_bar_right_edge(world()) + bar_gap);
    const double right = px + plate_right + shift;
    // A flat slab, as the other notes that take no tap: the raised rim marks a card to tap.
    if (right - left >= plate_least) {
        const double solid = card_plate_alpha(alpha);
        d.rect({left, py + 80, right, py + 260}, palette::slab, solid);
        d.rect({left, py + 80, right, py + 260}, palette::night, solid, true);
    }
    // Icons and amounts appear only at rest, not during either slide.
    if (start_mn != 3) return;
    engine::TextStyle st;
    st.font = fonts::body;
    st.halign = engine::HAlign::center;
    st.color = engine::Color::hex(0xF2EFE6);
    for (int k = 1; k <= 3; ++k) {
        const double row = 50.0 * (k - 1);
        d.sprite(sheets::r_zn_res, n_res[k], px + 390, py + 120 + row, find_icon_scale, find_icon_scale);
        d.text(px + 425, py + 106 + row, fmt::format("{}", static_cast<long long>(kres[k])), st);
    }
}

void ob_poisk_map::hash_state(std::uint64_t& hash) const {
    WithFields::hash_state(hash);
    // These numbered members are not in `own_fields`, so they are mixed in by hand.
    for (int k = 1; k <= 3; ++k) {
        engine::hash_mix(hash, n_res[k]);
        engine::hash_mix(hash, kres[k]);
        engine::hash_mix(hash, stopres[k]);
    }
}

}  // namespace holdout
